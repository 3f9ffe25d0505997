#!/usr/bin/env bash
# Prints every speed figure in one Markdown table: the core's operations
# beside their library counterparts and the Calculate command
# (scripts/bench.sh), the start-up beside a bare Qt window on X11, on Wayland
# and, for the Windows program, under Wine (scripts/startup.sh). Ratios are
# ours / counterpart; a figure passes when it meets its target. Details of
# the runs go to build/bench/figures.log.
#   scripts/figures.sh
set -euo pipefail
cd "$(dirname "$0")/.."

mkdir -p build/bench
log=build/bench/figures.log
: >"$log"

rows=$(bash scripts/bench.sh 2>>"$log")
rows+=$'\n'$(bash scripts/startup.sh 2>>"$log")
rows+=$'\n'$(bash scripts/startup.sh 31 wayland 2>>"$log")
rows+=$'\n'$(bash scripts/startup.sh 15 wine 2>>"$log")

echo "| Figure | Ours | Counterpart | Ratio | Target | Result |"
echo "|---|---|---|---|---|---|"
echo "$rows"
echo
echo "$(grep -c '| pass |$' <<<"$rows") of $(grep -cE '\| (pass|FAIL) \|$' <<<"$rows") targets met" \
  "($(nproc) cores, $(date -u +%Y-%m-%d))"
