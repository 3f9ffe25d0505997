#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test:
#   1. the core's and the window's tests (window tests offscreen, the smoke
#      test under Xvfb);
#   2. the same suite built with AddressSanitizer and UndefinedBehaviorSanitizer;
#   3. each fuzz target for a short, bounded time;
#   4. the core built for Windows: its tests under Wine (64-bit), and a 32-bit
#      build that must compile and link.
# Stops at the first step that fails.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh test

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

step() { printf '\n== %s\n' "$*"; }

step "Tests"
cmake --preset default
cmake --build --preset default -j "$jobs"
ctest --preset default -j "$jobs"

step "Tests under ASan + UBSan"
cmake --preset asan
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

step "Fuzzing"
bash scripts/fuzz.sh "${SUTOMER_FUZZ_SECONDS:-20}"

step "Windows build under Wine"
bash scripts/test-windows.sh
