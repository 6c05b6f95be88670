# Helpers of the KORDALE end-to-end scripts: fixture files, the program under Xvfb at 120 dpi (so form
# design values are screen pixels), and the dialogs it opens. Source it after common.sh.

# kordale_questionnaires FOLDER: TEST.ZOV (two questions: Paris correct among three, Bleu among two) and
# AUTRE.ZOV (one question).
kordale_questionnaires() {
    e2e_zov "$1/TEST.ZOV" <<'EOF'
texte = Capitale de la France ?
proposition = * Paris
proposition = Lyon
proposition = Nice
---
texte = Couleur du ciel ?
proposition = * Bleu
proposition = Vert
EOF
    e2e_zov "$1/AUTRE.ZOV" <<'EOF'
texte = Autre question ?
proposition = * Oui
proposition = Non
EOF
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

# Closes the About box that comes up over the main form at start; prints the main form's id.
kordale_past_about() {
    e2e_press "propos" Return
    e2e_wait_window "^Kordale pour Windows$" || e2e_fail "no main form"
}

# Types a path into the open dialog and accepts it.
open_dialog_choose() {
    local od
    od=$(e2e_wait_window "lection d'un ZOV") || e2e_fail "no open dialog"
    e2e_key "$od" ctrl+a
    e2e_type "$od" "$1"
    e2e_key "$od" Return
    e2e_wait_gone "lection d'un ZOV"
}
