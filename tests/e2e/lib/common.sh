# Shared helpers for the end-to-end scripts: a private Xvfb display and runtime folder, cleaned up on exit.
# Source it: . "$(dirname "$0")/lib/common.sh"
set -euo pipefail

E2E_BUILD=${ZOV_BINARY_DIR:?ZOV_BINARY_DIR is set by ctest}
E2E_SOURCE=${ZOV_SOURCE_DIR:?ZOV_SOURCE_DIR is set by ctest}
E2E_TMP=$(mktemp -d /tmp/zov-e2e.XXXXXX)
chmod 700 "$E2E_TMP"
export XDG_RUNTIME_DIR="$E2E_TMP/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
E2E_PIDS=()

e2e_cleanup() {
    for p in "${E2E_PIDS[@]:-}"; do [ -n "$p" ] && kill "$p" 2>/dev/null || true; done
    rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

# Starts Xvfb on a display it picks itself (no race with other servers starting at the same moment)
# and exports DISPLAY; the programs then run on the xcb platform. The server does not reset when its
# last client leaves, so a program started right after another one ended finds it.
e2e_start_xvfb() {
    local out="$E2E_TMP/xvfb.display" n=""
    : >"$out"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$out" >"$E2E_TMP/xvfb.log" 2>&1 &
    E2E_PIDS+=($!)
    for _ in $(seq 100); do
        n=$(tr -dc '0-9' <"$out")
        [ -n "$n" ] && break
        sleep 0.1
    done
    [ -n "$n" ] || { echo "Xvfb did not start" >&2; cat "$E2E_TMP/xvfb.log" >&2; return 1; }
    export DISPLAY=":$n"
    export QT_QPA_PLATFORM=xcb
}

# Waits until a window whose name matches appears; prints its id.
e2e_wait_window() {
    local name=$1 tries=${2:-100} id
    for _ in $(seq "$tries"); do
        id=$(xdotool search --onlyvisible --name "$name" 2>/dev/null | head -n 1 || true)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    echo "window '$name' did not appear" >&2
    return 1
}

# Waits until a process has ended, for at most the given seconds (10 unless told); fails when it has not.
e2e_wait_exit() {
    local pid=$1 tries=$((${2:-10} * 10))
    for _ in $(seq "$tries"); do
        kill -0 "$pid" 2>/dev/null || return 0
        sleep 0.1
    done
    ! kill -0 "$pid" 2>/dev/null
}

e2e_fail() { echo "FAIL: $*" >&2; exit 1; }
