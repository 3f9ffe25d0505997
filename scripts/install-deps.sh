#!/usr/bin/env bash
# Installs the Debian 12 packages the project needs, only those missing.
#   install-deps.sh run      what building and starting the window needs
#   install-deps.sh package  that plus what making the Debian package needs
#   install-deps.sh windows-kit  what building Qt for Windows from source needs
#   install-deps.sh windows  that plus what building the Windows program, its
#                            tests and its installer needs
#   install-deps.sh test     all of these plus what every test, fuzzer and
#                            cross build needs
set -euo pipefail

run_packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  qt6-svg-dev qt6-wayland
  fonts-dejavu-core xvfb xauth
  fonts-liberation2 qt6-translations-l10n
)
package_packages=(
  "${run_packages[@]}"
  dpkg-dev file
)
# Debian's Qt source is unpacked by dpkg-source (dpkg-dev) and built by
# MinGW-w64 with the Linux Qt's own code generators (qt6-base-dev-tools).
windows_kit_packages=(
  cmake ninja-build dpkg-dev
  qt6-base-dev qt6-base-dev-tools
  g++-mingw-w64-x86-64-posix
)
# The Windows build runs tools built for this machine (tools/host), and
# builds Debian's GoogleTest sources for Windows.
windows_packages=(
  "${windows_kit_packages[@]}"
  qt6-svg-dev libx11-dev googletest nsis
)
test_packages=(
  "${package_packages[@]}"
  "${windows_packages[@]}"
  lintian shellcheck
  googletest libgtest-dev libbenchmark-dev
  clang libclang-rt-14-dev
  locales
  desktop-file-utils libx11-dev
  openbox qt6ct
  appstream appstream-compose pngcheck librsvg2-bin man-db
  sway jq
  at-spi2-core dbus python3-pyatspi
  g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix wine64 fonts-wine
  g++-aarch64-linux-gnu qemu-user
)

case "${1:-}" in
  run) wanted=("${run_packages[@]}") ;;
  package) wanted=("${package_packages[@]}") ;;
  windows-kit) wanted=("${windows_kit_packages[@]}") ;;
  windows) wanted=("${windows_packages[@]}") ;;
  test) wanted=("${test_packages[@]}") ;;
  *) echo "usage: $0 run|package|windows-kit|windows|test" >&2; exit 2 ;;
esac

missing=()
for package in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  # Wait for another package manager that holds the lock (an unattended
  # upgrade on a fresh machine) rather than fail at once.
  apt-get -o DPkg::Lock::Timeout=600 update -q
  apt-get -o DPkg::Lock::Timeout=600 install -y -q --no-install-recommends "${missing[@]}"
fi

# Tests read the regional settings of a Russian and an English locale.
if [[ $1 == test ]]; then
  for name in ru_RU.UTF-8 en_US.UTF-8; do
    if ! locale -a 2>/dev/null | grep -qix "${name/UTF-8/utf8}"; then
      sed -i "s/^# *\(${name} UTF-8\)/\1/" /etc/locale.gen
      grep -q "^${name} UTF-8" /etc/locale.gen || echo "${name} UTF-8" >> /etc/locale.gen
      need_locale_gen=1
    fi
  done
  if [[ -n ${need_locale_gen:-} ]]; then locale-gen; fi
fi
