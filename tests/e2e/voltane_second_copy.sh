#!/usr/bin/env bash
# A second copy of VOLTANE is refused with its message and ends; the first goes on. A copy that
# was killed leaves no lock that blocks the next start.
. "$(dirname "$0")/lib/common.sh"
e2e_start_xvfb
voltane="$E2E_BUILD/runner/voltane"

"$voltane" >"$E2E_TMP/first.log" 2>&1 &
first=$!
E2E_PIDS+=("$first")
e2e_wait_window "A propos de" >/dev/null || e2e_fail "the first copy shows no About box"

"$voltane" "$E2E_TMP/ANY.ZOV" >"$E2E_TMP/second.log" 2>&1 &
second=$!
E2E_PIDS+=("$second")
box=$(e2e_wait_window "^voltane$") || e2e_fail "no refusal box"
[ "$(xdotool search --onlyvisible --name "A propos de" | wc -l)" -eq 1 ] || e2e_fail "the second copy went on"
e2e_key "$box" Return
e2e_wait_exit "$second" 5 || e2e_fail "the second copy did not end"
wait "$second" || e2e_fail "the second copy ended with $?"
kill -0 "$first" 2>/dev/null || e2e_fail "the first copy was disturbed"

kill -9 "$first"
wait "$first" 2>/dev/null || true
"$voltane" >"$E2E_TMP/third.log" 2>&1 &
third=$!
E2E_PIDS+=("$third")
e2e_wait_window "A propos de" >/dev/null || e2e_fail "a killed copy's lock blocked the next start"
xdotool search --onlyvisible --name "^voltane$" >/dev/null 2>&1 && e2e_fail "the next start was refused"
echo "PASS"
