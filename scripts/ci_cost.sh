#!/usr/bin/env bash
# What .ci/run costs, measured: each preset is configured and built from
# nothing with the compiler cache off, then every ctest test runs on its own;
# last the clang build of the fuzz targets, also from nothing.
# Prints the CPU seconds (user + system) of each build and of each test, the
# tests' peak resident memory, and an estimate of .ci/run's wall time on a
# machine with two cores.
#
#   bash scripts/ci_cost.sh [preset ...]        presets: default asan (both when none given)
#
# Environment:
#   CI_COST_JOBS      build jobs (default 3)
#   CI_COST_PARALLEL  tests run at once (default 2)
#   CI_COST_DIR       scratch folder for the builds (default build-cost, removed first)
#   GAME_WERROR       ON builds with warnings as errors, as .ci/run does
#   GAME_DEBUG_INFO   OFF (the default here, as .ci/run builds) or ON
#
# As in .ci/run, the sanitizer build copies the asset archives of the
# default build when that was built before it in the same run.
#
# The estimate: .ci/run builds each preset with every core busy, then runs
# its tests with ctest -j 2, the longest first. On two cores a build takes
# its CPU seconds / 2 (it is thousands of independent compiles); its tests
# take the length of a two-core list schedule of their CPU seconds, each
# test in turn (longest first) going to the core that frees first; the tests
# labelled "chained" (fixtures of one another) count as one test of their
# summed CPU seconds, since they run one after the other. The
# estimate is the sum of both over the presets; setup and configure take
# seconds and are left out. Measured CPU seconds move less with the load
# than wall time, but a busy shared machine still puts them up by a tenth or
# more: compare two trees measured at the same time.
set -euo pipefail
cd "$(dirname "$0")/.."

presets=("$@")
if [ ${#presets[@]} -eq 0 ]; then presets=(default asan); fi
jobs="${CI_COST_JOBS:-3}"
parallel="${CI_COST_PARALLEL:-2}"
scratch="${CI_COST_DIR:-build-cost}"
case "$scratch" in /*) ;; *) scratch="$PWD/$scratch" ;; esac

bash scripts/setup.sh
command -v /usr/bin/time >/dev/null || { echo "ci_cost: /usr/bin/time is missing (Debian package time)" >&2; exit 1; }

# Two-core list schedule of the CPU seconds given one per line: the makespan.
schedule2() {
  sort -rn | awk '{ if (a <= b) a += $1; else b += $1 } END { printf "%.0f\n", (a > b ? a : b) }'
}

total_estimate=0
failed=0
built=()
summary=""
for preset in "${presets[@]}"; do
  dir="$scratch/$preset"
  out="$dir/cost"
  rm -rf "$dir"
  mkdir -p "$dir"
  echo "== $preset: configuring and building in $dir (cold, $jobs jobs)"
  content_from=""
  if [ "$preset" = asan ] && [ -f "$scratch/default/bin/IMG1.DXA" ] && [[ " ${built[*]} " == *" default "* ]]; then
    content_from="$scratch/default/bin"
  fi
  cmake --preset "$preset" -B "$dir" -DGAME_WERROR="${GAME_WERROR:-OFF}" -DGAME_DEBUG_INFO="${GAME_DEBUG_INFO:-OFF}" \
    -DGAME_CONTENT_FROM="$content_from" >"$dir/configure.log" 2>&1 ||
    { cat "$dir/configure.log"; exit 1; }
  if ! CCACHE_DISABLE=1 /usr/bin/time -f "%U %S %e" -o "$dir/build.time" \
      cmake --build "$dir" -j "$jobs" >"$dir/build.log" 2>&1; then
    tail -40 "$dir/build.log"
    exit 1
  fi
  built+=("$preset")
  read -r bu bs be <"$dir/build.time"
  build_cpu=$(awk -v u="$bu" -v s="$bs" 'BEGIN { printf "%.0f", u + s }')

  mkdir -p "$out"
  mapfile -t names < <(ctest --test-dir "$dir" -N | sed -n 's/^ *Test *#[0-9]*: //p' | grep -v ' (Disabled)$')
  # The tests labelled "chained" are fixtures of one another (each one's end
  # the next one's start): they run one after the other in ctest's order, as
  # one job beside the others, each without ctest adding the ones before it
  # again (-FA), so each runs once as in .ci/run.
  mapfile -t chained < <(ctest --test-dir "$dir" -N -L '^chained$' | sed -n 's/^ *Test *#[0-9]*: //p' | grep -v ' (Disabled)$')
  jobs_list=()
  for name in "${names[@]}"; do
    [[ " ${chained[*]} " == *" $name "* ]] || jobs_list+=("$name")
  done
  if [ ${#chained[@]} -gt 0 ]; then jobs_list=("${chained[*]}" "${jobs_list[@]}"); fi
  echo "== $preset: running ${#names[@]} tests, $parallel at once"
  export dir out
  printf '%s\n' "${jobs_list[@]}" | xargs -P "$parallel" -I{} bash -c '
    for name in $1; do
      rc=0
      /usr/bin/time -f "%U %S %e %M" -o "$out/$name.time" \
        ctest --test-dir "$dir" -R "^${name}\$" -FA ".*" --output-on-failure >"$out/$name.log" 2>&1 || rc=$?
      echo "$rc" >"$out/$name.rc"
    done' _ {}

  printf '\n%-28s %10s %10s %10s  %s\n' "$preset" "CPU s" "wall s" "peak MB" "result"
  printf '%-28s %10s %10s %10s\n' "build" "$build_cpu" "$(printf '%.0f' "$be")" "-"
  test_cpus=""
  test_total=0
  chain_cpu=0
  for name in "${names[@]}"; do
    read -r tu ts te tm <"$out/$name.time"
    rc=$(cat "$out/$name.rc")
    cpu=$(awk -v u="$tu" -v s="$ts" 'BEGIN { printf "%.1f", u + s }')
    result=passed
    if [ "$rc" != 0 ]; then result="FAILED (see $out/$name.log)"; failed=1; fi
    printf '%-28s %10s %10.0f %10.0f  %s\n' "test $name" "$cpu" "$te" "$((tm / 1024))" "$result"
    if [[ " ${chained[*]} " == *" $name "* ]]; then
      chain_cpu=$(awk -v a="$chain_cpu" -v b="$cpu" 'BEGIN { printf "%.1f", a + b }')
    else
      test_cpus+="$cpu"$'\n'
    fi
    test_total=$(awk -v a="$test_total" -v b="$cpu" 'BEGIN { printf "%.1f", a + b }')
  done
  # The chain goes to one core as a whole.
  if [ ${#chained[@]} -gt 0 ]; then
    printf '%-28s %10s\n' "chained tests, one after another" "$chain_cpu"
    test_cpus+="$chain_cpu"$'\n'
  fi
  test_wall=$(printf '%s' "$test_cpus" | grep . | schedule2)
  build_wall=$(( (build_cpu + 1) / 2 ))
  preset_wall=$(( build_wall + test_wall ))
  total_estimate=$(( total_estimate + preset_wall ))
  printf '%-28s %10.0f\n' "tests, all" "$test_total"
  line=$(printf '%s: build %d CPU s, tests %.0f CPU s -> 2 cores: %d s + %d s = %d s' \
    "$preset" "$build_cpu" "$test_total" "$build_wall" "$test_wall" "$preset_wall")
  echo "$line"
  summary+="$line"$'\n'
done

# The clang build of the fuzz targets that .ci/run ends with, cold.
fuzz_dir="$scratch/fuzz"
rm -rf "$fuzz_dir"
mkdir -p "$fuzz_dir"
echo "== fuzz targets: building with clang in $fuzz_dir (cold)"
if ! CCACHE_DISABLE=1 FUZZ_BUILD_DIR="$fuzz_dir" /usr/bin/time -f "%U %S %e" -o "$fuzz_dir/build.time" \
    bash scripts/fuzz.sh --build-only >"$fuzz_dir/build.log" 2>&1; then
  tail -40 "$fuzz_dir/build.log"
  exit 1
fi
read -r fu fs fe <"$fuzz_dir/build.time"
fuzz_cpu=$(awk -v u="$fu" -v s="$fs" 'BEGIN { printf "%.0f", u + s }')
fuzz_wall=$(( (fuzz_cpu + 1) / 2 ))
total_estimate=$(( total_estimate + fuzz_wall ))
summary+="$(printf 'fuzz targets (clang): build %d CPU s -> 2 cores: %d s' "$fuzz_cpu" "$fuzz_wall")"$'\n'

echo
printf '%s' "$summary"
printf '.ci/run on 2 cores, estimated: %d s (%d min)\n' "$total_estimate" $(( (total_estimate + 59) / 60 ))
exit "$failed"
