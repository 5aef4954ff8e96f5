#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all tests. usage: ./test.sh [release|sanitize] [ctest options]
set -euo pipefail
cd "$(dirname "$0")"
preset=release
case ${1:-} in release | sanitize) preset=$1 && shift ;; esac
source scripts/packages.sh
install_missing "${PROGRAM_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
cmake --preset "$preset" --log-level=WARNING -DSOLLIMARK_TESTS=ON
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)" "$@"
