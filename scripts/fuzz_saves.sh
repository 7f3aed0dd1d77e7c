#!/usr/bin/env bash
# Builds and runs the save-slot loader fuzz target with clang's libFuzzer.
# Usage: scripts/fuzz_saves.sh [seconds] [extra libFuzzer args]
#        scripts/fuzz_saves.sh --build-only   (builds the target, runs nothing)
#
# Exit status: 0 when the run ended without a finding, 2 when the target
# could not be built, anything else is a finding of libFuzzer (a crash, a
# value out of range, a timeout or running out of memory).
#
# The game's sources are compiled here with clang (which has no Shift-JIS
# execution character set, so the texts stay UTF-8; the loader never looks
# at them), with AddressSanitizer, UndefinedBehaviorSanitizer and fuzzer
# coverage, into build-fuzz-saves/.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
build_only=0
if [ "${1:-}" = "--build-only" ]; then
  build_only=1
  shift
fi
seconds="${1:-60}"
shift || true

command -v clang++ >/dev/null || { echo "clang++ is needed (apt-get install clang)"; exit 2; }

out="${FUZZ_SAVES_DIR:-$root/build-fuzz-saves}"
mkdir -p "$out/obj" "$out/corpus"
key="$(sed -n 's/.*ARCHIVE_KEY_STRING "\([^"]*\)".*/\1/p' CMakeLists.txt | head -1)"
pkgs="sdl2 pixman-1 libpng zlib vorbisfile vorbis ogg vorbisenc freetype2 fontconfig"
# The game's own warnings; GAME_WERROR=ON (set by CI) makes them errors.
warnings="-Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers"
if [ "${GAME_WERROR:-OFF}" = ON ]; then warnings="$warnings -Werror"; fi
cflags="-std=c++20 -O2 -g -fno-omit-frame-pointer -fsanitize=address,undefined \
  -I$root $(pkg-config --cflags $pkgs) -DARCHIVE_KEY_STRING=\"$key\" $warnings"
# Only the loader's own sources carry the fuzzer's coverage: the rest of the
# game is still checked by the sanitizers but adds no counters to scan.
covered="app/save_ app/character_file.cpp app/explored_map.cpp app/big_endian.cpp party/party.cpp"
covflags="-fsanitize=fuzzer-no-link"
if [ "$build_only" = 1 ]; then
  # Only whether clang builds the target: unoptimised, without the
  # sanitizers, into objects of their own (an eighth of the compile time).
  out="$out/build-only"
  mkdir -p "$out/obj" "$out/corpus"
  cflags="-std=c++20 -O0 -I$root $(pkg-config --cflags $pkgs) -DARCHIVE_KEY_STRING=\"$key\" $warnings"
  covflags=""
fi
launcher=""
command -v ccache >/dev/null && launcher="ccache"

sources=()
for dir in platform app archive tables battle spells party dungeon events town enemies; do
  [ -d "$dir" ] || continue
  while IFS= read -r f; do sources+=("$f"); done < <(find "$dir" -name '*.cpp' ! -path 'app/main.cpp' | sort)
done

if [ "$build_only" = 1 ]; then
  # The sources are compiled in batches, as the game's own build groups them
  # (CMakeLists.txt): sixteen to a translation unit in name order per folder,
  # the platform's in one, those of GAME_UNITY_ALONE on their own; every
  # object is made anew (through the compiler cache when there is one).
  alone=" $(sed -n '/^set(GAME_UNITY_ALONE/,/)/p' CMakeLists.txt | sed 's/^set(GAME_UNITY_ALONE//; s/)//' | tr -s ' \n' '  ') "
  mkdir -p "$out/unity"
  rm -f "$out"/unity/*.cpp "$out"/obj/*.o
  grouped=()
  declare -A batch_of=()
  for src in "${sources[@]}"; do
    dir="$(dirname "$src")"
    if [ "$dir" = platform ] || [[ "$dir" == platform/* ]]; then
      unit="$out/unity/platform.cpp"
      [ -f "$unit" ] || grouped+=("$unit")
      echo "#include \"$root/$src\"" >> "$unit"
    elif [[ "$dir" =~ ^(enemies|spells|events)/[^/]+$ || "$dir" =~ ^(app|archive|tables|battle|party|dungeon|town|events|spells|enemies)$ ]] &&
        [[ "$alone" != *" $src "* ]]; then
      n="${batch_of[$dir]:-0}"
      batch_of[$dir]=$((n + 1))
      unit="$out/unity/${dir//\//_}_$((n / 16)).cpp"
      [ -f "$unit" ] || grouped+=("$unit")
      echo "#include \"$root/$src\"" >> "$unit"
    else
      grouped+=("$src")
    fi
  done
  sources=("${grouped[@]}")
fi

# Objects built with other flags are rebuilt.
stamp="$(printf '%s|%s|%s' "$cflags" "$covflags" "$covered" | md5sum | cut -d' ' -f1)"
if [ "$(cat "$out/obj/.flags" 2>/dev/null)" != "$stamp" ]; then
  rm -f "$out"/obj/*.o
  echo "$stamp" > "$out/obj/.flags"
fi

# Objects of sources that no longer exist are dropped.
for obj in "$out"/obj/*.o; do
  [ -e "$obj" ] || continue
  keep=0
  for src in "${sources[@]}"; do [ "$obj" = "$out/obj/${src//\//_}.o" ] && { keep=1; break; }; done
  [ $keep = 1 ] || rm -f "$obj" "$obj.log"
done

# Compiles the sources that changed, three at a time. Every source must
# compile: one that does not is a build failure, reported with its errors.
export cflags covflags covered launcher out
: > "$out/failed.list"
printf '%s\n' "${sources[@]}" | xargs -P 3 -I{} bash -c '
  src="{}"; obj="$out/obj/${src//\//_}.o"
  flags="$cflags"
  for c in $covered; do case "$src" in "$c"*) flags="$cflags $covflags" ;; esac; done
  if [ ! -f "$obj" ] || [ "$src" -nt "$obj" ] || [ -n "$(find "$(dirname "$src")" "app" "tables" "party" -name "*.h" -newer "$obj" -print -quit 2>/dev/null)" ]; then
    $launcher clang++ $flags -c "$src" -o "$obj" 2>"$obj.log" || { echo "$src" >> "$out/failed.list"; rm -f "$obj"; }
  fi'
if [ -s "$out/failed.list" ]; then
  echo "build failed: clang cannot compile these sources (errors below):"
  while IFS= read -r src; do
    echo "== $src"
    head -n 20 "$out/obj/${src//\//_}.o.log"
  done < "$out/failed.list"
  exit 2
fi

rm -f "$out/libgame.a"
ar rcs "$out/libgame.a" "$out"/obj/*.o
if ! clang++ $cflags $covflags -fsanitize=fuzzer fuzz/slot_loader_fuzz.cc "$out/libgame.a" \
    $(pkg-config --libs $pkgs) -lpthread -o "$out/slot_loader_fuzz" 2>"$out/link.log"; then
  echo "build failed: the fuzz target does not link (errors below):"
  head -n 40 "$out/link.log"
  exit 2
fi

[ "$build_only" = 1 ] && exit 0

# Seeds: an empty input and a slot of well-formed sizes.
[ -f "$out/corpus/empty" ] || : > "$out/corpus/empty"
if [ ! -f "$out/corpus/sizes" ]; then
  python3 - "$out/corpus/sizes" <<'EOF'
import sys, struct
sizes = [217, 100, 12, 1000, 20000, 10000, 4000, 2000, 200, 200, 373, 373, 373, 373, 373, 373, 0, 21, 106]
data = b""
for n in sizes:
    data += struct.pack(">H", n) + bytes((i * 7) % 3 for i in range(n))
open(sys.argv[1], "wb").write(data)
EOF
fi

cd "$out"
# Short allocation stacks and a small quarantine: much cheaper per input,
# with the faulting access still reported in full.
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  ASAN_OPTIONS=detect_leaks=0:malloc_context_size=4:quarantine_size_mb=16:max_malloc_fill_size=0
# Several workers at once (FUZZ_JOBS, half the cores by default) share one
# corpus: one worker runs about 50 inputs a second under the sanitizers,
# five about 250. Each worker writes its log to fuzz-N.log here; the run
# fails when any worker found a fault.
jobs="${FUZZ_JOBS:-$(( $(nproc) / 2 ))}"
[ "$jobs" -ge 1 ] || jobs=1
parallel=()
[ "$jobs" -gt 1 ] && parallel=(-jobs="$jobs" -workers="$jobs")
rm -f fuzz-*.log
trap 'for f in fuzz-*.log; do [ -e "$f" ] && { echo "== $f"; tail -n 3 "$f"; }; done' EXIT
./slot_loader_fuzz "${parallel[@]}" -max_total_time="$seconds" -max_len=65536 -timeout=20 -rss_limit_mb=4096 -detect_leaks=0 \
  -artifact_prefix="$out/slot_loader_fuzz-" "$@" corpus
