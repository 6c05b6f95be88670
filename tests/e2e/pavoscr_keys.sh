#!/usr/bin/env bash
# PAVOSCR key hand-over: every press and release reaches the host's "PreviewWindow", with the original
# virtual-key codes and key data; without a host the keys go nowhere.
. "$(dirname "$0")/lib/common.sh"
e2e_start_xvfb
VIEWER="$E2E_BUILD/viewer/pavoscr"
HOST="$E2E_BUILD/tests/viewer_host/pavoscr_test_host"
LOG="$E2E_TMP/keys.log"
cd "$E2E_TMP"
for i in $(seq 100); do echo "line $i"; done > long.txt

"$VIEWER" 'long.txt 0 0 300 200 "Keys"' & viewer=$!
E2E_PIDS+=("$viewer")
win=$(e2e_wait_window '^Keys$')

# The viewer puts its window back when something moves it. Its X events come in order, so once the
# window is back every key sent before has been handled.
position() { xdotool getwindowgeometry "$win" | sed -n 's/.*Position: \([0-9]*,[0-9]*\).*/\1/p'; }
placed() { [ "$(position)" = "192,144" ]; }
e2e_wait_until 5 placed || e2e_fail "the window is at $(position)"
handled() {
    xdotool windowmove "$win" 10 10
    e2e_wait_until 5 placed || e2e_fail "the viewer did not put its window back: it handles no more events"
}

e2e_key "$win" b   # no host yet
handled
e2e_alive "$viewer" || e2e_fail "a key without a host ended the viewer"

"$HOST" "$LOG" > "$E2E_TMP/host.out" & host=$!
E2E_PIDS+=("$host")
e2e_wait_until 10 grep -q listening "$E2E_TMP/host.out" || e2e_fail "the host did not start"
e2e_key "$win" a Next F1
handled
cat "$LOG"
expected="KEYDOWN 0x41 0x001e0001
KEYUP 0x41 0xc01e0001
KEYDOWN 0x22 0x01510001
KEYUP 0x22 0xc1510001
KEYDOWN 0x70 0x003b0001
KEYUP 0x70 0xc03b0001"
[ "$(cat "$LOG")" = "$expected" ] || e2e_fail "the host received other messages"

timeout 10 "$VIEWER" close
e2e_wait_exit "$viewer" || e2e_fail "the viewer did not close"
wait "$viewer" || e2e_fail "exit code $?"
echo "pavoscr_keys: ok"
