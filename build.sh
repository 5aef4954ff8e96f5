#!/usr/bin/env bash
# Builds the program folder and the tools. usage: ./build.sh [release|sanitize]
set -euo pipefail
cd "$(dirname "$0")"
preset=${1:-release}
cmake --preset "$preset" --log-level=WARNING
cmake --build --preset "$preset"
