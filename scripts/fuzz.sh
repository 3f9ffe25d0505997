#!/usr/bin/env bash
# Builds the fuzz targets with clang (ASan + UBSan) in build/fuzz and runs each
# for the given number of seconds (default 20). Fails on the first target that
# finds a crash, a hang, undefined behaviour or a broken check; the input that
# did it is kept in build/fuzz/artifacts/.
#   scripts/fuzz.sh [seconds]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh

seconds=${1:-20}
build=build/fuzz

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs" >/dev/null

mkdir -p "$build/artifacts"
for target in date_reader pasted_date number_reader increment_reader calculate calendar_rows; do
  # New inputs go to the build folder; the committed seeds are only read.
  mkdir -p "$build/corpus/$target"
  log="$build/$target.log"
  echo "fuzzing $target for ${seconds}s"
  if ! "$build/fuzz/${target}_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="$build/artifacts/$target-" -print_final_stats=1 \
      "$build/corpus/$target" "fuzz/corpus/$target" >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    fail "$target failed; log in $log"
  fi
  grep -E '^stat::(number_of_executed_units|new_units_added)' "$log" | sed 's/^/  /'
done
