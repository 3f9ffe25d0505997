#!/usr/bin/env bash
# Builds the core's benchmarks with the bench preset in build/bench (-O2 with
# debug info, RelWithDebInfo, as the tests are built; the program itself is
# built Release, -O3) and runs them briefly. Google Benchmark's report goes to
# stderr; the figures come out on stdout as rows of the table that
# scripts/figures.sh prints. Arguments go to the benchmark program, e.g.
#   scripts/bench.sh --benchmark_filter=read_number
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh

build=build/bench
cmake --preset bench >/dev/null
cmake --build --preset bench -j "$jobs" --target core_bench >/dev/null

# The median of five short runs of each: the machine is shared.
"$build/bench/core_bench" --benchmark_min_time=0.1 --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true "$@"
