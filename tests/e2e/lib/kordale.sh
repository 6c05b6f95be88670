# Helpers of the KORDALE end-to-end scripts: fixture files written byte by byte, the program under
# Xvfb at 120 dpi (so form design values are screen pixels), and clicks at design places.
# Source it after common.sh.

# zov_record TEXT [PROPOSAL JUSTE]... : one 1380-byte question record on stdout (ASCII texts).
zov_text() {  # TEXT CAPACITY: a length-prefixed text field
    local t=$1 cap=$2
    printf "\\$(printf %03o "${#t}")%s" "$t"
    head -c $((cap - ${#t})) /dev/zero
}
zov_record() {
    local texte=$1
    shift
    zov_text "$texte" 100
    head -c $((474 - 101)) /dev/zero
    local k
    for k in 1 2 3 4 5 6 7 8; do
        if [ $# -ge 2 ]; then
            zov_text "$1" 100
            head -c 8 /dev/zero
            printf "\\$(printf %03o "$2")"
            shift 2
        else
            head -c 110 /dev/zero
        fi
    done
    head -c 26 /dev/zero
}

# rep_file PATH ELEVE QUESTIONNAIRE AIDES MASK_OCTAL... : an answer file, masks given as octal bytes.
rep_file() {
    local path=$1 eleve=$2 zov=$3 aides=$4
    shift 4
    {
        printf '%s\r\n%s\r\n21/12/2026 10:00:00\r\n21/12/2026 10:05:00\r\n%s\r\n' "$eleve" "$zov" "$aides"
        local m
        for m in "$@"; do printf "\\$m"; done
        printf '\r\n'
    } >"$path"
}

# Starts kordale on the Xvfb display; sets KORDALE_PID.
kordale_start() {
    QT_FONT_DPI=120 QT_QPA_PLATFORM=xcb "$E2E_BUILD/review/kordale" >"$E2E_TMP/kordale.log" 2>&1 &
    KORDALE_PID=$!
    E2E_PIDS+=("$KORDALE_PID")
}

# press_in NAME KEY : gives the keyboard focus to the window named NAME and presses KEY, until the
# window has gone (a window that is still being mapped may miss the first press).
press_in() {
    local name=$1 key=$2 w
    w=$(e2e_wait_window "$name" 100) || e2e_fail "no window '$name'"
    for _ in $(seq 20); do
        xdotool windowfocus --sync "$w" >/dev/null 2>&1 || true
        xdotool key "$key" >/dev/null 2>&1 || true
        for _ in $(seq 10); do
            xdotool search --onlyvisible --name "$name" >/dev/null 2>&1 || return 0
            sleep 0.05
        done
        w=$(xdotool search --onlyvisible --name "$name" 2>/dev/null | head -n 1) || return 0
        [ -n "$w" ] || return 0
    done
    e2e_fail "window '$name' is still open"
}

# Closes the About box that comes up over the main form at start.
kordale_past_about() { press_in "propos" Return; }

# click WINDOW X Y : a left click at a place of the window.
click() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
    sleep 0.3
}

# Types a path into the open dialog and accepts it.
open_dialog_choose() {
    local od
    od=$(e2e_wait_window "lection d'un ZOV" 100) || e2e_fail "no open dialog"
    sleep 0.3
    xdotool windowfocus --sync "$od" 2>/dev/null || true
    xdotool key ctrl+a
    xdotool type --delay 5 "$1"
    xdotool key Return
}
