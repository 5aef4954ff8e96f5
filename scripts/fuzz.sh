#!/usr/bin/env bash
# Fuzzes the opening and grading of workbooks on all cores. usage: scripts/fuzz.sh [SECONDS]
# It stops at the first finding and leaves its input in build-fuzz/; the corpus there grows from run to run.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
install_missing "${PROGRAM_PACKAGES[@]}" clang libclang-rt-14-dev python3-xlrd
./build.sh release
./build.sh fuzz
mkdir -p build-fuzz/corpus build-fuzz/tmp
/usr/bin/python3 tools/fuzz_workbook/make_seeds.py build-fuzz/corpus build/Sollimark ../shared/workbooks
cd build-fuzz
# With this many counters, the entropic schedule takes nearly half of the time.
TMPDIR=$PWD/tmp exec tools/fuzz_workbook corpus -fork="$(nproc)" -max_total_time="${1:-1200}" -max_len=400000 \
  -entropic=0 -timeout=20 -malloc_limit_mb=200 -rss_limit_mb=2048 -ignore_timeouts=0 -ignore_ooms=0
