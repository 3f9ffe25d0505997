#!/usr/bin/env bash
# Builds the Debian package of the program and prints the path of the .deb
# as its last line. Installs what is missing first.
#   scripts/package.sh
# The package is made by CPack from the project's own install rules, the
# ones `cmake --install` and the ui_install test use, so what is tested is
# what is shipped (linux/package.cmake); it is compiled with Debian's
# hardening flags.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh
umask 022

need_packages package

build=build/package
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_CXX_FLAGS="$cxxflags" \
  -DCMAKE_EXE_LINKER_FLAGS="$ldflags" >&2
cmake --build "$build" -j "$jobs" >&2

rm -f "$build"/*.deb
(cd "$build" && cpack -G DEB) >&2
debs=("$build"/*.deb)
if [[ ${#debs[@]} -ne 1 || ! -f ${debs[0]} ]]; then
  fail "expected one .deb in $build, found: ${debs[*]}"
fi
realpath "${debs[0]}"
