#!/usr/bin/env bash
# Learning mode: the questionnaire is chosen in the dialog (which opens in the program's folder), and
# every press of quit corrects and writes a new answer file before the question is asked.
. "$(dirname "$0")/lib/common.sh"
. "$(dirname "$0")/lib/voltane.sh"
e2e_start_xvfb

dir="$E2E_TMP/theme"
mkdir -p "$dir"
cp "$E2E_BUILD/runner/voltane" "$dir/voltane"
# One question of two proposals; the first is correct.
voltane_question "Question" "" "*" - | e2e_zov "$dir/seul.zov"

(cd / && exec "$dir/voltane") >"$E2E_TMP/voltane.log" 2>&1 &
pid=$!
E2E_PIDS+=("$pid")

page=$(voltane_page)
e2e_key "$page" Return
e2e_press "Ouverture d'un questionnaire" alt+o
voltane_name "martin"

voltane_click_prop "$page" 1

voltane_quit
e2e_wait_window "^Résultats au questionnaire$" >/dev/null || e2e_fail "no results before the question"
[ -f "$dir/MARTIN1.REP" ] || e2e_fail "no answer file at the first press"
e2e_press "^Résultats au questionnaire$" Return
e2e_press "^Avertissement$" Escape  # Non: the quiz goes on
e2e_alive "$pid" || e2e_fail "Non ended the program"

# The second press comes up with its results: the program went on after Non.
voltane_quit
e2e_wait_window "^Résultats au questionnaire$" >/dev/null || e2e_fail "no results at the second press"
e2e_press "^Résultats au questionnaire$" Return
e2e_press "^Avertissement$" Return
e2e_wait_exit "$pid" || e2e_fail "voltane did not end on Oui"

for n in 1 2; do
    perl -e '
    open my $f, "<:raw", $ARGV[0] or die "$ARGV[0]: $!\n"; local $/; my $b = <$f>;
    $b =~ m{\AMARTIN         \r\nseul\.zov\r\n[0-9/: ]+\r\n[0-9/: ]+\r\n0\r\n\x01\r\n\z} or die "unexpected $ARGV[0]\n";
    ' "$dir/MARTIN$n.REP" || e2e_fail "answer file $n"
done
[ "$(ls "$dir"/*.REP | wc -l)" -eq 2 ] || e2e_fail "expected exactly two answer files"
echo "PASS"
