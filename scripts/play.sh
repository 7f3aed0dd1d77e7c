#!/usr/bin/env bash
# Sets up the machine, builds the game and its content, and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default --target game content_archives floor_files
cd build/bin
exec ./game "$@"
