#!/usr/bin/env bash
# Runs a test program again and again, optionally beside busy processor loops, and counts the runs that fail.
# usage: scripts/repeat.sh RUNS BUSY_LOOPS PROGRAM [its options]
#   e.g. scripts/repeat.sh 30 8 build/tests/shell/end_to_end/end_to_end_tests --gtest_filter='EndToEnd*'
set -uo pipefail
runs=$1 busy=$2 program=$3
shift 3

loops=()
trap '((${#loops[@]})) && kill "${loops[@]}"' EXIT
for _ in $(seq "$busy"); do
  (while :; do :; done) &
  loops+=($!)
done

log=$(mktemp)
failed=0
for run in $(seq "$runs"); do
  if ! "$program" "$@" >"$log" 2>&1; then
    failed=$((failed + 1))
    echo "run $run failed:"
    grep -E 'Failure|exception|FAILED  \]' "$log" | head -5
  fi
done
rm -f "$log"
echo "$runs runs, $failed failed, $busy busy loops beside, load average $(cut -d' ' -f1-3 /proc/loadavg)"
((failed == 0))
