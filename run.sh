#!/usr/bin/env bash
# Sets up what the game needs that is missing, builds the game alone and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
# Configured once; after that the build itself notices an edited CMakeLists.txt and reconfigures.
[[ -f build/play/Makefile ]] || cmake --preset play >/dev/null
# Only the steps that did work are shown, so a run with nothing changed starts the game quietly.
cmake --build --preset play -j "$(nproc)" |
  { grep -v -E '^\[ *[0-9]+%\] (Built target |Automatic MOC and UIC for target )' || true; }
exec build/play/app/zunoria "$@"
