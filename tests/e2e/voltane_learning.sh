#!/usr/bin/env bash
# Learning mode: the questionnaire is chosen in the dialog (which opens in the program's folder), and
# every press of quit corrects and writes a new answer file before the question is asked.
. "$(dirname "$0")/lib/common.sh"
e2e_start_xvfb

dir="$E2E_TMP/theme"
mkdir -p "$dir"
cp "$E2E_BUILD/runner/voltane" "$dir/voltane"
# One question of two proposals; the first is correct.
perl -e '
sub text { my ($s, $cap) = @_; return pack("C", length $s) . $s . ("\0" x ($cap - length $s)); }
sub police { return pack("l<s<", 0, -16) . text("Arial", 31) . pack("Cs<C", 0, 12, 0); }
my $r = text("Question", 100) . text("", 255) . police() . pack("l<", -16) . pack("s<4", 20, 20, 600, 60)
      . text("", 12) . pack("l<", 0xFFFFFF) . police() . pack("l<", 0xE0E0E0);
for my $k (1 .. 8) {
    $r .= text($k <= 2 ? "Reponse $k" : "", 100) . pack("s<4", 40, 120 + 70 * ($k - 1), 260, 40) . pack("C", $k == 1);
}
$r .= text("", 12) . text("", 12);
binmode STDOUT; print $r;
' >"$dir/seul.zov"

(cd / && exec "$dir/voltane") >"$E2E_TMP/voltane.log" 2>&1 &
pid=$!
E2E_PIDS+=("$pid")

e2e_wait_window "A propos de" >/dev/null || e2e_fail "no About box"
xdotool key Return
e2e_wait_window "^Voltane pour windows$" >/dev/null || e2e_fail "no page"
sleep 0.3
xdotool key Return
e2e_wait_window "Ouverture d'un questionnaire" >/dev/null || e2e_fail "no questionnaire dialog"
sleep 0.3
xdotool key alt+o
e2e_wait_window "Saisie du nom" >/dev/null || e2e_fail "no name dialog after OK"
sleep 0.3
xdotool type --delay 20 "martin"
xdotool key Return
sleep 0.8

page=$(xdotool search --onlyvisible --name "^Voltane pour windows$" | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$page")"
xdotool mousemove $((X + 170)) $((Y + 140)) click 1
sleep 0.2

quit() {
    local tools
    tools=$(xdotool search --onlyvisible --name "^ $" | head -n 1)
    [ -n "$tools" ] || e2e_fail "no tool window"
    eval "$(xdotool getwindowgeometry --shell "$tools")"
    xdotool mousemove $((X + 169 * WIDTH / 190)) $((Y + 18 * WIDTH / 190)) click 1
}

quit
e2e_wait_window "^Résultats au questionnaire$" >/dev/null || e2e_fail "no results before the question"
[ -f "$dir/MARTIN1.REP" ] || e2e_fail "no answer file at the first press"
sleep 0.2
xdotool key Return
e2e_wait_window "^Avertissement$" >/dev/null || e2e_fail "no quit question"
sleep 0.2
xdotool key Escape  # Non: the quiz goes on
sleep 0.5
kill -0 "$pid" 2>/dev/null || e2e_fail "Non ended the program"

quit
e2e_wait_window "^Résultats au questionnaire$" >/dev/null || e2e_fail "no results at the second press"
sleep 0.2
xdotool key Return
e2e_wait_window "^Avertissement$" >/dev/null || e2e_fail "no quit question"
sleep 0.2
xdotool key Return
e2e_wait_exit "$pid" || e2e_fail "voltane did not end on Oui"

for n in 1 2; do
    perl -e '
    open my $f, "<:raw", $ARGV[0] or die "$ARGV[0]: $!\n"; local $/; my $b = <$f>;
    $b =~ m{\AMARTIN         \r\nseul\.zov\r\n[0-9/: ]+\r\n[0-9/: ]+\r\n0\r\n\x01\r\n\z} or die "unexpected $ARGV[0]\n";
    ' "$dir/MARTIN$n.REP" || e2e_fail "answer file $n"
done
[ "$(ls "$dir"/*.REP | wc -l)" -eq 2 ] || e2e_fail "expected exactly two answer files"
echo "PASS"
