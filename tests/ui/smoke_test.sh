#!/usr/bin/env bash
# Starts the built program on an X server, waits until its window titled
# "Сутомер" is shown, asks it to close as a window manager would, and checks
# that the program ends with exit code 0.
# Usage: smoke_test.sh PATH/TO/sutomer PATH/TO/close_window
# Without a display it runs itself again under xvfb-run. Exit code 77 (the
# test is skipped) when xvfb-run or xdotool is missing.
set -euo pipefail

program=$1
close_window=$2
title='Сутомер'

for tool in xdotool xwininfo; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed" >&2
    exit 77
  fi
done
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

source "$(dirname "$0")/x_window.sh"
window=$(wait_for_window "$title" "$pid") || {
  echo "FAIL: no window" >&2
  wait "$pid" || true
  exit 1
}
xwininfo -id "$window" | grep -q 'Map State: IsViewable' || {
  echo "FAIL: window $window is not viewable" >&2
  exit 1
}
echo "window $window titled $title is shown"

"$close_window" "$window"
status=0
wait "$pid" || status=$?
trap - EXIT
if [[ $status -ne 0 ]]; then
  echo "FAIL: the program ended with exit code $status" >&2
  exit 1
fi
echo "PASS: closed, exit code 0"
