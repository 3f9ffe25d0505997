#!/usr/bin/env bash
# Windows, under Wine:
#   1. the core and its tests built for 32-bit Windows, to prove that they
#      compile and link there (32-bit Windows programs cannot run on these
#      machines, not even under Wine, so those are never started);
#   2. the Qt kit for Windows (scripts/windows-qt-kit.sh; built once, then
#      reused from its cache);
#   3. the whole program for 64-bit Windows with MinGW-w64: the core's and
#      the window's tests, the smoke test of sutomer.exe and the installer's
#      test, run through ctest under Wine on a private Xvfb server; ctest's
#      summary ends the output.
set -euo pipefail
cd "$(dirname "$0")/.."

# The compilers, wine64, and the Russian and English locales that Wine's
# regional settings follow. wine32 must not come in: it breaks wine64 here.
bash scripts/install-deps.sh test

jobs=2

cmake --preset mingw32
cmake --build --preset mingw32 -j "$jobs"

SUTOMER_QT_WINDOWS=$(bash scripts/windows-qt-kit.sh | tail -n 1)
export SUTOMER_QT_WINDOWS
cmake --preset mingw64
cmake --build --preset mingw64 -j "$jobs"

# One Wine server for the whole run, in a prefix of the build's own: without
# it every test process would start and stop a server of its own.
export WINEPREFIX="$PWD/build/mingw64/wine-prefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="  # no offer to install .NET or a browser engine
mkdir -p "$WINEPREFIX"
/usr/lib/wine/wineserver -p
# Start the prefix before ctest, with nothing of ctest's inherited: the
# services Wine starts then stay with the server and hold no test's output
# open.
/usr/lib/wine/wine64 wineboot --init </dev/null >/dev/null 2>&1

# The window tests draw on a screen of their own.
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" \
  2>"$work/xvfb.log" &
xvfb=$!
trap '/usr/lib/wine/wineserver -k 2>/dev/null || true; kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 100); do
  [[ -s $work/display ]] && break
  sleep 0.1
done
[[ -s $work/display ]] || { cat "$work/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(cat "$work/display")"

ctest --preset mingw64 -j "$jobs"
