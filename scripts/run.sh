#!/usr/bin/env bash
# Installs what is missing, builds the program and starts its window.
# Without a graphical display it says so and how to get one.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh

need_packages run

cmake --preset run >/dev/null
cmake --build --preset run --target sutomer -j "$jobs"

if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} ]]; then
  cat >&2 <<'MESSAGE'
The program is built (build/run/ui/sutomer), but there is no graphical
display to show its window on: neither DISPLAY nor WAYLAND_DISPLAY is set.
Run this from a desktop session, or give it a virtual X server:

    xvfb-run -a ./scripts/run.sh

(the window is then invisible; scripts/screenshot.sh takes a picture of it).
MESSAGE
  exit 1
fi
exec build/run/ui/sutomer
