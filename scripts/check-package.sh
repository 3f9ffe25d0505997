#!/usr/bin/env bash
# Checks the Debian package that scripts/package.sh built: lintian finds
# nothing in it (errors, warnings, nor informational or pedantic tags), it
# holds exactly the files a desktop and Debian need, and it depends on what
# the program loads at run time besides the libraries it links.
#   scripts/check-package.sh PATH/TO/sutomer_VERSION_ARCH.deb
set -euo pipefail
deb=$(realpath "$1")
cd "$(dirname "$0")/.."
source scripts/lib.sh

[[ -f $deb ]] || fail "no such file: $deb"

# The files the build installs under /usr, as its build folder lists them.
list=$(dirname "$deb")/linux/installed-files.txt
[[ -f $list ]] || fail "no list of installed files beside the package: $list"
mapfile -t expected < <(sed 's|^|./usr/|' "$list")

# Files only, in C order, so that the comparison does not depend on the
# caller's locale.
actual=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | LC_ALL=C sort)
wanted=$(printf '%s\n' "${expected[@]}" | LC_ALL=C sort)
if [[ $actual != "$wanted" ]]; then
  diff <(echo "$wanted") <(echo "$actual") >&2 || true
  fail "the package holds other files than expected (< expected, > found)"
fi
echo "contents: the program, desktop entry, metainfo, ${#expected[@]} files in all"

depends=$(dpkg-deb --field "$deb" Depends)
for package in libqt6widgets6 libqt6gui6 libqt6core6 libc6 fonts-liberation2 \
               qt6-translations-l10n qt6-wayland; do
  [[ ",$depends," =~ [,\ ]${package}[\ ,\(] ]] || fail "Depends lacks $package: $depends"
done
echo "depends: $depends"

# Lintian says it should not run as root; where the checks run as root it
# still checks everything.
lintian --display-info --pedantic --display-experimental --info \
  --fail-on error,warning,info,pedantic \
  "$deb" 2> >(grep -v 'running with root privileges is not recommended' >&2)
echo "lintian: no tags"
