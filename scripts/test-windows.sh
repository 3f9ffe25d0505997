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
source scripts/lib.sh

# The compilers, wine64, and the Russian and English locales that Wine's
# regional settings follow. wine32 must not come in: it breaks wine64 here.
need_packages test

cmake --preset mingw32
cmake --build --preset mingw32 -j "$jobs"

windows_qt_kit
cmake --preset mingw64
cmake --build --preset mingw64 -j "$jobs"

work=$(mktemp -d)
trap 'stop_wine; kill "$xvfb_pid" 2>/dev/null || true; rm -rf "$work"' EXIT
start_xvfb "$work"
start_wine "$PWD/build/mingw64/wine-prefix"
ctest --preset mingw64 -j "$jobs"
