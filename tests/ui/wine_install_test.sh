#!/usr/bin/env bash
# The Windows installer under Wine, in a new prefix of its own, silently:
#   1. installed (/S): the program in Program Files\TITLE, the Start-menu
#      shortcut TITLE, and the installed-programs entry with its name,
#      version, publisher and icon;
#   2. the installed program, started from its Cyrillic path, shows its
#      window titled TITLE and ends with exit code 0 when closed;
#   3. installed again over itself: still one program, one shortcut, one
#      entry;
#   4. removed with its uninstaller (/S): no file, shortcut or registry key
#      of it is left.
# Usage: wine_install_test.sh PATH/TO/installer.exe APP_ID PATH/TO/x11_window
#          TITLE PUBLISHER
# where APP_ID is the program's id, its key in the list of installed
# programs, and TITLE and PUBLISHER are its name and its publisher's.
# Without a display it runs itself again under xvfb-run. Exit code 77 (the
# test is skipped) when Wine or xvfb-run is missing.
set -euo pipefail

installer=$1
app_id=$2
x11_window=$3
name=$4
publisher=$5
# shellcheck source=wine_test.sh
source "$(dirname "$0")/wine_test.sh"

# Wine stores Windows file names in the Unix file system in the locale's
# encoding: UTF-8 here, whatever the caller's, so that the Cyrillic folder
# and shortcut keep their names (with no locale they would not).
export LC_ALL=C.UTF-8
WINEPREFIX=$(mktemp -d)
export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
trap '"$wineserver" -k 2>/dev/null || true; rm -rf "$WINEPREFIX"' EXIT
"$wine" wineboot --init </dev/null >/dev/null 2>&1
"$wineserver" -w

program_dir="$WINEPREFIX/drive_c/Program Files/$name"
shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/$name.lnk"
key="HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$app_id"

# The entry's values as UTF-8 text, or nothing when the key is missing. reg
# exports UTF-16, which is converted here, whatever the caller's locale.
entry() {
  rm -f "$WINEPREFIX/drive_c/entry.reg"
  "$wine" reg export "$key" 'C:\entry.reg' /y >/dev/null 2>&1 || return 0
  iconv -f UTF-16 -t UTF-8 "$WINEPREFIX/drive_c/entry.reg" | tr -d '\r'
}

install() {
  "$wine" "$installer" /S >/dev/null 2>&1 || fail "the installer ended with an error"
  "$wineserver" -w
  [[ -f $program_dir/sutomer.exe ]] || fail "no sutomer.exe in Program Files\\$name"
  [[ -f $program_dir/uninstall.exe ]] || fail "no uninstaller in Program Files\\$name"
  [[ -f $shortcut ]] || fail "no Start-menu shortcut $name.lnk"
  local values
  values=$(entry)
  for expected in "\"DisplayName\"=\"$name\"" '"DisplayVersion"="@VERSION@"' \
                  "\"Publisher\"=\"$publisher\"" "\"DisplayIcon\"=\"C:\\\\Program Files\\\\$name\\\\sutomer.exe,0\""; do
    expected=${expected/@VERSION@/$version}
    grep -qxF "$expected" <<<"$values" || fail "the installed-programs entry lacks $expected; it holds:
$values"
  done
}

# The version is in the installer's name: sutomer-<version>-setup.exe.
version=$(basename "$installer")
version=${version#sutomer-}
version=${version%-setup.exe}

install
echo "installed: the program, the shortcut and the entry «$name» $version"

# Started from its installed, Cyrillic path.
"$wine" "$program_dir/sutomer.exe" &
pid=$!
shown=$("$x11_window" wait "$pid" 60) || fail "the installed program shows no window"
[[ ${shown#* } == "$name" ]] || fail "the installed program's window is titled \"${shown#* }\""
"$x11_window" close "${shown%% *}"
status=0
wait "$pid" || status=$?
(( status == 0 )) || fail "the installed program ended with exit code $status"
echo "the installed program showed its window and ended with exit code 0"

install
count=$(find "$WINEPREFIX/drive_c" -iname 'sutomer.exe' | wc -l)
(( count == 1 )) || fail "$count copies of sutomer.exe after installing again"
echo "installed again over itself: one program, one shortcut, one entry"

"$wine" "$program_dir/uninstall.exe" /S >/dev/null 2>&1 || fail "the uninstaller ended with an error"
"$wineserver" -w
[[ ! -e $program_dir ]] || fail "Program Files\\$name is left: $(ls -A "$program_dir")"
[[ ! -e $shortcut ]] || fail "the Start-menu shortcut is left"
[[ -z $(entry) ]] || fail "the installed-programs entry is left"
left=$(find "$WINEPREFIX/drive_c" -iname '*sutomer*' -o -name "$name*")
[[ -z $left ]] || fail "left after uninstalling: $left"
echo "uninstalled: nothing of it is left"
echo "PASS"
