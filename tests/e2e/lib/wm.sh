# Helpers of the scripts that run under a window manager: what a window asks of it, and what becomes
# of a window it minimizes. Source it after common.sh; it skips the script when a tool is missing.
for tool in wmctrl xprop xwininfo; do
    command -v "$tool" >/dev/null || e2e_skip "no $tool here"
done

# What the window asks of the window manager (Motif hints): flags, functions, decorations.
wm_motif_hints() { xprop -id "$1" _MOTIF_WM_HINTS | sed -n 's/.*= \(0x[0-9a-f]*, 0x[0-9a-f]*, 0x[0-9a-f]*\).*/\1/p'; }

# wm_expect_hints ID HINTS WHAT
wm_expect_hints() {
    [ "$(wm_motif_hints "$1")" = "$2" ] || e2e_fail "$3: Motif hints $(wm_motif_hints "$1"), not $2"
}

# The window manager has put its frame around the window.
wm_framed() { xprop -id "$1" _NET_FRAME_EXTENTS | grep -q '= .*[1-9]'; }

wm_kept_above() { xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE; }

# wm_watch_state ID: records the window's WM_STATE from now on, for wm_expect_back.
wm_watch_state() {
    WM_STATE_LOG="$E2E_TMP/state-$1.log"
    xprop -spy -id "$1" WM_STATE >"$WM_STATE_LOG" 2>&1 &
    WM_SPY=$!
    E2E_PIDS+=("$WM_SPY")
    # The spy prints the state it starts with: from then on no change is missed.
    e2e_wait_until 5 wm_states_seen 1 || e2e_fail "no WM_STATE on window $1"
}

# wm_states_seen N: the spy has printed at least N states. It reads the property when told of a change,
# so a minimize undone at once may print Normal twice rather than Iconic, then Normal.
wm_states_seen() { [ "$(grep -c "window state" "$WM_STATE_LOG" || true)" -ge "$1" ]; }

# wm_expect_back ID WHAT: the watched window was minimized and has come back by itself, shown.
wm_expect_back() {
    e2e_wait_until 5 wm_states_seen 2 || e2e_fail "$2: the window manager did not minimize it"
    e2e_wait_until 5 wm_states_seen 3 || e2e_fail "$2: the minimized window did not come back"
    kill "$WM_SPY"
    xprop -id "$1" WM_STATE | grep -q "window state: Normal" || e2e_fail "$2: left minimized"
    xwininfo -id "$1" | grep -q IsViewable || e2e_fail "$2: not shown"
}
