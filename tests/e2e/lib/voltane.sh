# Helpers of the VOLTANE end-to-end scripts. Source it after common.sh.

# voltane_question TEXT HELP MARK...: one question block of the readable questionnaire source, one
# proposal "Reponse K" per mark in one column, proposal K centred on (170, 140 + 70 (K - 1)) of the
# page; the mark "*" makes a proposal correct, "-" leaves it wrong.
voltane_question() {
    local texte=$1 aide=$2 k=1 m
    shift 2
    cat <<EOF
texte = $texte
aide = $aide
police_question = Arial, 14, gras, #000000
couleur_question = -16
position_question = 20 20 600 60
fond = #FFFFFF
police_propositions = Arial, 12, , #000000
couleur_propositions = #E0E0E0
EOF
    for m in "$@"; do
        [ "$m" = "*" ] || m=""
        echo "proposition = @40 $((120 + 70 * (k - 1))) 260 40 $m Reponse $k"
        k=$((k + 1))
    done
    echo ---
}

# voltane_click_prop PAGE K: a click on proposal K of the page.
voltane_click_prop() { e2e_click "$1" 170 $((140 + 70 * ($2 - 1))); }

# Clicks the quit button of the tool window (154, 3, 31 x 30 of its 190-wide design).
voltane_quit() {
    local tools WIDTH
    tools=$(e2e_wait_window "^ $") || e2e_fail "no tool window"
    WIDTH=$(xdotool getwindowgeometry --shell "$tools" | sed -n 's/^WIDTH=//p')
    e2e_click "$tools" $((169 * WIDTH / 190)) $((18 * WIDTH / 190))
}

# voltane_start QUESTIONNAIRE: starts voltane on that questionnaire, its output in voltane.log of the
# test's folder; sets VOLTANE_PID.
voltane_start() {
    "$E2E_BUILD/runner/voltane" "$1" >"$E2E_TMP/voltane.log" 2>&1 &
    VOLTANE_PID=$!
    E2E_PIDS+=("$VOLTANE_PID")
}

# Passes the About box shown at start; prints the page's id.
voltane_page() {
    e2e_press "A propos de" Return
    e2e_wait_window "^Voltane pour windows$" || e2e_fail "no page"
}

# voltane_name NAME: types the student's name in the name dialog and confirms it with Enter.
voltane_name() {
    local w
    w=$(e2e_wait_window "Saisie du nom") || e2e_fail "no name dialog"
    e2e_type "$w" "$1"
    e2e_key "$w" Return
    e2e_wait_gone "Saisie du nom"
}

# voltane_finish PID: quits an evaluation quiz (Oui, then OK in the results) and waits until the
# program has ended with status 0.
voltane_finish() {
    voltane_quit
    e2e_press "^Avertissement$" Return
    e2e_press "^Résultats au questionnaire$" Return
    e2e_wait_exit "$1" || e2e_fail "voltane did not end after the results"
    wait "$1" || e2e_fail "voltane ended with $?"
}
