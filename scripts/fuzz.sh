#!/usr/bin/env bash
# Builds the libFuzzer targets of the archive reader and the save-slot loader
# with clang and runs each for a bounded time. Not part of the tests; CI
# builds the targets without running them (--build-only).
#   scripts/fuzz.sh [SECONDS_PER_TARGET]   (default 60)
#   scripts/fuzz.sh --build-only
# Exit status: 0 without findings, 1 when a target found a fault, 2 when a
# target could not be built (a build failure is never reported as a finding).
set -euo pipefail
cd "$(dirname "$0")/.."
build_only=0
if [ "${1:-}" = "--build-only" ]; then
  build_only=1
  shift
fi
seconds="${1:-60}"
out="$(realpath -m "${FUZZ_BUILD_DIR:-$PWD/fuzz-build}")"

if ! command -v clang++ >/dev/null 2>&1 || ! ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
  echo "Installing clang (with its fuzzer runtime)"
  SUDO=""; if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends clang
fi

mkdir -p "$out/corpus_archive" "$out/corpus_lz"
sources=(archive/*.cpp platform/system/files.cpp platform/system/streams.cpp platform/system/codepage.cpp)
libraries=(-lz)  # the archives' checksums
# The game's own warnings; GAME_WERROR=ON (set by CI) makes them errors.
warnings=(-Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers)
if [ "${GAME_WERROR:-OFF}" = ON ]; then warnings+=(-Werror); fi
flags=(-std=c++20 -g -O1 -I. -fno-omit-frame-pointer)
sanitizers=-fsanitize=fuzzer,address,undefined
if [ "$build_only" = 1 ]; then
  # Only whether clang builds the targets: unoptimised, without sanitizers.
  flags=(-std=c++20 -O0 -I.)
  sanitizers=-fsanitize=fuzzer
fi

echo "Building into $out"
build() {
  local name="$1"
  shift
  if ! clang++ "${flags[@]}" "${warnings[@]}" "$@" "${sources[@]}" "${libraries[@]}" -o "$out/$name" 2>"$out/$name.build.log"; then
    echo "build failed: $name (errors below)"
    head -n 40 "$out/$name.build.log"
    exit 2
  fi
}
if [ "$build_only" = 1 ]; then
  # The three programs' shared sources are compiled once, without the
  # fuzzer's coverage, and linked into each.
  mkdir -p "$out/shared"
  objects=()
  for src in "${sources[@]}"; do
    obj="$out/shared/${src//\//_}.o"
    if ! clang++ "${flags[@]}" "${warnings[@]}" -c "$src" -o "$obj" 2>"$obj.build.log"; then
      echo "build failed: $src (errors below)"
      head -n 40 "$obj.build.log"
      exit 2
    fi
    objects+=("$obj")
  done
  sources=("${objects[@]}")
fi
build make_seeds fuzz/make_seeds.cc
build fuzz_archive "$sanitizers" fuzz/fuzz_archive.cc
build fuzz_lz "$sanitizers" fuzz/fuzz_lz.cc
if [ "$build_only" = 1 ]; then
  echo "== slot_loader_fuzz (build only)"
  FUZZ_SAVES_DIR="$out/saves" bash scripts/fuzz_saves.sh --build-only
  exit $?
fi
"$out/make_seeds" "$out/corpus_archive" "$out/corpus_lz"

work="$(mktemp -d /dev/shm/fuzz_archive.XXXXXX 2>/dev/null || mktemp -d)"
trap 'rm -rf "$work"' EXIT
status=0
for target in fuzz_archive fuzz_lz; do
  echo "== $target for ${seconds}s"
  if ! FUZZ_WORK_DIR="$work" ASAN_OPTIONS=detect_leaks=0 "$out/$target" -max_total_time="$seconds" -max_len=65536 \
      -artifact_prefix="$out/$target-" "$out/corpus_${target#fuzz_}" 2>"$out/$target.log"; then
    echo "$target found a fault; see $out/$target.log and $out/$target-*"
    status=1
  fi
  tail -n 3 "$out/$target.log"
done

# The save-slot loader builds the game's sources with clang itself; its
# script exits with 2 when the target cannot be built.
echo "== slot_loader_fuzz for ${seconds}s"
saves_status=0
FUZZ_SAVES_DIR="$out/saves" bash scripts/fuzz_saves.sh "$seconds" >"$out/slot_loader_fuzz.log" 2>&1 || saves_status=$?
if [ "$saves_status" -eq 2 ]; then
  echo "slot_loader_fuzz could not be built; see $out/slot_loader_fuzz.log"
  status=2
elif [ "$saves_status" -ne 0 ]; then
  echo "slot_loader_fuzz found a fault; see $out/slot_loader_fuzz.log and $out/saves/slot_loader_fuzz-*"
  [ $status -eq 2 ] || status=1
fi
tail -n 3 "$out/slot_loader_fuzz.log"
exit $status
