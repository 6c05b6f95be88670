#!/usr/bin/env bash
# A whole quiz in evaluation mode, driven as a student would: About box, start, name, clicks on
# proposals, Page Down and Page Up, F1, quit, Oui, results OK; then the answer file's bytes.
. "$(dirname "$0")/lib/common.sh"
e2e_start_xvfb

q="$E2E_TMP/classe"
mkdir -p "$q"
# Two questions of four proposals, laid out at known places; question 2 has a help text.
perl -e '
sub text { my ($s, $cap) = @_; return pack("C", length $s) . $s . ("\0" x ($cap - length $s)); }
sub police { my ($c, $h, $n, $p, $sz, $st) = @_; return pack("l<s<", $c, $h) . text($n, 31) . pack("Cs<C", $p, $sz, $st); }
sub question {
    my ($texte, $aide, @justes) = @_;
    my $r = text($texte, 100) . text($aide, 255) . police(0, -24, "Arial", 0, 14, 1) . pack("l<", -16)
          . pack("s<4", 20, 20, 600, 60) . text("", 12) . pack("l<", 0xFFFFFF)
          . police(0, -16, "Arial", 0, 12, 0) . pack("l<", 0xE0E0E0);
    for my $k (1 .. 8) {
        my $t = $k <= 4 ? "Reponse $k" : "";
        $r .= text($t, 100) . pack("s<4", 40, 120 + 70 * ($k - 1), 260, 40) . pack("C", $justes[$k - 1] // 0);
    }
    $r .= text("", 12) . text("", 12);
    die "record size" unless length $r == 1380;
    return $r;
}
binmode STDOUT;
print question("Premiere question", "", 1, 0, 1);
print question("Seconde question", "Une aide", 0, 1);
' >"$q/QUIZ.ZOV"

"$E2E_BUILD/runner/voltane" "$q/QUIZ" >"$E2E_TMP/voltane.log" 2>&1 &
pid=$!
E2E_PIDS+=("$pid")

e2e_wait_window "A propos de" >/dev/null || e2e_fail "no About box"
xdotool key Return
page=$(e2e_wait_window "^Voltane pour windows$") || e2e_fail "no page"
sleep 0.3
xdotool key Return
e2e_wait_window "Saisie du nom" >/dev/null || e2e_fail "no name dialog"
sleep 0.3
xdotool type --delay 20 "dupont jean"
xdotool key Return
for _ in $(seq 50); do
    xdotool search --onlyvisible --name "Saisie du nom" >/dev/null 2>&1 || break
    sleep 0.1
done
sleep 0.5

eval "$(xdotool getwindowgeometry --shell "$page")"
px=$X py=$Y
# Proposal k of the fixture is centred on (170, 140 + 70 (k - 1)) of the page.
click_prop() { xdotool mousemove $((px + 170)) $((py + 140 + 70 * ($1 - 1))) click 1; sleep 0.2; }

click_prop 1
click_prop 3
xdotool key Next
sleep 0.3
click_prop 2
xdotool key F1
e2e_wait_window "Aide pour la question" >/dev/null || e2e_fail "no help window"
xdotool key Return
sleep 0.3
xdotool key Prior
sleep 0.3
click_prop 3  # un-chosen again

tools=$(xdotool search --onlyvisible --name "^ $" | head -n 1)
[ -n "$tools" ] || e2e_fail "no tool window"
eval "$(xdotool getwindowgeometry --shell "$tools")"
# The quit button is at 154, 3 (31 x 30) of the 190-wide design.
xdotool mousemove $((X + 169 * WIDTH / 190)) $((Y + 18 * WIDTH / 190)) click 1
e2e_wait_window "^Avertissement$" >/dev/null || e2e_fail "no quit question"
sleep 0.2
xdotool key Return
e2e_wait_window "^Résultats au questionnaire$" >/dev/null || e2e_fail "no results window"
sleep 0.2
xdotool key Return

e2e_wait_exit "$pid" || e2e_fail "voltane did not end after the results"
wait "$pid" || e2e_fail "voltane ended with $?"

rep="$q/DUPONT1.REP"
[ -f "$rep" ] || { ls -la "$q"; cat "$E2E_TMP/voltane.log"; e2e_fail "no answer file"; }
# Every byte but the two time stamps is known; those must be date-time texts, the end after the start.
perl -e '
open my $f, "<:raw", $ARGV[0] or die;
local $/; my $b = <$f>;
my $dt = qr{(\d\d)/(\d\d)/(\d{4})(?: (\d\d):(\d\d):(\d\d))?};
$b =~ m{\ADUPONT JEAN    \r\nQUIZ\.ZOV\r\n($dt)\r\n($dt)\r\n1\r\n\x01\x02\r\n\z}
    or do { my $s = $b; $s =~ s/([^ -~])/sprintf("\\x%02X", ord $1)/ge; die "unexpected answer file: $s\n" };
my $key = sub { my @p = @_; sprintf("%04d%02d%02d%02d%02d%02d", $p[2], $p[1], $p[0], $p[3] // 0, $p[4] // 0, $p[5] // 0) };
die "end before start\n" if $key->($2, $3, $4, $5, $6, $7) gt $key->($9, $10, $11, $12, $13, $14);
' "$rep" || e2e_fail "answer file"
echo "PASS"
