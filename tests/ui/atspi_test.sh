#!/usr/bin/env bash
# What a screen reader hears of the real program: starts it on an X server
# of its own (under openbox where it is installed, as on a desktop), with a
# D-Bus session and an accessibility bus of its own, and
# walks its accessibility tree over AT-SPI as Orca does (atspi_walk.py): the
# window's controls and the calendar's by role and name, the focus moving
# with the arrows in the calendar, what it is told after Calculate, and a
# result reached and copied by keys alone.
# Usage: atspi_test.sh PATH/TO/sutomer TITLE
# Exit code 77 (the test is skipped) when Xvfb, D-Bus, the accessibility
# bus or Debian's python3-pyatspi is missing. Every step has a time limit;
# what it starts ends with it.
set -euo pipefail

program=$1
title=$2
here=$(cd "$(dirname "$0")" && pwd)
launcher=/usr/libexec/at-spi-bus-launcher
# Debian's Python, which python3-pyatspi is for, whatever python3 is first
# on the caller's PATH.
python=/usr/bin/python3

if [[ ${1:-} != --inside ]]; then
  for tool in xvfb-run dbus-run-session; do
    if ! command -v "$tool" >/dev/null; then
      echo "SKIP: $tool is not installed" >&2
      exit 77
    fi
  done
  if [[ ! -x $launcher ]] || ! "$python" -c 'import pyatspi' 2>/dev/null; then
    echo "SKIP: at-spi2-core or python3-pyatspi is not installed" >&2
    exit 77
  fi
  # Its own X server and session bus, whatever display or bus the caller has.
  unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
  exec timeout -k 5 100 xvfb-run -a -s "-screen 0 1024x768x24" \
    dbus-run-session -- "$0" --inside "$program" "$title"
fi

program=$2
title=$3
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
}
trap cleanup EXIT

# A window manager, as on a desktop: it gives the window the keyboard back
# when the calendar closes.
if command -v openbox >/dev/null; then
  openbox --sm-disable >/dev/null 2>&1 &
  pids+=("$!")
  sleep 1
fi
# The accessibility bus first, so that the program finds it when it starts.
"$launcher" --launch-immediately --a11y=1 >/dev/null 2>&1 &
pids+=("$!")
export QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# The walk's words are Russian whatever locale the caller has, or none.
export PYTHONIOENCODING=utf-8
# The walk starts the program once it listens.
timeout -k 5 60 "$python" "$here/atspi_walk.py" "$title" "$program"
