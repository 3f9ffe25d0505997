#!/usr/bin/env bash
# The core on Windows: builds it and its tests for 32-bit Windows, to prove
# that they compile and link there (32-bit Windows programs cannot run on
# these machines, not even under Wine, so those are never started); then
# builds them for 64-bit Windows with MinGW-w64 and runs the tests through
# ctest under Wine, whose summary ends the output.
set -euo pipefail
cd "$(dirname "$0")/.."

# The compilers, wine64, and the Russian and English locales that Wine's
# regional settings follow. wine32 must not come in: it breaks wine64 here.
bash scripts/install-deps.sh test

jobs=2

cmake --preset mingw32
cmake --build --preset mingw32 -j "$jobs"

cmake --preset mingw64
cmake --build --preset mingw64 -j "$jobs"

# One Wine server for the whole run, in a prefix of the build's own: without
# it every test process would start and stop a server of its own.
export WINEPREFIX="$PWD/build/mingw64/wine-prefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="  # no offer to install .NET or a browser engine
mkdir -p "$WINEPREFIX"
/usr/lib/wine/wineserver -p
trap '/usr/lib/wine/wineserver -k 2>/dev/null || true' EXIT
# Start the prefix before ctest, with nothing of ctest's inherited: the
# services Wine starts then stay with the server and hold no test's output
# open.
/usr/lib/wine/wine64 wineboot --init </dev/null >/dev/null 2>&1

ctest --preset mingw64 -j "$jobs"
