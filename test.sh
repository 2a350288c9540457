#!/usr/bin/env bash
# Sets up everything that is missing, builds the game and runs the whole test suite headless.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh --test
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
export QT_QPA_PLATFORM=offscreen
ctest --preset release -j "$(nproc)"
