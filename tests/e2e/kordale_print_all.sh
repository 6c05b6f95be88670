#!/usr/bin/env bash
# KORDALE's print all through a real spooler, the test's own: the real program under Xvfb prints every
# answer file of one questionnaire, one job per file named after its student, and nothing of the other
# questionnaire. The text is read from the job files the spooler keeps.
. "$(dirname "$0")/lib/common.sh"
. "$(dirname "$0")/lib/kordale.sh"
. "$(dirname "$0")/lib/spooler.sh"
spooler_start

q="$E2E_TMP/q"
mkdir -p "$q"
kordale_questionnaires "$q"
rep_file "$q/ALBERT1.REP" ALBERT TEST.ZOV 0 001 001
rep_file "$q/DUPONT1.REP" DUPONT test.zov 0 003 000
rep_file "$q/DUPONT2.REP" DUPONT TEST.ZOV 2 001 001
rep_file "$q/ZORRO1.REP" ZORRO AUTRE.ZOV 0 001

e2e_start_xvfb
kordale_start
main=$(kordale_past_about)
e2e_click "$main" 128 18  # printer mode
e2e_click "$main" 50 18   # print all
open_dialog_choose "$q/TEST.ZOV"

# The print run is one handler: once three jobs are in and done, quit, and after the program's end no
# other job can come.
three_done() { [ "$(spooler_job_count)" -ge 3 ] && spooler_idle; }
e2e_wait_until 60 three_done || e2e_fail "expected 3 printed jobs, got: $(spooler_job_files) $(lpstat -o)"
e2e_click "$main" 203 18  # quit
e2e_wait_exit "$KORDALE_PID" || e2e_fail "kordale did not end on quit"
e2e_wait_until 30 spooler_idle || e2e_fail "jobs still queued: $(lpstat -o)"

jobs=$(spooler_job_files)
[ "$(echo "$jobs" | grep -c .)" -eq 3 ] || e2e_fail "expected 3 jobs, got: $jobs"
texts="$E2E_TMP/texts"
: >"$texts"
for j in $jobs; do
    t=$(pdftotext -layout "$SPOOLER_DIR/spool/$j" - 2>/dev/null) || e2e_fail "job file $j is not a PDF"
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

# Each job is named after its student.
e2e_wait_until 10 spooler_controls_written || e2e_fail "the spooler wrote no control file for some job"
names=$(for j in $jobs; do spooler_job_name "$j"; done | sort | paste -sd' ')
[ "$names" = "ALBERT DUPONT DUPONT" ] || e2e_fail "job names: $names"
echo "kordale_print_all: ok"
