#!/usr/bin/env bash
# Starts the local CUPS spooler for the tests, with a PDF queue (cups-pdf) named PDF as the default
# printer, and cupsd keeping every job's file (PreserveJobFiles Yes) so tests can read what was sent.
# Idempotent: does only what is missing. Needs root. Prints "started <pid>" when it started cupsd.
set -euo pipefail
[ "$(id -u)" -eq 0 ] || { echo "cups-test.sh: needs root" >&2; exit 1; }
command -v cupsd >/dev/null || PATH=$PATH:/usr/sbin
conf=/etc/cups/cupsd.conf
changed=0
if ! grep -qx 'PreserveJobFiles Yes' "$conf"; then
    sed -i '/^PreserveJobFiles/d' "$conf"
    echo 'PreserveJobFiles Yes' >>"$conf"
    changed=1
fi

running() { lpstat -r 2>/dev/null | grep -q 'is running'; }

pidfile=/tmp/zov-cupsd.pid
if running && [ "$changed" -eq 1 ]; then
    # A scheduler started before without the setting must be restarted to keep the job files; only
    # one that this script started is stopped.
    # On a CI machine (CI=true) the scheduler is the tests' own, whoever started it.
    if { [ -f "$pidfile" ] && kill "$(cat "$pidfile")" 2>/dev/null; } ||
       { [ "${CI:-}" = true ] && pkill -x cupsd; }; then
        for _ in $(seq 50); do running || break; sleep 0.1; done
    else
        echo "cups-test.sh: a running cupsd does not keep job files; restart it after this change" >&2
        exit 1
    fi
fi
if ! running; then
    mkdir -p /run/cups
    setsid cupsd -f </dev/null >/tmp/zov-cupsd.log 2>&1 &
    pid=$!
    echo "$pid" >"$pidfile"
    for _ in $(seq 100); do running && break; sleep 0.1; done
    running || { echo "cups-test.sh: cupsd did not start" >&2; cat /tmp/zov-cupsd.log >&2; exit 1; }
    echo "started $pid"
fi
if ! lpstat -v PDF >/dev/null 2>&1; then
    lpadmin -p PDF -E -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd -o TitlePref=1 -o Label=1
fi
if ! lpstat -d 2>/dev/null | grep -q ': PDF$'; then
    lpadmin -d PDF
fi
cupsenable PDF
cupsaccept PDF
