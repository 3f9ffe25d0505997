#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test:
#   1. the core's and the window's tests (window tests offscreen, the smoke
#      test under Xvfb), with no locale set, as on a bare machine;
#   2. the same suite built with AddressSanitizer and UndefinedBehaviorSanitizer,
#      under a Russian locale;
#   3. each fuzz target for a short, bounded time;
#   4. Windows (scripts/test-windows.sh): the Qt kit for Windows, built once
#      and then reused; the program, its tests, its smoke test and its
#      installer's test under Wine; the core built for 32-bit Windows;
#   5. the core built for 64-bit ARM Linux, its tests under qemu-aarch64;
#   6. the Debian package (scripts/package.sh), checked with lintian and for
#      its contents and dependencies, with no locale set.
# Stops at the first step that fails.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh

need_packages test

step "Tests, with no locale set"
cmake --preset default
cmake --build --preset default -j "$jobs"
without_locale ctest --preset default -j "$jobs"

step "Tests under ASan + UBSan, in a Russian locale"
cmake --preset asan
cmake --build --preset asan -j "$jobs"
LC_ALL=ru_RU.UTF-8 ctest --preset asan -j "$jobs"

step "Fuzzing"
bash scripts/fuzz.sh "${SUTOMER_FUZZ_SECONDS:-20}"

step "Windows, under Wine"
bash scripts/test-windows.sh

step "ARM64 build under qemu"
bash scripts/test-arm64.sh

step "Debian package, with no locale set"
deb=$(without_locale bash scripts/package.sh | tail -n 1)
without_locale bash scripts/check-package.sh "$deb"
