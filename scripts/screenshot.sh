#!/usr/bin/env bash
# Takes a picture of the real window, started on a virtual X server, into
# docs/window.png (or the file given).
#   scripts/screenshot.sh [OUTPUT.png]
# Builds with the default preset first; needs xvfb-run
# (scripts/install-deps.sh test installs them).
set -euo pipefail
cd "$(dirname "$0")/.."

output=${1:-docs/window.png}
build=build/default

if [[ -z ${SUTOMER_ON_VIRTUAL_DISPLAY:-} ]]; then
  cmake --preset default >/dev/null
  cmake --build --preset default --target sutomer grab_window x11_window -j "$(nproc)"
  mkdir -p "$(dirname "$output")"
  SUTOMER_ON_VIRTUAL_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$output"
fi

export QT_QPA_PLATFORM=xcb
"$build/ui/sutomer" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

shown=$("$build/tests/ui/x11_window" wait "$pid") || {
  echo "screenshot.sh: the window did not show" >&2
  exit 1
}
window=${shown%% *}
# Let the first paint reach the server before the picture is taken.
sleep 1
"$build/tests/ui/grab_window" "$window" "$output"
"$build/tests/ui/x11_window" close "$window"
wait "$pid"
trap - EXIT
echo "saved $output"
