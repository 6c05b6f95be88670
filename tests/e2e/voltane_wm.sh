#!/usr/bin/env bash
# VOLTANE under a window manager (openbox), on the demo questionnaire: each window asks for exactly the
# functions of its frame (the page none, the dialogs and the tool window a move only); the tool window
# stays above the page; neither the tool window nor the page can be minimized away, both come back at
# once, and the student then ends the quiz with the tool window's quit button.
. "$(dirname "$0")/lib/common.sh"
. "$(dirname "$0")/lib/voltane.sh"
. "$(dirname "$0")/lib/wm.sh"
e2e_start_xvfb
e2e_start_openbox

q="$E2E_TMP/classe"
mkdir -p "$q"
cp "$E2E_BUILD"/samples/{DEMO.ZOV,VOLTANE.BMP,DRAPEAU.BMP} "$q"/ || e2e_fail "no demo questionnaire in the build"

voltane_start "$q/DEMO"

DIALOG="0x3, 0x4, 0xa"   # move; border and title
about=$(e2e_wait_window "A propos de") || e2e_fail "no About box"
wm_expect_hints "$about" "$DIALOG" "About box"
page=$(voltane_page)
wm_expect_hints "$page" "0x3, 0x0, 0x0" "page"   # no function, no decoration
e2e_key "$page" Return
eleve=$(e2e_wait_window "Saisie du nom") || e2e_fail "no name dialog"
wm_expect_hints "$eleve" "$DIALOG" "name dialog"
voltane_name "dupont jean"

tools=$(e2e_wait_window "^ $") || e2e_fail "no tool window"
e2e_wait_until 5 wm_framed "$tools" || e2e_fail "openbox drew no frame around the tool window"
wm_expect_hints "$tools" "$DIALOG" "tool window"
wm_kept_above "$tools" || e2e_fail "the tool window is not kept above other windows"

for w in "$tools" "$page"; do
    wm_watch_state "$w"
    xdotool windowminimize "$w"
    wm_expect_back "$w" "window $w"
done

voltane_finish "$VOLTANE_PID"
[ -f "$q/DUPONT1.REP" ] || { cat "$E2E_TMP/voltane.log"; e2e_fail "no answer file"; }
echo "voltane_wm: ok"
