#!/usr/bin/env bash
# Sets up the machine, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
preset="${1:-default}"
# GAME_WERROR=ON (set by CI) makes every compiler warning an error;
# GAME_DEBUG_INFO=OFF compiles without debug information; GAME_CONTENT_FROM
# (a bin/ folder of another build of this tree) copies that build's asset
# archives and their generator instead of making them.
cmake --preset "$preset" -DGAME_WERROR="${GAME_WERROR:-OFF}" -DGAME_DEBUG_INFO="${GAME_DEBUG_INFO:-ON}" \
  -DGAME_CONTENT_FROM="${GAME_CONTENT_FROM:-}" >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset" -j "$(nproc)"
