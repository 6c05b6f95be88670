# A CUPS scheduler of the test's own: every folder, its socket and its configuration under the test's
# temporary folder, a raw queue on /dev/null as its default printer, and every job's file kept so the
# test can read what was sent. The machine's own scheduler, configuration and spool are never touched.
# Source it after common.sh, then call spooler_start.

SPOOLER_QUEUE=Sortie

# Skips the test where a private scheduler cannot run: it needs root (it changes to its own user for
# filters) and the cupsd binary.
spooler_require() {
    [ "$(id -u)" -eq 0 ] || e2e_skip "a private CUPS scheduler needs root"
    SPOOLER_CUPSD=$(PATH=$PATH:/usr/sbin:/sbin command -v cupsd) || e2e_skip "no cupsd here"
    local tool
    for tool in lpstat lpadmin pdftotext; do
        PATH=$PATH:/usr/sbin command -v "$tool" >/dev/null || e2e_skip "no $tool here"
    done
    export PATH=$PATH:/usr/sbin
}

spooler_write_config() {
    local s=$1
    cat >"$s/cupsd.conf" <<EOF
Listen $s/run/cups.sock
PreserveJobFiles Yes
WebInterface No
Browsing No
LogLevel warn
DirtyCleanInterval 0
<Location />
  Allow all
</Location>
<Location /admin>
  Allow all
</Location>
<Policy default>
  <Limit All>
    Allow all
  </Limit>
</Policy>
EOF
    # Printcap and ServerKeychain default to system paths; they are kept here too.
    cat >"$s/cups-files.conf" <<EOF
ServerRoot $s/serverroot
RequestRoot $s/spool
CacheDir $s/cache
StateDir $s/state
ErrorLog $s/log/error_log
AccessLog $s/log/access_log
PageLog $s/log/page_log
TempDir $s/spool/tmp
Printcap $s/printcap
ServerKeychain $s/ssl
FileDevice Yes
EOF
}

spooler_running() { lpstat -r 2>/dev/null | grep -q 'is running'; }

# Starts the scheduler, exports CUPS_SERVER at its socket and makes the raw queue its default.
# Sets SPOOLER_DIR (its folder) and SPOOLER_PID; common.sh's clean-up stops it by that pid.
spooler_start() {
    spooler_require
    SPOOLER_DIR="$E2E_TMP/cups"
    local s=$SPOOLER_DIR
    mkdir -p "$s/spool/tmp" "$s/cache" "$s/state" "$s/log" "$s/run" "$s/serverroot/ppd" "$s/ssl"
    chmod 1777 "$s/spool/tmp"
    spooler_write_config "$s"
    setsid "$SPOOLER_CUPSD" -f -c "$s/cupsd.conf" -s "$s/cups-files.conf" </dev/null >"$s/log/out" 2>&1 &
    SPOOLER_PID=$!
    E2E_PIDS+=("$SPOOLER_PID")
    export CUPS_SERVER="$s/run/cups.sock"
    # A personal default printer (PRINTER, ~/.cups/lpoptions) would win over the spooler's own.
    unset PRINTER LPDEST
    export HOME="$E2E_TMP/home"
    mkdir -p -m 700 "$HOME"
    if ! e2e_wait_until 10 spooler_running; then
        cat "$s/log/out" "$s/log/error_log" >&2 2>/dev/null || true
        e2e_fail "the private CUPS scheduler did not start"
    fi
    lpadmin -p "$SPOOLER_QUEUE" -E -v file:///dev/null || e2e_fail "lpadmin could not add the queue"
    lpadmin -d "$SPOOLER_QUEUE" || e2e_fail "lpadmin could not make the queue the default"
    [ "$(lpstat -d)" = "system default destination: $SPOOLER_QUEUE" ] || e2e_fail "the queue is not the default"
}

# The document files of the jobs received so far, one a line, oldest first.
spooler_job_files() { (cd "$SPOOLER_DIR/spool" && ls d[0-9]*-001 2>/dev/null) || true; }
spooler_job_count() { spooler_job_files | grep -c . || true; }

# True when no job is waiting or printing.
spooler_idle() { [ -z "$(lpstat -o 2>/dev/null)" ]; }

# True when every job received has its control file written (the scheduler writes them lazily).
spooler_controls_written() {
    local d
    for d in $(spooler_job_files); do
        d=${d#d}
        [ -f "$SPOOLER_DIR/spool/c${d%-001}" ] || return 1
    done
}

# spooler_job_name DOCUMENT_FILE: the job's name as its control file holds it (an IPP attribute:
# the name, a two-byte big-endian length, the value).
spooler_job_name() {
    local id=${1#d}
    id=${id%-001}
    local hex rest n
    local -a b
    hex=" $(od -An -v -tx1 "$SPOOLER_DIR/spool/c$id" | tr -s ' \n' '  ') "
    rest=${hex#*" 6a 6f 62 2d 6e 61 6d 65 "}  # "job-name"
    [ "$rest" != "$hex" ] || return 1
    read -r -a b <<<"$rest"
    n=$((16#${b[0]} * 256 + 16#${b[1]}))
    printf '%b\n' "$(printf '\\x%s' "${b[@]:2:n}")"
}
