#!/usr/bin/env bash
# Takes a picture of the real window after a calculation, started on a
# virtual X server under a window manager (openbox), title bar included.
#   scripts/screenshot.sh [--dark] [--calendar | --breakdown] [--failure]
#                         [--date DDMMYYYY] [--increment DIGITS]
#                         [--scale FACTOR] [OUTPUT.png]
# --dark       a dark desktop: qt6ct's "darker" palette and openbox's dark
#              Onyx frame; the window keeps its light face, and the Russian
#              context menu of a date field, which follows the desktop, is
#              shown open
# --calendar   the calendar open under the first date field (F4)
# --breakdown  the difference's tooltip: the mouse over its result
# --failure    letters as the increment, so that the shift row shows its
#              message
# --date D     the first date typed as these eight digits (default 01012030,
#              01.01.2030): the month the calendar opens on
# --increment N  the increment typed, digits (default 10): 8 from a Friday
#              lands on a Saturday, whose term's line shows under the result
# --scale N    the toolkit's scale factor (QT_SCALE_FACTOR), e.g. 2 for 200 %
# OUTPUT.png   default docs/window.png (docs/window-dark.png with --dark,
#              docs/calendar.png, docs/breakdown.png)
# Builds with the default preset first; needs xvfb-run, openbox and, for
# --dark, qt6ct (scripts/install-deps.sh test installs them).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh

dark=
popup=
failure=
date=01012030
increment=10
scale=1
output=
while (($#)); do
  case $1 in
    --dark) dark=1; popup=menu ;;
    --calendar) popup=calendar ;;
    --breakdown) popup=breakdown ;;
    --failure) failure=1 ;;
    --date) date=$2; shift ;;
    --increment) increment=$2; shift ;;
    --scale) scale=$2; shift ;;
    *) output=$1 ;;
  esac
  shift
done
case $popup in
  calendar|breakdown) output=${output:-docs/$popup.png} ;;
  *) output=${output:-docs/window${dark:+-dark}.png} ;;
esac
build=build/default

if [[ -z ${SUTOMER_ON_VIRTUAL_DISPLAY:-} ]]; then
  cmake --preset default >/dev/null
  cmake --build --preset default --target sutomer grab_window x11_window -j "$jobs"
  mkdir -p "$(dirname "$output")"
  screen=$(awk -v s="$scale" 'BEGIN { printf "%dx%dx24", 1024 * s, 768 * s }')
  export SUTOMER_ON_VIRTUAL_DISPLAY=1
  exec xvfb-run -a -s "-screen 0 $screen" "$0" ${dark:+--dark} ${popup:+--$popup} \
    ${failure:+--failure} --date "$date" --increment "$increment" --scale "$scale" "$output"
fi

work=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true; rm -rf "$work"' EXIT
x11_window=$build/x11_window

# Settings and production calendar files of its own, not the caller's.
export QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
unset QT_QPA_PLATFORMTHEME
if [[ -n $dark ]]; then
  mkdir -p "$XDG_CONFIG_HOME/qt6ct" "$XDG_CONFIG_HOME/openbox"
  cat >"$XDG_CONFIG_HOME/qt6ct/qt6ct.conf" <<'CONF'
[Appearance]
color_scheme_path=/usr/share/qt6ct/colors/darker.conf
custom_palette=true
style=Fusion
[Fonts]
general="Sans Serif,10,-1,5,50,0,0,0,0,0"
fixed="Monospace,10,-1,5,50,0,0,0,0,0"
CONF
  cat >"$XDG_CONFIG_HOME/openbox/rc.xml" <<'CONF'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <theme><name>Onyx</name></theme>
</openbox_config>
CONF
  export QT_QPA_PLATFORMTHEME=qt6ct
fi

openbox --sm-disable >/dev/null 2>&1 &
pids+=("$!")
"$x11_window" wm

"$build/ui/sutomer" &
pid=$!
pids+=("$pid")
shown=$("$x11_window" wait "$pid") || {
  echo "screenshot.sh: the window did not show" >&2
  exit 1
}
window=${shown%% *}
sleep 1
# The date over the first one, the increment (or letters), then Enter.
[[ $date =~ ^[0-9]{8}$ ]] || fail "--date takes eight digits, DDMMYYYY"
[[ $increment =~ ^[0-9]{1,6}$ ]] || fail "--increment takes digits"
keys() { local i; for ((i = 0; i < ${#1}; i++)); do echo "${1:i:1}"; done; }
mapfile -t increment < <(keys "$increment")
if [[ -n $failure ]]; then increment=(a b c); fi
mapfile -t digits < <(keys "$date")
"$x11_window" keys "$window" Tab Tab "${digits[@]}" Tab Tab Tab "${increment[@]}" Return
# Let the last paint reach the server before the picture is taken.
sleep 1
read -r x y w h _ < <("$x11_window" frame "$window")
# A pop-up the picture takes in too, over the desktop where it reaches past
# the window.
case $popup in
  menu)
    # The start date field's context menu, opened from the keyboard at the
    # field's start, so that it leaves the captions and results in view.
    "$x11_window" keys "$window" Tab Tab Tab Tab Tab Home Menu ;;
  calendar)
    "$x11_window" keys "$window" Tab Tab Tab F4 ;;
  breakdown)
    # The mouse on the difference's result, until its tooltip shows.
    read -r px py < <(awk -v s="$scale" 'BEGIN { printf "%d %d\n", 300 * s, 60 * s }')
    "$x11_window" pointer "$window" "$px" "$py" ;;
esac
if [[ -n $popup ]]; then
  "$x11_window" popup "$pid" >/dev/null || {
    echo "screenshot.sh: the $popup did not show" >&2
    exit 1
  }
  # Where it stands once it has settled.
  sleep 1
  read -r mx my mw mh < <("$x11_window" popup "$pid")
  right=$((x + w > mx + mw ? x + w : mx + mw))
  bottom=$((y + h > my + mh ? y + h : my + mh))
  x=$((x < mx ? x : mx)) y=$((y < my ? y : my))
  w=$((right - x)) h=$((bottom - y))
fi
# The picture in the screen's own pixels, whatever the scale factor.
QT_SCALE_FACTOR=1 "$build/grab_window" 0 "$output" "$x" "$y" "$w" "$h"
"$x11_window" close "$window"
wait "$pid"
echo "saved $output"
