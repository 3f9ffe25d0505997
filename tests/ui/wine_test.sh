# shellcheck shell=bash
# What the tests of the Windows program under Wine share; a test sources it
# first, with its own arguments still in place:
#   source "$(dirname "$0")/wine_test.sh"
# It skips the test (exit code 77) when Wine is missing, runs the test again
# under xvfb-run when there is no display, and gives wine, wineserver and
# fail.
# shellcheck disable=SC2034  # wine and wineserver are for the tests
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver

if [[ ! -x $wine ]]; then
  echo "SKIP: Wine (wine64) is not installed" >&2
  exit 77
fi
if [[ -z ${DISPLAY:-} ]]; then
  if ! command -v xvfb-run >/dev/null; then
    echo "SKIP: no display and xvfb-run is not installed" >&2
    exit 77
  fi
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

fail() { echo "FAIL: $*" >&2; exit 1; }
