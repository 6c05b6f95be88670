#!/usr/bin/env bash
# PAVOSCR under a window manager (openbox) and without one: the outer size, frame included, is the
# command line's; an untitled window has an empty name; without "closebox" neither a close request nor
# a minimize from the window manager takes the viewer away; with it, a close request ends the viewer.
. "$(dirname "$0")/lib/common.sh"
. "$(dirname "$0")/lib/wm.sh"
e2e_start_xvfb   # 1024 x 768: the frame's origin is (192, 144)
VIEWER="$E2E_BUILD/viewer/pavoscr"
cd "$E2E_TMP"
for i in $(seq 100); do echo "line $i"; done > long.txt

# The shown window of the process with this pid.
pid_window() { xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -n 1 | grep .; }

# The window's outer geometry, "X,Y WxH": its client area grown by the frame the window manager reports.
outer_geometry() {
    local x y w h l=0 r=0 t=0 b=0 extents
    read -r x y w h < <(xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
        /Width:/{w=$NF} /Height:/{h=$NF} END{print x, y, w, h}')
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ' ')
    [ -n "$extents" ] && IFS=, read -r l r t b <<<"$extents"
    echo "$((x - l)),$((y - t)) $((w + l + r))x$((h + t + b))"
}

has_geometry() { [ "$(outer_geometry "$1")" = "$2" ]; }
wait_geometry() {
    e2e_wait_until 5 has_geometry "$1" "$2" || e2e_fail "$3: outer geometry $(outer_geometry "$1"), not $2"
}

# What xprop prints after "_NET_WM_NAME": "(UTF8_STRING) = " and the name in quotes (nothing for an
# empty name), or "not found".
window_name() { xprop -id "$1" _NET_WM_NAME | sed 's/^_NET_WM_NAME//'; }
NAME_IS='(UTF8_STRING) = '

start_viewer() {
    "$VIEWER" "$1" & viewer=$!
    E2E_PIDS+=("$viewer")
    e2e_wait_until 10 pid_window "$viewer" >/dev/null || e2e_fail "$1: no window"
    win=$(pid_window "$viewer")
}

close_viewer() {
    timeout 10 "$VIEWER" close
    e2e_wait_exit "$viewer" || e2e_fail "the viewer did not close"
}

# Without a window manager the window is exactly the command line's rectangle.
start_viewer 'long.txt 10 20 300 200 closebox'
wait_geometry "$win" "212,154 300x200" "without a window manager"
[ "$(window_name "$win")" = "$NAME_IS" ] || e2e_fail "untitled window named $(window_name "$win")"
close_viewer

e2e_start_openbox

# The window itself: its client area is the outer size less the frame already when it is created.
"$E2E_BUILD/tests/test_viewer" --gtest_filter='ClassWindowUnderWindowManager.*' >frame_test.log 2>&1 ||
    { cat frame_test.log >&2; e2e_fail "the window under openbox"; }
grep -q '^\[  PASSED  \] 1 test' frame_test.log && ! grep -q SKIPPED frame_test.log ||
    { cat frame_test.log >&2; e2e_fail "the window test did not run under openbox"; }

start_viewer 'long.txt 10 20 300 200'
wait_geometry "$win" "212,154 300x200" "no caption, under openbox"
wm_expect_hints "$win" "0x3, 0x0, 0x0" "no caption"   # no function, no decoration
close_viewer

# A caption without a system menu: the window manager's close and minimize are refused.
start_viewer 'long.txt 10 20 300 200 "Titled"'
e2e_wait_until 5 wm_framed "$win" || e2e_fail "openbox drew no frame"
wait_geometry "$win" "212,154 300x200" "caption, under openbox"
wm_expect_hints "$win" "0x3, 0x4, 0xa" "caption"   # move; border and title
wm_kept_above "$win" || e2e_fail "not kept above other windows"
[ "$(window_name "$win")" = "$NAME_IS\"Titled\"" ] || e2e_fail "titled window named $(window_name "$win")"
wm_watch_state "$win"
wmctrl -i -c "$win"
xdotool windowminimize "$win" || e2e_fail "a close request took the window away"
# The close request comes to the viewer before the minimize: once the window is back, both were refused.
wm_expect_back "$win" "the viewer"
e2e_alive "$viewer" || e2e_fail "a close request ended a viewer without closebox"
wait_geometry "$win" "212,154 300x200" "caption, after the minimize"
close_viewer

# "closebox" without a title: an empty name, and the window manager's close ends the viewer.
start_viewer 'long.txt 10 20 300 200 closebox'
e2e_wait_until 5 wm_framed "$win" || e2e_fail "openbox drew no frame"
wait_geometry "$win" "212,154 300x200" "closebox, under openbox"
wm_expect_hints "$win" "0x3, 0x24, 0x1a" "closebox"   # move and close; border, title and window menu
[ "$(window_name "$win")" = "$NAME_IS" ] || e2e_fail "untitled window named $(window_name "$win")"
wmctrl -i -c "$win"
e2e_wait_exit "$viewer" || e2e_fail "a close request did not end a viewer with closebox"
wait "$viewer" || e2e_fail "exit code $?"

# A window manager that cannot be asked for the frame beforehand (openbox no longer says it can): the
# client area shrinks by the frame once the window is shown.
xprop -root _NET_SUPPORTED | sed 's/^[^=]*= *//' | tr -d ' ' | tr ',' '\n' | grep -vx _NET_REQUEST_FRAME_EXTENTS |
    paste -sd, >supported.txt
xprop -root -f _NET_SUPPORTED 32a -set _NET_SUPPORTED "$(cat supported.txt)"
xprop -root _NET_SUPPORTED | grep -q _NET_REQUEST_FRAME_EXTENTS && e2e_fail "could not hide the frame request"
start_viewer 'long.txt 10 20 300 200 "Late frame"'
e2e_wait_until 5 wm_framed "$win" || e2e_fail "openbox drew no frame"
wait_geometry "$win" "212,154 300x200" "frame known once shown"
close_viewer
echo "pavoscr_wm: ok"
