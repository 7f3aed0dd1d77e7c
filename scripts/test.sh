#!/usr/bin/env bash
# Sets up the machine, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
preset="${1:-default}"
# GAME_WERROR=ON (set by CI) makes every compiler warning an error.
cmake --preset "$preset" -DGAME_WERROR="${GAME_WERROR:-OFF}" >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset" -j "$(nproc)"
