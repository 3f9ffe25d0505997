#!/usr/bin/env bash
# Makes what ships for 64-bit Windows and prints the installer's path as its
# last line: builds what is missing (the Qt kit, scripts/windows-qt-kit.sh;
# the program, in build/mingw64), then lists
#   sutomer.exe                               the program alone, one file
#   sutomer-<version>-windows-x86_64.zip      the portable .zip
#   sutomer-<version>-setup.exe               the installer (NSIS, 64-bit)
# The installer is the one the test command installs and removes under Wine
# (tests/ui/wine_install_test.sh). None of them is signed: see the README.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh

need_packages windows
windows_qt_kit

cmake --preset mingw64 >&2
cmake --build --preset mingw64 -j "$jobs" --target sutomer_shipped >&2

shipped=build/mingw64/windows/shipped
installers=("$shipped"/sutomer-*-setup.exe)
[[ -f ${installers[0]} ]] || fail "no installer was made"
for file in "$shipped"/sutomer.exe "$shipped"/sutomer-*.zip; do
  printf '%s\t%s bytes\n' "$(realpath "$file")" "$(stat -c %s "$file")"
done
realpath "${installers[0]}"
