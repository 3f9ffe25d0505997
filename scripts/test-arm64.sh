#!/usr/bin/env bash
# The core on 64-bit ARM Linux, where long double is IEEE binary128 rather
# than the x87 format: builds it and its tests with Debian's cross compiler
# (GoogleTest from Debian's sources) and runs the tests through ctest under
# qemu-aarch64, whose summary ends the output.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh

# The cross compiler, qemu-user, and the locales the settings tests read.
need_packages test

cmake --preset arm64
cmake --build --preset arm64 -j "$jobs"
ctest --preset arm64 -j "$jobs"
