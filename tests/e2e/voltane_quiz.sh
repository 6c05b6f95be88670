#!/usr/bin/env bash
# A whole quiz in evaluation mode, driven as a student would: About box, start, name, clicks on
# proposals, Page Down and Page Up, F1, quit, Oui, results OK; then the answer file's bytes.
. "$(dirname "$0")/lib/common.sh"
. "$(dirname "$0")/lib/voltane.sh"
e2e_start_xvfb

q="$E2E_TMP/classe"
mkdir -p "$q"
# Two questions of four proposals; question 2 has a help text.
{
    voltane_question "Premiere question" "" "*" - "*" -
    voltane_question "Seconde question" "Une aide" - "*" - -
} | e2e_zov "$q/QUIZ.ZOV"

voltane_start "$q/QUIZ"

page=$(voltane_page)
e2e_key "$page" Return
voltane_name "dupont jean"

voltane_click_prop "$page" 1
voltane_click_prop "$page" 3
e2e_key "$page" Next
voltane_click_prop "$page" 2
e2e_key "$page" F1
e2e_press "Aide pour la question" Return
e2e_key "$page" Prior
voltane_click_prop "$page" 3  # un-chosen again

voltane_finish "$VOLTANE_PID"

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
