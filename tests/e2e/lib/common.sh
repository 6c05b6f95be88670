# Shared helpers for the end-to-end scripts: a private temporary folder (runtime, cache and config
# folders inside it), a private Xvfb display, bounded waits, and clean-up of every process started.
# Source it: . "$(dirname "$0")/lib/common.sh"
set -euo pipefail

E2E_BUILD=${ZOV_BINARY_DIR:?ZOV_BINARY_DIR is set by ctest}
E2E_SOURCE=${ZOV_SOURCE_DIR:?ZOV_SOURCE_DIR is set by ctest}
E2E_TMP=$(mktemp -d -t zov-e2e.XXXXXXXX)
chmod 700 "$E2E_TMP"
export XDG_RUNTIME_DIR="$E2E_TMP/runtime"
# Whatever the programs cache or remember (fontconfig, settings) stays inside the test's folder.
export XDG_CACHE_HOME="$E2E_TMP/cache" XDG_CONFIG_HOME="$E2E_TMP/config" XDG_DATA_HOME="$E2E_TMP/data"
mkdir -m 700 "$XDG_RUNTIME_DIR" "$XDG_CACHE_HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
E2E_PIDS=()

# The exit status ctest reads as "skipped" (SKIP_RETURN_CODE in tests/CMakeLists.txt).
E2E_SKIP=77

e2e_fail() { echo "FAIL: $*" >&2; exit 1; }
e2e_skip() { echo "SKIP: $*"; exit "$E2E_SKIP"; }

# e2e_wait_until SECONDS COMMAND...: runs COMMAND until it succeeds, for at most SECONDS.
e2e_wait_until() {
    local deadline=$((SECONDS + $1))
    shift
    while :; do
        "$@" && return 0
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

e2e_alive() { kill -0 "$1" 2>/dev/null; }
e2e_ended() { ! e2e_alive "$1"; }

# Waits until a process has ended, for at most the given seconds (10 unless told); fails when it has not.
e2e_wait_exit() { e2e_wait_until "${2:-10}" e2e_ended "$1"; }

# Stops every process the test started, newest first, and waits for each before the folder goes:
# a scheduler still writing its state would otherwise race the removal.
e2e_cleanup() {
    local i p
    for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do
        p=${E2E_PIDS[i]}
        e2e_alive "$p" || continue
        kill "$p" 2>/dev/null || true
        e2e_wait_exit "$p" 5 || kill -9 "$p" 2>/dev/null || true
    done
    rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

# Starts Xvfb on a display it picks itself (no race with other servers starting at the same moment)
# and exports DISPLAY; the programs then run on the xcb platform. The server does not reset when its
# last client leaves, so a program started right after another one ended finds it. The pointer is
# then parked (see e2e_park_pointer).
e2e_start_xvfb() {
    local out="$E2E_TMP/xvfb.display"
    : >"$out"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$out" >"$E2E_TMP/xvfb.log" 2>&1 &
    E2E_PIDS+=($!)
    if ! e2e_wait_until 10 grep -q '[0-9]' "$out"; then
        cat "$E2E_TMP/xvfb.log" >&2
        e2e_fail "Xvfb did not start"
    fi
    export DISPLAY=":$(tr -dc '0-9' <"$out")"
    export QT_QPA_PLATFORM=xcb
    e2e_park_pointer
}

# Parks the pointer where E2E_POINTER says: "corner" (the default: the top left corner), "X Y", or
# "window": the middle of the screen over a full-screen window of another client, stacked below the
# programs' windows. Keys and clicks of a script must not depend on it.
e2e_park_pointer() {
    case ${E2E_POINTER:-corner} in
        corner) xdotool mousemove 0 0 ;;
        window)
            xev -geometry 1024x768+0+0 -name e2e-other-window >/dev/null 2>&1 &
            E2E_PIDS+=($!)
            e2e_wait_window '^e2e-other-window$' >/dev/null || e2e_fail "the other window did not appear"
            xdotool mousemove 512 384
            ;;
        *) xdotool mousemove ${E2E_POINTER} ;;
    esac || e2e_fail "Xvfb on $DISPLAY does not answer"
}

e2e_wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# Starts openbox on the test's display, once Xvfb runs, and waits until it manages the screen; it is
# stopped by its pid with the rest. Its configuration comes from the test's own config folder.
e2e_start_openbox() {
    command -v openbox >/dev/null || e2e_skip "no openbox here"
    [ -n "${DISPLAY:-}" ] || e2e_fail "e2e_start_openbox needs e2e_start_xvfb first"
    openbox --sm-disable >"$E2E_TMP/openbox.log" 2>&1 &
    E2E_PIDS+=($!)
    if ! e2e_wait_until 10 e2e_wm_running; then
        cat "$E2E_TMP/openbox.log" >&2
        e2e_fail "openbox did not start"
    fi
}

# The id of the first visible window whose name matches, or nothing.
e2e_find_window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true; }
e2e_window_shown() { [ -n "$(e2e_find_window "$1")" ]; }
e2e_window_gone() { ! e2e_window_shown "$1"; }

# e2e_wait_window NAME [SECONDS]: waits until a window whose name matches is shown; prints its id.
e2e_wait_window() {
    if ! e2e_wait_until "${2:-10}" e2e_window_shown "$1"; then
        echo "window '$1' did not appear within ${2:-10} s" >&2
        return 1
    fi
    e2e_find_window "$1"
}

# e2e_wait_gone NAME [SECONDS]: fails when a window whose name matches is still shown after SECONDS.
e2e_wait_gone() {
    e2e_wait_until "${2:-10}" e2e_window_gone "$1" || e2e_fail "window '$1' is still open after ${2:-10} s"
}

e2e_has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
e2e_try_focus() { xdotool windowfocus "$1" >/dev/null 2>&1; e2e_has_focus "$1"; }

# e2e_focus ID: gives the keyboard focus to the window and checks that it has it, so that the keys
# that follow reach it wherever the pointer is.
e2e_focus() { e2e_wait_until 5 e2e_try_focus "$1" || e2e_fail "window $1 does not take the keyboard focus"; }

# e2e_key ID KEY...: presses keys in that window.
e2e_key() {
    local w=$1
    shift
    e2e_focus "$w"
    xdotool key --delay 20 "$@"
}

# e2e_type ID TEXT: types text in that window.
e2e_type() {
    e2e_focus "$1"
    xdotool type --delay 20 "$2"
}

# e2e_press NAME KEY: presses a key in the window of that name and waits until the window has gone.
e2e_press() {
    local w
    w=$(e2e_wait_window "$1") || e2e_fail "no window '$1' to press $2 in"
    e2e_key "$w" "$2"
    e2e_wait_gone "$1"
}

# e2e_click ID X Y: a left click at a place of the window.
e2e_click() { xdotool mousemove --window "$1" "$2" "$3" click 1; }

# e2e_zov PATH: writes a questionnaire file from its readable source on standard input (the format of
# samples/demo.txt), through the same record writer as the unit tests.
e2e_zov() { "$E2E_BUILD/tests/support/zov_write" "$1" || e2e_fail "could not write $1"; }
