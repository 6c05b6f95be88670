#!/usr/bin/env bash
# PAVOSCR instances: a second start hands its command line to the first, which ends only on "close";
# a first start told to close ends at once without a window.
. "$(dirname "$0")/lib/common.sh"
export QT_QPA_PLATFORM=offscreen
VIEWER="$E2E_BUILD/viewer/pavoscr"
SOCKET="$XDG_RUNTIME_DIR/PAVOSCR"
cd "$E2E_TMP"
printf 'Some text\r\nto show.\r\n' > readme.txt
printf 'Other\r\n' > other.txt

socket_up() { [ -S "$SOCKET" ]; }
wait_socket() { e2e_wait_until 10 socket_up || e2e_fail "the viewer's window did not appear"; }

# A second start with "closed" or another file changes nothing; "CLOSE" ends the first, which exits 0.
# Each hand-over waits for the running viewer's answer, so the one after a line shows that the viewer
# was still there to answer; the last, "closed" again, is there for that.
"$VIEWER" "readme.txt 10 20 300 200" & first=$!
E2E_PIDS+=("$first")
wait_socket
for line in "closed" "other.txt 0 0 100 100" "close me" "closed"; do
    timeout 10 "$VIEWER" "$line" || e2e_fail "second start '$line' failed: the one before ended the viewer"
    e2e_alive "$first" || e2e_fail "a line before '$line' ended the running viewer"
done
timeout 10 "$VIEWER" CLOSE || e2e_fail "second start CLOSE failed"
e2e_wait_exit "$first" 5 || e2e_fail "CLOSE did not end the running viewer"
wait "$first" || e2e_fail "the first viewer exited with $?"
[ -S "$SOCKET" ] && e2e_fail "the window is still findable after it closed"

# The words may also come as separate arguments.
"$VIEWER" readme.txt 10 20 300 200 & first=$!
E2E_PIDS+=("$first")
wait_socket
timeout 10 "$VIEWER" close || e2e_fail "second start close failed"
e2e_wait_exit "$first" || e2e_fail "close did not end the viewer"
wait "$first" || e2e_fail "the first viewer exited with $?"

# With no viewer running, "close" anywhere ends the new start at once, without a window.
for line in "readme.txt 0 0 320 240 close" "CLOSE" "closeup.txt 0 0 10 10" "readme.txt 0 0 9 9 format closed"; do
    timeout 5 "$VIEWER" "$line" || e2e_fail "'$line' did not end at once with 0"
    [ -S "$SOCKET" ] && e2e_fail "'$line' left a window"
done
echo "pavoscr_close: ok"
