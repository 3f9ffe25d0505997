#!/usr/bin/env bash
# Installs what is missing, builds, and runs the tests, step by step:
#   linux    shellcheck over the scripts; the core's and the window's tests
#            (window tests offscreen, the smoke test under Xvfb) with no
#            locale set, as on a bare machine; then the same suite built with
#            AddressSanitizer and UndefinedBehaviorSanitizer, under a Russian
#            locale;
#   fuzz     each fuzz target for a short, bounded time;
#   windows  scripts/test-windows.sh: the Qt kit for Windows, built once and
#            then reused; the program, its tests, its smoke test and its
#            installer's test under Wine; the core built for 32-bit Windows;
#   arm64    the core built for 64-bit ARM Linux, its tests under qemu-aarch64;
#   package  the Debian package (scripts/package.sh), checked with lintian
#            and for its contents and dependencies, with no locale set.
#   scripts/test.sh [STEP...]
# With no step named it runs them all, in that order, as CI does. Stops at
# the first step that fails.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh

all_steps=(linux fuzz windows arm64 package)
steps=("$@")
if ((${#steps[@]} == 0)); then steps=("${all_steps[@]}"); fi
for name in "${steps[@]}"; do
  [[ " ${all_steps[*]} " == *" $name "* ]] ||
    { echo "usage: $0 [STEP...], each STEP one of: ${all_steps[*]}" >&2; exit 2; }
done

need_packages test

linux() {
  step "shellcheck over the scripts"
  shellcheck -x scripts/*.sh tests/ui/*.sh tools/*.sh
  step "Tests, with no locale set"
  cmake --preset default
  cmake --build --preset default -j "$jobs"
  without_locale ctest --preset default -j "$jobs"
  step "Tests under ASan + UBSan, in a Russian locale"
  cmake --preset asan
  cmake --build --preset asan -j "$jobs"
  LC_ALL=ru_RU.UTF-8 ctest --preset asan -j "$jobs"
}

fuzz() {
  step "Fuzzing"
  bash scripts/fuzz.sh "${SUTOMER_FUZZ_SECONDS:-20}"
}

windows() {
  step "Windows, under Wine"
  bash scripts/test-windows.sh
}

arm64() {
  step "ARM64 build under qemu"
  bash scripts/test-arm64.sh
}

package() {
  step "Debian package, with no locale set"
  local deb
  deb=$(without_locale bash scripts/package.sh | tail -n 1)
  without_locale bash scripts/check-package.sh "$deb"
}

started=$SECONDS
for name in "${steps[@]}"; do
  from=$SECONDS
  "$name"
  echo "== $name: $(((SECONDS - from) / 60)) min $(((SECONDS - from) % 60)) s"
done
echo "== all named steps passed in $(((SECONDS - started) / 60)) min $(((SECONDS - started) % 60)) s"
