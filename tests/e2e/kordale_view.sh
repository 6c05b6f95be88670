#!/usr/bin/env bash
# The real KORDALE under Xvfb: one copy per user, then a whole review on screen: open a questionnaire,
# pick an answer file, the grid, the results, next to the end of the list, close, quit.
. "$(dirname "$0")/lib/common.sh"
. "$(dirname "$0")/lib/kordale.sh"

q="$E2E_TMP/q"
mkdir -p "$q"
kordale_questionnaires "$q"
rep_file "$q/ALBERT1.REP" ALBERT TEST.ZOV 0 001 001
rep_file "$q/DUPONT1.REP" DUPONT TEST.ZOV 1 003 000

e2e_start_xvfb
kordale_start
main=$(kordale_past_about)

# A second copy says so and ends without a form of its own.
QT_FONT_DPI=120 "$E2E_BUILD/review/kordale" >"$E2E_TMP/second.log" 2>&1 &
second=$!
E2E_PIDS+=("$second")
e2e_wait_window "^kordale$" >/dev/null || e2e_fail "the second copy showed no message"
[ "$(xdotool search --onlyvisible --name "^Kordale pour Windows$" | wc -l)" -eq 1 ] || e2e_fail "a second main form"
e2e_window_shown "propos" && e2e_fail "the second copy showed the About box"
e2e_press "^kordale$" Return
e2e_wait_exit "$second" || e2e_fail "the second copy did not end"
wait "$second" || e2e_fail "the second copy did not end with 0"

e2e_click "$main" 20 18  # view
open_dialog_choose "$q/TEST.ZOV"
e2e_press "^Réponses$" Return

# The results button exists only on the answer view, which only a filled grid shows.
results() {
    e2e_click "$main" 61 65
    e2e_wait_window "^Résultats$" >/dev/null || e2e_fail "no result form: $1"
    e2e_press "^Résultats$" Return
}
results "the answer view is not shown"

# Next shows DUPONT1: the results come up, which a "Plus de fichier..." box in between would block.
e2e_click "$main" 349 65
results "next stopped early"
e2e_window_shown "^kordale$" && e2e_fail "next stopped early"
e2e_click "$main" 349 65  # next: the end of the list
e2e_wait_window "^kordale$" >/dev/null || e2e_fail "no \"Plus de fichier...\" box"
e2e_press "^kordale$" Return

e2e_click "$main" 186 65  # close the view
e2e_click "$main" 203 18  # quit
e2e_wait_exit "$KORDALE_PID" || e2e_fail "kordale did not end on quit"
wait "$KORDALE_PID" || e2e_fail "kordale did not end with 0"
echo "kordale_view: ok"
