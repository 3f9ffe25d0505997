#!/usr/bin/env bash
# Proves the Debian package on a fresh, minimal Debian 12 system: a
# debootstrap chroot with nothing but the essential packages and apt.
#   1. apt-get install ./sutomer_*.deb pulls in everything the program needs,
#      without recommended packages;
#   2. sutomer, found on PATH, shows its window on an X server and natively on
#      Wayland, closes when asked, and ends with exit code 0 (the smoke tests,
#      run on the chroot's program);
#   3. apt-get purge sutomer removes every file the package installed and
#      leaves nothing else behind; autoremove then takes the dependencies away.
#   scripts/package-install-test.sh [PATH/TO/sutomer_VERSION_ARCH.deb]
# Without a path it builds the package with scripts/package.sh. Needs root,
# the Debian mirror that apt uses here, and a few minutes; it is not part of
# scripts/test.sh for that reason. The smoke tests' tools come from the
# default build (cmake --preset default).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh
umask 022

if [[ $# -ge 1 ]]; then
  deb=$(realpath "$1")
else
  deb=$(bash scripts/package.sh | tail -n 1)
fi
need_packages test >/dev/null
cmake --preset default >/dev/null
cmake --build --preset default -j "$jobs" --target x11_window >/dev/null
tools=build/default

# The mirror and suites apt uses on this machine.
mirror=$(debian_mirror bookworm)
[[ -n $mirror ]] || { echo "no bookworm mirror in apt's sources" >&2; exit 1; }

work=$(mktemp -d /var/tmp/sutomer-chroot.XXXXXX)
root=$work/root
mounted=()
cleanup() {
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount "${mounted[i]}" 2>/dev/null || true; done
  # Nothing may be mounted below the chroot while it is removed.
  if ! grep -q " $root/" /proc/mounts; then rm -rf --one-file-system "$work"; fi
}
trap cleanup EXIT
bind() { mkdir -p "$root$1"; mount --bind "$1" "$root$1"; mounted+=("$root$1"); }
in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
            DEBIAN_FRONTEND=noninteractive "$@"; }

step "A minimal Debian 12 in $root (debootstrap, minbase)"
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$work/debootstrap.log" 2>&1 ||
  { tail -20 "$work/debootstrap.log" >&2; exit 1; }
# The same sources as this machine's apt, updates and security included.
if compgen -G '/etc/apt/sources.list.d/*.sources' >/dev/null; then
  cp /etc/apt/sources.list.d/*.sources "$root/etc/apt/sources.list.d/"
  rm -f "$root/etc/apt/sources.list"
fi
mount -t proc proc "$root/proc"; mounted+=("$root/proc")
bind /dev/pts
in_root apt-get update -q >/dev/null

# Every file of the system, but the kernel's and the package manager's own
# records, logs and caches.
snapshot() {
  (cd "$root" && find . -xdev \( -path ./proc -o -path ./tmp -o -path ./var/lib/apt \
     -o -path ./var/lib/dpkg -o -path ./var/cache -o -path ./var/log -o -path ./root \) -prune \
     -o -print | LC_ALL=C sort) >"$1"
}
snapshot "$work/clean"

step "apt-get install ./$(basename "$deb")"
cp "$deb" "$root/tmp/"
in_root apt-get install -y -q --no-install-recommends "/tmp/$(basename "$deb")" >"$work/install.log"
awk '/^The following NEW/ {on = 1; print; next} on && !/^  / {on = 0} on' "$work/install.log"
grep -E '^(Need to get|After this operation)' "$work/install.log"
in_root dpkg-query -L sutomer | LC_ALL=C sort >"$work/files"
snapshot "$work/installed"
echo "sutomer on PATH: $(in_root sh -c 'command -v sutomer')"

step "sutomer starts from PATH (X11 and Wayland)"
# The chroot shares the machine's /tmp, where the X server and the Wayland
# compositor of the smoke tests put their sockets.
bind /tmp
cat >"$work/sutomer" <<SCRIPT
#!/bin/sh
exec chroot "$root" /usr/bin/env -i PATH=/usr/bin:/bin HOME=/root \\
  DISPLAY="\${DISPLAY:-}" XAUTHORITY="\${XAUTHORITY:-}" WAYLAND_DISPLAY="\${WAYLAND_DISPLAY:-}" \\
  XDG_RUNTIME_DIR="\${XDG_RUNTIME_DIR:-}" XDG_SESSION_TYPE="\${XDG_SESSION_TYPE:-}" \\
  QT_QPA_PLATFORM="\${QT_QPA_PLATFORM:-}" sutomer
SCRIPT
chmod +x "$work/sutomer"
unset DISPLAY WAYLAND_DISPLAY
# The program's id is the name of the desktop entry the package installs,
# and its title that entry's Russian name.
app_id=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | sed -n 's|.*/applications/\(.*\)\.desktop$|\1|p')
title=$(sed -n 's/^Name\[ru\]=//p' "$root/usr/share/applications/$app_id.desktop")
bash tests/ui/smoke_test.sh "$work/sutomer" "$tools/x11_window" "$title"
bash tests/ui/wayland_smoke_test.sh "$work/sutomer" "$app_id" "$title"
umount "$root/tmp"; unset 'mounted[-1]'

step "apt-get purge sutomer"
in_root apt-get purge -y -q sutomer >/dev/null
snapshot "$work/purged"
left=$(while read -r file; do
         if [[ -e $root$file && ! -d $root$file ]]; then echo "$file"; fi
       done <"$work/files")
if [[ -n $left ]]; then
  echo "FAIL: purge left files of the package:" >&2; echo "$left" >&2; exit 1
fi
# After the purge the system is as it was with the dependencies installed,
# less the package's files and its own folders.
extra=$(comm -13 "$work/installed" "$work/purged")
gone=$(comm -23 "$work/installed" "$work/purged" | sed 's|^\.||' | grep -vxFf "$work/files" || true)
if [[ -n $extra || -n $gone ]]; then
  echo "FAIL: purge changed more than the package's files:" >&2
  echo "$extra" "$gone" >&2
  exit 1
fi
echo "every file of the package is gone ($(grep -c . "$work/files") paths), and nothing else changed"

step "apt-get autoremove --purge"
in_root apt-get autoremove --purge -y -q >/dev/null
snapshot "$work/autoremoved"
if ! diff "$work/clean" "$work/autoremoved" >"$work/left"; then
  echo "left by the dependencies' own maintainer scripts, outside the package:"
  cat "$work/left"
else
  echo "the system is as debootstrap left it"
fi
echo "PASS"
