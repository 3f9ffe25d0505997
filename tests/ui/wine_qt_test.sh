#!/usr/bin/env bash
# Runs a window test program under Wine and prints its report. Qt Test on
# Windows sends its report to the debugger unless told to write it to a
# file, so it writes to one here, which is printed when the program ends.
# Exits with the test program's exit code.
# Usage: wine_qt_test.sh PATH/TO/test.exe [TEST ARGUMENTS...]
set -euo pipefail
# shellcheck source=wine_test.sh
source "$(dirname "$0")/wine_test.sh"

# Wine stores Windows file names in the Unix file system in the locale's
# encoding: UTF-8 here, whatever the caller's, so that a test's Cyrillic file
# names can be made (with no locale they could not). The tests set the
# regional settings they read themselves.
export LC_ALL=C.UTF-8

report=$(mktemp --suffix=.txt)
trap 'rm -f "$report"' EXIT
status=0
"$wine" "$@" -o "$report,txt" || status=$?
cat "$report"
exit "$status"
