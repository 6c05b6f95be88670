#!/usr/bin/env bash
# PAVOSCR's window: placed in the 640 x 480 frame centred on the screen, sized from the command line,
# kept above other windows, and put back when something moves it.
. "$(dirname "$0")/lib/common.sh"
e2e_start_xvfb   # 1024 x 768: the frame's origin is (192, 144)
VIEWER="$E2E_BUILD/viewer/pavoscr"
cd "$E2E_TMP"
printf 'Placed text\r\n' > readme.txt

geometry() { xdotool getwindowgeometry "$1" | tr -s ' ' | sed -n 's/.*Position: \([0-9]*,[0-9]*\).*/\1/p;s/.*Geometry: \([0-9]*x[0-9]*\).*/\1/p' | paste -sd' '; }
has_geometry() { [ "$(geometry "$1")" = "$2" ]; }
wait_geometry() { e2e_wait_until 5 has_geometry "$1" "$2" || e2e_fail "$3 at $(geometry "$1"), not $2"; }

"$VIEWER" 'readme.txt 10 20 300 200 "Placed"' & viewer=$!
E2E_PIDS+=("$viewer")
win=$(e2e_wait_window '^Placed$')
wait_geometry "$win" "212,154 300x200" "placed"
xprop -id "$win" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || e2e_fail "not kept above other windows"

xdotool windowmove "$win" 400 400
wait_geometry "$win" "212,154 300x200" "moved"

timeout 10 "$VIEWER" close
e2e_wait_exit "$viewer" || e2e_fail "the viewer did not close"

# Clamped to the frame: Left 500 and Width 300 give 140; Top 400 and Height 200 give 80.
"$VIEWER" 'readme.txt 400 500 300 200 "Clamped"' & viewer=$!
E2E_PIDS+=("$viewer")
win=$(e2e_wait_window '^Clamped$')
wait_geometry "$win" "692,544 140x80" "clamped"
timeout 10 "$VIEWER" close
e2e_wait_exit "$viewer" || e2e_fail "the viewer did not close"
echo "pavoscr_window: ok"
