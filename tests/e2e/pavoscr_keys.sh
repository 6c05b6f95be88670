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
xdotool windowfocus --sync "$win"
xdotool key --window "$win" b   # no host yet
sleep 0.3
kill -0 "$viewer" || e2e_fail "a key without a host ended the viewer"

"$HOST" "$LOG" > "$E2E_TMP/host.out" & host=$!
E2E_PIDS+=("$host")
for _ in $(seq 100); do grep -q listening "$E2E_TMP/host.out" 2>/dev/null && break; sleep 0.05; done
xdotool windowfocus --sync "$win"
xdotool key a Next F1
for _ in $(seq 100); do [ "$(wc -l < "$LOG" 2>/dev/null || echo 0)" -ge 6 ] && break; sleep 0.05; done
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
