# shellcheck shell=bash
# What the project's scripts share. A script sources it from the repository
# root, after its own `set -euo pipefail` and `cd "$(dirname "$0")/.."`:
#   source scripts/lib.sh

# Build and test jobs: one per core.
# shellcheck disable=SC2034  # used by the scripts that source this file
jobs=$(nproc)

# step TEXT: a heading in the output, between the parts of a long run.
step() { printf '\n== %s\n' "$*"; }

# fail TEXT: the script's name and TEXT on stderr, and exit 1.
fail() { echo "$(basename "$0"): $*" >&2; exit 1; }

# need_packages SET: installs the Debian packages of SET (run, package,
# windows-kit, windows, test: scripts/install-deps.sh) that are missing.
# Once a run has installed the test set, which holds every other, the
# scripts it calls skip this step.
need_packages() {
  if [[ ${SUTOMER_PACKAGES_READY:-} != test ]]; then
    bash scripts/install-deps.sh "$1" >&2
    if [[ $1 == test ]]; then export SUTOMER_PACKAGES_READY=test; fi
  fi
}

# without_locale COMMAND...: runs a command with none of the caller's locale
# variables. Tests that need a locale set it themselves.
without_locale() {
  local names
  mapfile -t names < <(compgen -e | grep '^LC_' || true)
  (unset LANG LANGUAGE "${names[@]}"; "$@")
}

# start_xvfb FOLDER: starts a private Xvfb server (1024x768, 24 bits), sets
# DISPLAY to it and xvfb_pid to its process; its log goes to FOLDER. The
# caller stops it. -noreset: the server would otherwise restart, refusing
# connections for a moment, each time the last program closes.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$1/display" \
    2>"$1/xvfb.log" &
  # shellcheck disable=SC2034  # the caller stops it
  xvfb_pid=$!
  local _
  for _ in $(seq 100); do
    [[ -s $1/display ]] && break
    sleep 0.1
  done
  [[ -s $1/display ]] || { cat "$1/xvfb.log" >&2; fail "Xvfb did not start"; }
  DISPLAY=":$(cat "$1/display")"
  export DISPLAY
}

# start_wine FOLDER: a Wine prefix in FOLDER with one Wine server running
# until stop_wine: without it every Windows program would start and stop a
# server of its own. The prefix is made before any test, with nothing of
# the caller's output inherited, so that the services Wine starts stay with
# the server and hold no test's output open.
wine=/usr/lib/wine/wine64  # itself, not the "wine" wrapper, which wants 32-bit Wine too
start_wine() {
  export WINEPREFIX=$1 WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml="  # no offer to install .NET or a browser engine
  mkdir -p "$WINEPREFIX"
  /usr/lib/wine/wineserver -p
  "$wine" wineboot --init </dev/null >/dev/null 2>&1
}
stop_wine() { if [[ -n ${WINEPREFIX:-} ]]; then /usr/lib/wine/wineserver -k 2>/dev/null || true; fi; }

# windows_qt_kit: builds the Qt kit for Windows unless it is built already,
# and exports its folder as SUTOMER_QT_WINDOWS for the mingw64 preset.
windows_qt_kit() {
  SUTOMER_QT_WINDOWS=$(bash scripts/windows-qt-kit.sh | tail -n 1)
  export SUTOMER_QT_WINDOWS
}

# debian_mirror SUITE: the address of the Debian mirror that apt on this
# machine uses for SUITE (bookworm, bookworm-updates, bookworm-security), or
# nothing when apt has no source for it.
debian_mirror() {
  # shellcheck disable=SC2016  # apt's own $(...) fields, not the shell's
  apt-get indextargets --format '$(REPO_URI) $(CODENAME) $(IDENTIFIER)' |
    awk -v suite="$1" '$2 == suite && $3 == "Packages" {print $1; exit}'
}
