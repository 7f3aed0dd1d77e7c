#!/usr/bin/env bash
# Sets up the machine, builds the game, its content and what an install
# adds (the desktop icons), and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default --target game content_archives floor_files desktop_icons
cd build/bin
exec ./game "$@"
