#!/usr/bin/env bash
# Starts the built program on an X server, waits until it shows its window
# titled TITLE, asks it to close as a window manager would, and checks
# that the program ends with exit code 0. Then the same under a window
# manager (openbox), which frames the window: the whole window, title bar
# included, must be centred on the screen.
# Usage: smoke_test.sh PATH/TO/sutomer PATH/TO/x11_window TITLE
# Without a display it runs itself again under xvfb-run. Exit code 77 (the
# test is skipped) when xvfb-run is missing.
set -euo pipefail

program=$1
x11_window=$2
title=$3

if [[ -z ${DISPLAY:-} ]]; then
  if ! command -v xvfb-run >/dev/null; then
    echo "SKIP: no display and xvfb-run is not installed" >&2
    exit 77
  fi
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

export QT_QPA_PLATFORM=xcb
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true' EXIT

# run_once WHAT: starts the program, checks its title (and, with a window
# manager, that its frame is centred), closes it and checks the exit code.
run_once() {
  "$program" &
  local pid=$!
  pids+=("$pid")
  local shown window
  shown=$("$x11_window" wait "$pid") || { echo "FAIL ($1): no window" >&2; exit 1; }
  window=${shown%% *}
  # Compared byte for byte, whatever the caller's locale.
  if [[ ${shown#* } != "$title" ]]; then
    echo "FAIL ($1): the window is titled \"${shown#* }\", not \"$title\"" >&2
    exit 1
  fi
  echo "$1: window $window titled $title is shown"

  if [[ $1 == "under openbox" ]]; then
    local x y w h own_w own_h screen_w screen_h
    # The window manager frames the window and the program centres it
    # again; give both a moment.
    for _ in $(seq 50); do
      read -r x y w h own_w own_h screen_w screen_h < <("$x11_window" frame "$window")
      if (( h > own_h && x == (screen_w - w) / 2 && y == (screen_h - h) / 2 )); then
        break
      fi
      sleep 0.1
    done
    echo "$1: frame at $x,$y, ${w}x${h} (window ${own_w}x${own_h}) on ${screen_w}x${screen_h}"
    if (( h <= own_h )); then
      echo "FAIL ($1): the window manager put no frame round the window" >&2
      exit 1
    fi
    if (( x != (screen_w - w) / 2 || y != (screen_h - h) / 2 )); then
      echo "FAIL ($1): the framed window is not centred: expected $(( (screen_w - w) / 2 )),$(( (screen_h - h) / 2 ))" >&2
      exit 1
    fi
  fi

  "$x11_window" close "$window"
  local status=0
  wait "$pid" || status=$?
  if [[ $status -ne 0 ]]; then
    echo "FAIL ($1): the program ended with exit code $status" >&2
    exit 1
  fi
  echo "$1: closed, exit code 0"
}

run_once "without a window manager"

if ! command -v openbox >/dev/null; then
  echo "PASS (openbox is not installed: the framed run is skipped)"
  exit 0
fi
openbox --sm-disable >/dev/null 2>&1 &
pids+=("$!")
"$x11_window" wm || { echo "FAIL: openbox did not start" >&2; exit 1; }
run_once "under openbox"
echo "PASS"
