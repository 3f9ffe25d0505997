# Shell functions for the real window on an X server, sourced by
# tests/ui/smoke_test.sh and scripts/screenshot.sh. Needs xdotool.

# wait_for_window TITLE PID
# Prints the id of the first visible window titled exactly TITLE. Fails when
# the process PID ends first, or when no such window shows within about a
# minute (a slow start on a loaded machine).
wait_for_window() {
  local title=$1 pid=$2 window
  for _ in $(seq 300); do
    if ! kill -0 "$pid" 2>/dev/null; then
      echo "the program ended before showing its window" >&2
      return 1
    fi
    window=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n 1 || true)
    if [[ -n $window ]]; then
      echo "$window"
      return 0
    fi
    sleep 0.2
  done
  echo "no visible window titled $title" >&2
  return 1
}
