#!/usr/bin/env bash
# Starts the built program on an X server, waits until it shows its window
# titled "Сутомер", asks it to close as a window manager would, and checks
# that the program ends with exit code 0.
# Usage: smoke_test.sh PATH/TO/sutomer PATH/TO/x11_window
# Without a display it runs itself again under xvfb-run. Exit code 77 (the
# test is skipped) when xvfb-run is missing.
set -euo pipefail

program=$1
x11_window=$2
title='Сутомер'

if [[ -z ${DISPLAY:-} ]]; then
  if ! command -v xvfb-run >/dev/null; then
    echo "SKIP: no display and xvfb-run is not installed" >&2
    exit 77
  fi
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

export QT_QPA_PLATFORM=xcb
"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

shown=$("$x11_window" wait "$pid") || { echo "FAIL: no window" >&2; exit 1; }
window=${shown%% *}
# Compared byte for byte, whatever the caller's locale.
if [[ ${shown#* } != "$title" ]]; then
  echo "FAIL: the window is titled \"${shown#* }\", not \"$title\"" >&2
  exit 1
fi
echo "window $window titled $title is shown"

"$x11_window" close "$window"
status=0
wait "$pid" || status=$?
trap - EXIT
if [[ $status -ne 0 ]]; then
  echo "FAIL: the program ended with exit code $status" >&2
  exit 1
fi
echo "PASS: closed, exit code 0"
