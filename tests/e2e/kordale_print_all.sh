#!/usr/bin/env bash
# KORDALE's print all through a real spooler: a private CUPS with a PDF queue as the default printer;
# the real program under Xvfb prints every answer file of one questionnaire, one job per file, and
# nothing of the other questionnaire. The text is read from the job files the spooler keeps.
. "$(dirname "$0")/lib/common.sh"
. "$(dirname "$0")/lib/kordale.sh"

bash "$E2E_SOURCE/scripts/deps.sh"
started=$(bash "$E2E_SOURCE/scripts/cups-test.sh")
case $started in started*) E2E_PIDS+=("${started#started }") ;; esac

pdfdir=$(getent passwd "$(id -un)" | cut -d: -f6)/PDF
mkdir -p "$pdfdir"
before_pdf=$(ls "$pdfdir")
before_jobs=$(ls /var/spool/cups | grep -E '^d[0-9]+-001$' || true)

q="$E2E_TMP/q"
mkdir -p "$q"
{
    zov_record "Capitale de la France ?" Paris 1 Lyon 0 Nice 0
    zov_record "Couleur du ciel ?" Bleu 1 Vert 0
} >"$q/TEST.ZOV"
zov_record "Autre question ?" Oui 1 Non 0 >"$q/AUTRE.ZOV"
rep_file "$q/ALBERT1.REP" ALBERT TEST.ZOV 0 001 001
rep_file "$q/DUPONT1.REP" DUPONT test.zov 0 003 000
rep_file "$q/DUPONT2.REP" DUPONT TEST.ZOV 2 001 001
rep_file "$q/ZORRO1.REP" ZORRO AUTRE.ZOV 0 001

e2e_start_xvfb
kordale_start
kordale_past_about
main=$(e2e_wait_window "^Kordale pour Windows$") || e2e_fail "no main form"
click "$main" 128 18  # printer mode
click "$main" 50 18   # print all
open_dialog_choose "$q/TEST.ZOV"

new_jobs() { comm -13 <(echo "$before_jobs") <(ls /var/spool/cups | grep -E '^d[0-9]+-001$' || true); }
for _ in $(seq 300); do
    [ "$(new_jobs | grep -c .)" -ge 3 ] && [ -z "$(lpstat -o 2>/dev/null)" ] && break
    sleep 0.1
done
sleep 1  # a fourth job, if any, would show up now
click "$main" 203 18  # quit
e2e_wait_exit "$KORDALE_PID" || e2e_fail "kordale did not end on quit"

jobs=$(new_jobs)
[ "$(echo "$jobs" | grep -c .)" -eq 3 ] || e2e_fail "expected 3 jobs, got: $jobs"
[ -z "$(lpstat -o 2>/dev/null)" ] || e2e_fail "jobs still queued: $(lpstat -o)"
texts="$E2E_TMP/texts"
: >"$texts"
for j in $jobs; do
    t=$(pdftotext -layout "/var/spool/cups/$j" - 2>/dev/null) || e2e_fail "job file $j is not a PDF"
    grep -q "Questionnaire : TEST.ZOV" <<<"$t" || grep -q "Questionnaire : test.zov" <<<"$t" || e2e_fail "$j: no header"
    grep -q "Début du Z.O.V. : 21/12/2026 10:00:00 *Fin du Z.O.V. : 21/12/2026 10:05:00" <<<"$t" || e2e_fail "$j: no times"
    grep -q "Capitale de la France ?" <<<"$t" || e2e_fail "$j: no question text"
    { echo "=== $j"; echo "$t"; } >>"$texts"
done
grep -q "Elève : ALBERT" "$texts" || e2e_fail "no report for ALBERT"
[ "$(grep -c "Elève : DUPONT" "$texts")" -eq 2 ] || e2e_fail "expected two reports for DUPONT"
grep -q "ZORRO" "$texts" && e2e_fail "another questionnaire's answer file was printed"
grep -Eq "Bon +: Paris" "$texts" || e2e_fail "no chosen proposal"
grep -Eq "Mauvais : Lyon" "$texts" || e2e_fail "no wrong proposal"
grep -Eq "Note proposée : 20\.00" "$texts" || e2e_fail "no mark 20.00"
grep -Eq "Note proposée :  ?5\.00" "$texts" || e2e_fail "no mark 5.00"
grep -Eq "Note proposée : 19\.00" "$texts" || e2e_fail "no mark 19.00 (two help requests)"

# One PDF per job, named after the student; the two DUPONT reports do not overwrite each other.
for _ in $(seq 100); do
    [ "$(comm -13 <(echo "$before_pdf") <(ls "$pdfdir") | grep -c .)" -ge 3 ] && break
    sleep 0.1
done
pdfs=$(comm -13 <(echo "$before_pdf") <(ls "$pdfdir"))
[ "$(echo "$pdfs" | grep -c .)" -eq 3 ] || e2e_fail "expected 3 PDFs, got: $pdfs"
[ "$(echo "$pdfs" | grep -c ALBERT)" -eq 1 ] || e2e_fail "no PDF named after ALBERT: $pdfs"
[ "$(echo "$pdfs" | grep -c DUPONT)" -eq 2 ] || e2e_fail "expected two PDFs named after DUPONT: $pdfs"
echo "kordale_print_all: ok"
