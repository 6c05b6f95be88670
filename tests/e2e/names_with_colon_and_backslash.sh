#!/usr/bin/env bash
# ':' and '\' are ordinary letters of a Linux file name. A whole quiz on a questionnaire whose folder
# and file names hold them writes its answer file beside it; KORDALE then lists that file, shows it
# and prints it, the report naming the questionnaire as its file is called.
. "$(dirname "$0")/lib/common.sh"
. "$(dirname "$0")/lib/voltane.sh"
. "$(dirname "$0")/lib/kordale.sh"
. "$(dirname "$0")/lib/spooler.sh"
spooler_start

q="$E2E_TMP/6e:a\\b"
zov='maths:6e\1.ZOV'
mkdir -p "$q"
{
    voltane_question "Premiere question" "" "*" -
    voltane_question "Seconde question" "" - "*"
} | e2e_zov "$q/$zov"

e2e_start_xvfb
voltane_start "$q/${zov%.ZOV}"
page=$(voltane_page)
e2e_key "$page" Return
voltane_name "dupont jean"
e2e_window_shown "^Erreur$" && e2e_fail "an error box at the first question"
voltane_click_prop "$page" 1
voltane_finish "$VOLTANE_PID"

rep="$q/DUPONT1.REP"
[ -f "$rep" ] || { ls -laR "$E2E_TMP"; cat "$E2E_TMP/voltane.log"; e2e_fail "no answer file beside the questionnaire"; }
[ "$(sed -n 2p "$rep" | tr -d '\r')" = "$zov" ] || e2e_fail "line 2 of the answer file: $(sed -n 2p "$rep")"

kordale_start
main=$(kordale_past_about)
e2e_click "$main" 20 18  # view
open_dialog_choose "$q/$zov"
e2e_press "^Réponses$" Return  # OK on the list's first file
# The results button exists only on the answer view, which only a filled grid shows.
e2e_click "$main" 61 65
e2e_wait_window "^Résultats$" >/dev/null || e2e_fail "no result form: the answer file is not shown"
e2e_press "^Résultats$" Return

e2e_click "$main" 308 65  # print the file on screen
one_done() { [ "$(spooler_job_count)" -ge 1 ] && spooler_idle; }
e2e_wait_until 60 one_done || e2e_fail "nothing printed: $(lpstat -o)"
t=$(pdftotext -layout "$SPOOLER_DIR/spool/$(spooler_job_files | head -n 1)" -) || e2e_fail "the job is not a PDF"
grep -qF "Questionnaire : $zov" <<<"$t" || e2e_fail "the report does not name $zov: $t"
grep -q "Elève : DUPONT JEAN" <<<"$t" || e2e_fail "the report does not name the student"
grep -Eq "Bon +: Reponse 1" <<<"$t" || e2e_fail "the chosen proposal is not printed"

e2e_click "$main" 186 65  # close the view
e2e_click "$main" 203 18  # quit
e2e_wait_exit "$KORDALE_PID" || e2e_fail "kordale did not end on quit"
echo "names_with_colon_and_backslash: ok"
