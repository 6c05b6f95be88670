#!/usr/bin/env bash
# PAVOSCR loading: 32500 bytes open a window; 32501 bytes and a missing file give the error box and no
# window, and the viewer exits 0 once the box is dismissed.
. "$(dirname "$0")/lib/common.sh"
e2e_start_xvfb
VIEWER="$E2E_BUILD/viewer/pavoscr"
SOCKET="$XDG_RUNTIME_DIR/PAVOSCR"
cd "$E2E_TMP"
head -c 32500 /dev/zero | tr '\0' 'x' | fold -w 70 > fits.txt
truncate -s 32500 fits.txt
head -c 32501 /dev/zero | tr '\0' 'y' > large.txt

"$VIEWER" 'fits.txt 0 0 400 300 "Fits"' & first=$!
E2E_PIDS+=("$first")
e2e_wait_window '^Fits$' >/dev/null
[ -S "$SOCKET" ] || e2e_fail "the 32500-byte text has no window"
xdotool search --name '^PavoView$' >/dev/null 2>&1 && e2e_fail "an error box came with the 32500-byte text"
timeout 10 "$VIEWER" close
e2e_wait_exit "$first" || e2e_fail "the viewer did not close"
wait "$first" || e2e_fail "exit code $?"

for file in large.txt missing.txt; do
    "$VIEWER" "$file 0 0 400 300 \"Shown\"" & pid=$!
    E2E_PIDS+=("$pid")
    box=$(e2e_wait_window '^PavoView$')
    [ -S "$SOCKET" ] && e2e_fail "$file: the window is findable while its error box shows"
    xdotool search --onlyvisible --name '^Shown$' >/dev/null 2>&1 && e2e_fail "$file: a window was shown"
    e2e_key "$box" Return
    e2e_wait_exit "$pid" || e2e_fail "$file: the viewer did not end after its box"
    wait "$pid" || e2e_fail "$file: exit code $?"
done
echo "pavoscr_load: ok"
