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

# Starts Xvfb on a free display and exports DISPLAY; the programs then run on the xcb platform.
e2e_start_xvfb() {
    local n
    for n in $(seq 90 140); do
        [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
        Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >"$E2E_TMP/xvfb.log" 2>&1 &
        E2E_PIDS+=($!)
        for _ in $(seq 50); do
            [ -e "/tmp/.X11-unix/X$n" ] && break
            sleep 0.1
        done
        export DISPLAY=":$n"
        export QT_QPA_PLATFORM=xcb
        return 0
    done
    echo "no free X display" >&2
    return 1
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

e2e_fail() { echo "FAIL: $*" >&2; exit 1; }
