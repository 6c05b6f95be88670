#!/usr/bin/env bash
# Starts VOLTANE in evaluation mode on the bundled sample questionnaire.
set -euo pipefail
build=${1:-build}
cd "$(dirname "$0")/.."
exec "$build/runner/voltane" "$PWD/$build/samples/DEMO.ZOV"
