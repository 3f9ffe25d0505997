#!/usr/bin/env bash
# Starts the built program in a Wayland session on a headless compositor,
# with no X server to fall back on, waits until it shows its window, checks
# that the window is a native Wayland one (xdg-shell, not XWayland) titled
# TITLE whose app id is the desktop entry's name, asks it to close as a
# compositor's close button does (xdg_toplevel.close), and checks that the
# program ends with exit code 0.
# Usage: wayland_smoke_test.sh PATH/TO/sutomer APP_ID TITLE
#
# The compositor is sway on wlroots' headless backend. Weston's headless
# backend shows the window as well, but weston offers another program no way
# to ask a window to close: it has no control interface, and its only
# binding near it (Super+K) kills the client instead, with no keyboard on a
# headless output anyway. Sway's IPC sends the real close request ('kill')
# and reports each window's shell, app id, title and process.
# Exit code 77 (the test is skipped) when sway or jq is missing. The
# program has a runtime folder of its own; the compositor's is nobody's.
set -euo pipefail

program=$1
app_id=$2
title=$3

for tool in sway swaymsg jq setpriv; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed" >&2
    exit 77
  fi
done

# shellcheck source=../../tools/headless_sway.sh
source "$(dirname "$0")/../../tools/headless_sway.sh"
runtime_dir=$(mktemp -d)
pid=
cleanup() {
  if [[ -n $pid ]]; then kill "$pid" 2>/dev/null || true; fi
  stop_headless_sway
  rm -rf "$runtime_dir"
}
trap cleanup EXIT
start_headless_sway || { echo "FAIL: no compositor" >&2; exit 1; }

# A Wayland session as a desktop starts it: no X display, no platform
# forced; the program chooses Wayland itself.
env -u DISPLAY -u QT_QPA_PLATFORM XDG_SESSION_TYPE=wayland \
  WAYLAND_DISPLAY="$sway_wayland_display" XDG_RUNTIME_DIR="$runtime_dir" "$program" &
pid=$!

# The window, once the compositor has mapped it: id, shell, app id, title.
window=
for _ in $(seq 200); do
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "FAIL: the program ended before showing a window" >&2
    exit 1
  fi
  window=$(swaymsg -t get_tree -r |
           jq -r --argjson pid "$pid" '.. | objects | select(.pid? == $pid and .visible == true)
                                       | [.id, .shell, (.app_id // "-"), .name] | @tsv')
  [[ -n $window ]] && break
  sleep 0.1
done
if [[ -z $window ]]; then
  echo "FAIL: no window of process $pid within 20 s; windows shown:" >&2
  swaymsg -t get_tree -r | jq -r '.. | objects | select(.pid?) | [.pid, .shell, .app_id, .name] | @tsv' >&2
  exit 1
fi
IFS=$'\t' read -r id shell shown_app_id shown_title <<<"$window"
# Compared byte for byte, whatever the caller's locale.
if [[ $shell != xdg_shell || $shown_app_id != "$app_id" || $shown_title != "$title" ]]; then
  echo "FAIL: the window is $shell, app id \"$shown_app_id\", titled \"$shown_title\";" \
       "expected xdg_shell, \"$app_id\", \"$title\"" >&2
  exit 1
fi
echo "native Wayland window $id of $app_id titled $title is shown"

reply=$(swaymsg -r "[con_id=$id] kill")
[[ $(jq -r '.[0].success' <<<"$reply") == true ]] || { echo "FAIL: close request: $reply" >&2; exit 1; }
for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  echo "FAIL: the program did not end within 10 s of the close request" >&2
  exit 1
fi
status=0
wait "$pid" || status=$?
pid=
if [[ $status -ne 0 ]]; then
  echo "FAIL: the program ended with exit code $status" >&2
  exit 1
fi
echo "PASS: closed, exit code 0"
