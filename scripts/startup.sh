#!/usr/bin/env bash
# Measures the program's start-up against a bare Qt Widgets window with one
# label built in the same tree (bench/bare_window.cpp): the time from start to
# the window shown (mapped and painted on the screen) and the peak resident
# memory, on a private Xvfb server, the two programs started in turn. Prints
# two rows of the table that scripts/figures.sh prints (medians; ratio ours /
# bare; targets at most 1.15 for the time, 1.10 for the memory).
#   scripts/startup.sh [runs of each, default 31] [x11|wayland|wine]
# With wayland, the same natively on a headless Wayland compositor (sway,
# tools/headless_sway.sh), where a window is shown when its first frame is.
# With wine, the Windows program and a bare window built with the same Qt
# kit (build/mingw64, scripts/windows-qt-kit.sh), under Wine on Xvfb, with
# one Wine server running throughout, as on a desktop where Wine is in use.
# SUTOMER_BENCH_BUILD names another build folder (default build/bench).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh

runs=${1:-31}
display=${2:-x11}
[[ $display =~ ^(x11|wayland|wine)$ ]] || { echo "usage: $0 [runs] [x11|wayland|wine]" >&2; exit 2; }
if [[ $display == wine ]]; then
  build=build/mingw64
  windows_qt_kit
  cmake --preset mingw64 >/dev/null
  cmake --build "$build" -j "$jobs" --target sutomer bare_window sutomer_host_tools >/dev/null
  ours=("$wine" "$build/ui/sutomer.exe")
  bare=("$wine" "$build/bench/bare_window.exe")
  watcher=$build/host-tools/window_watch
else
  build=${SUTOMER_BENCH_BUILD:-build/bench}
  cmake --preset bench -B "$build" >/dev/null
  cmake --build "$build" -j "$jobs" --target sutomer bare_window window_watch wayland_watch >/dev/null
  ours=("$build/ui/sutomer")
  bare=("$build/bench/bare_window")
  watcher=$build/window_watch
fi

work=$(mktemp -d)
on=""
if [[ $display == wayland ]]; then
  source tools/headless_sway.sh
  trap 'stop_headless_sway; rm -rf "$work"' EXIT
  start_headless_sway
  export WAYLAND_DISPLAY=$sway_wayland_display XDG_SESSION_TYPE=wayland XDG_RUNTIME_DIR="$work/runtime"
  unset DISPLAY QT_QPA_PLATFORM
  mkdir -m 700 "$work/runtime"
  watcher=$build/wayland_watch
  on=" on Wayland"
else
  trap 'stop_wine; kill "$xvfb_pid" 2>/dev/null || true; rm -rf "$work"' EXIT
  start_xvfb "$work"
  export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime"
  unset WAYLAND_DISPLAY
  mkdir -m 700 "$work/runtime"
  if [[ $display == wine ]]; then
    # One Wine server throughout, as on a desktop where Wine is in use.
    start_wine "$PWD/$build/wine-prefix"
    on=" under Wine"
  fi
fi

# watch FILE PROGRAM [ARGUMENTS...]: one start, its figures added to FILE.
watch() {
  local line file=$1
  shift
  line=$("$watcher" "$@" 2>>"$work/programs.log") || {
    tail -n 20 "$work/programs.log" >&2
    echo "startup: watching $* failed" >&2
    exit 1
  }
  [[ ${line##* } == 0 ]] || { echo "startup: $* ended with exit code ${line##* }" >&2; exit 1; }
  echo "$line" >>"$file"
}

# The program's production calendar files: none, whatever the caller has.
# On X11 it also starts with twenty years of files (2028..2047, each year's
# holidays as the published files list them), to show what reading them
# costs at the start.
export XDG_DATA_HOME=$work/data
files=""
if [[ $display == x11 ]]; then
  files=$work/files
  mkdir -p "$files/sutomer/production-calendars"
  for year in $(seq 2028 2047); do
    {
      echo "<calendar year=\"$year\" lang=\"ru\" country=\"ru\">"
      echo "  <days>"
      for day in 01.01 01.02 01.03 01.04 01.05 01.06 01.07 01.08 02.23 03.08 05.01 05.09 06.12 11.04; do
        echo "    <day d=\"$day\" t=\"1\"/>"
      done
      echo "  </days>"
      echo "</calendar>"
    } >"$files/sutomer/production-calendars/$year.xml"
  done
fi

# One start of each to warm the caches, then turn and turn about.
watch /dev/null "${ours[@]}"
watch /dev/null "${bare[@]}"
for _ in $(seq "$runs"); do
  watch "$work/ours" "${ours[@]}"
  watch "$work/bare" "${bare[@]}"
  [[ -z $files ]] || XDG_DATA_HOME=$files watch "$work/files-ours" "${ours[@]}"
done

# median FILE COLUMN
median() { awk -v c="$2" '{print $c}' "$1" | sort -g | awk '{v[NR]=$1} END {print (NR%2) ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2}'; }

row() {  # figure ours bare unit scale target
  awk -v f="$1" -v o="$2" -v b="$3" -v u="$4" -v s="$5" -v t="$6" 'BEGIN {
    r = o / b
    printf "| %s | %.1f %s | %.1f %s | %.2f | ≤ %.2f | %s |\n", f, o / s, u, b / s, u, r, t, (r <= t) ? "pass" : "FAIL"
  }'
}
row "start-up to window shown$on / bare Qt window" "$(median "$work/ours" 2)" "$(median "$work/bare" 2)" ms 1 1.15
row "peak memory$on / bare Qt window" "$(median "$work/ours" 3)" "$(median "$work/bare" 3)" MiB 1024 1.10
if [[ -n $files ]]; then
  awk -v o="$(median "$work/files-ours" 2)" -v b="$(median "$work/ours" 2)" 'BEGIN {
    printf "| start-up with 20 calendar files / with none | %.1f ms | %.1f ms | %.2f | — | shown |\n", o, b, o / b
  }'
fi
