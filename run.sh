#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
install_missing "${PROGRAM_PACKAGES[@]}"
./build.sh
exec build/Sollimark/Sollimark
