#!/usr/bin/env bash
# Runs a window test program under Wine and prints its report. Qt Test on
# Windows sends its report to the debugger unless told to write it to a
# file, so it writes to one here, which is printed when the program ends.
# Exits with the test program's exit code.
# Usage: wine_qt_test.sh PATH/TO/test.exe [TEST ARGUMENTS...]
set -euo pipefail
# shellcheck source=wine_test.sh
source "$(dirname "$0")/wine_test.sh"

report=$(mktemp --suffix=.txt)
trap 'rm -f "$report"' EXIT
status=0
"$wine" "$@" -o "$report,txt" || status=$?
cat "$report"
exit "$status"
