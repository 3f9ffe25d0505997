#!/usr/bin/env bash
# The Windows program under Wine on an X server: starts it, waits until it
# shows its window titled TITLE with the design's client area (521 x 226
# at 96 dpi), presses Enter and waits until the window's picture changes (the
# calculation writes both results), then asks it to close as a window
# manager's close button does and checks that it ends with exit code 0.
# Usage: wine_smoke_test.sh PATH/TO/sutomer.exe PATH/TO/x11_window TITLE
# Uses the Wine prefix and server of the caller's WINEPREFIX. Without a
# display it runs itself again under xvfb-run. Exit code 77 (the test is
# skipped) when Wine or xvfb-run is missing.
set -euo pipefail

program=$1
x11_window=$2
title=$3
# shellcheck source=wine_test.sh
source "$(dirname "$0")/wine_test.sh"

"$wine" "$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

# Wine starts slower than a Linux program: a minute at most.
shown=$("$x11_window" wait "$pid" 60) || fail "no window"
window=${shown%% *}
# Compared byte for byte, whatever the caller's locale.
[[ ${shown#* } == "$title" ]] || fail "the window is titled \"${shown#* }\", not \"$title\""
echo "window $window titled $title is shown"

read -r _ _ _ _ width height _ _ < <("$x11_window" frame "$window")
(( width == 521 && height == 226 )) || fail "the window is ${width}x${height}, not 521x226"
echo "its client area is ${width}x${height}"

before=$("$x11_window" pixels "$window")
"$x11_window" keys "$window" Return
for _ in $(seq 50); do
  after=$("$x11_window" pixels "$window")
  [[ $after != "$before" ]] && break
  sleep 0.1
done
[[ $after != "$before" ]] || fail "Enter changed nothing in the window"
echo "Enter calculated: the window's picture changed"

"$x11_window" close "$window"
status=0
wait "$pid" || status=$?
trap - EXIT
(( status == 0 )) || fail "the program ended with exit code $status"
echo "closed, exit code 0"
echo "PASS"
