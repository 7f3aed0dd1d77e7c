#!/usr/bin/env bash
# Runs the built game under valgrind's memcheck over a few drawing scenes
# (a battle with a spell under the screen glow, a dungeon floor, the town,
# the title), at the vector level the processor gives valgrind (AVX2 at
# most; VALGRIND_LEVELS="default 0" adds the plain C++ loops, which take
# about three times as long), and fails when a branch or an address
# depends on an uninitialised value, or on an invalid read or write (leaks
# are the sanitizer build's: scripts/test.sh asan).
# Usage: scripts/valgrind_draw.sh [FRAMES]   (30 frames a scene by default)
#
# Cost: about 75 s of one core at 30 frames (the title 30 s, the battle 20 s,
# the floor 15 s, the town 10 s, of each some 7 s the start-up's archive
# check), about 300 s with the plain loops too; not run by CI.
#
# Exit status: 0 when valgrind found nothing, 1 when it did (its report is
# printed), 2 when valgrind or the built game (build/bin/game, or
# $GAME_BUILD_DIR/bin/game) is missing.
#
# The game runs from a folder of its own under the build folder (a hard link
# to the program, links to its archives and floor files), so its saves and
# explored maps never touch build/bin.
set -euo pipefail
cd "$(dirname "$0")/.."
frames="${1:-30}"
build="${GAME_BUILD_DIR:-$PWD/build}"
command -v valgrind >/dev/null || { echo "valgrind is needed (apt-get install valgrind)"; exit 2; }
[ -x "$build/bin/game" ] || { echo "no built game in $build/bin (cmake --build --preset default)"; exit 2; }

run="$build/valgrind-draw"
rm -rf "$run"
mkdir -p "$run/data"
ln "$build/bin/game" "$run/game" 2>/dev/null || cp "$build/bin/game" "$run/game"
for archive in "$build"/bin/*.DXA; do ln -s "$archive" "$run/"; done
for file in "$build"/bin/data/*; do ln -s "$file" "$run/data/"; done
printf '1 1 Z\n' > "$run/keys.txt"  # the title: past the splash to the menu

scenes=(
  "--start battle:292 --party 1,2,3,4:50 --cast 507"
  "--start floor:3"
  "--start town"
  "--keys $run/keys.txt"
)
found=0
for level in ${VALGRIND_LEVELS:-default}; do
  for scene in "${scenes[@]}"; do
    log="$run/valgrind.log" said="$run/game.log"
    # shellcheck disable=SC2086
    if ! (cd "$run" && if [ "$level" = default ]; then unset PLATFORM_SIMD; else export PLATFORM_SIMD=$level; fi &&
          SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy valgrind -q --error-exitcode=9 --leak-check=no --log-file="$log" \
            ./game --headless --frames "$frames" --seed 1 $scene >"$said" 2>&1); then
      echo "valgrind (vector level $level): $scene"
      cat "$log" "$said"
      found=1
    fi
  done
done
rm -rf "$run"
exit "$found"
