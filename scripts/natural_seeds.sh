#!/usr/bin/env bash
# Runs the natural arc (floors 1-10 from a new game at the party's own
# strength) from the other random seeds it passes on, outside CI, which runs
# it from seed 77 alone. Each seed runs as its own process on one core, up
# to four at a time; each prints its table and its log goes to
# build/natural_seed<N>.log. Seeds may be given: bash scripts/natural_seeds.sh 1 2024
# The cores are the last four this shell may run on, so that
# `taskset -c 0-8 bash scripts/natural_seeds.sh` keeps to cores 5-8.
set -euo pipefail
cd "$(dirname "$0")/.."
seeds=("$@")
if [ ${#seeds[@]} -eq 0 ]; then seeds=(1 2024 90001); fi
test -x build/bin/test_road && test -d build/test-scratch/road-natural/data ||
    { echo "build first: cmake --preset default && cmake --build --preset default" >&2; exit 2; }
# The cores this shell may run on, as a list of numbers.
cores=()
for span in $(sed -n 's/^Cpus_allowed_list:[[:space:]]*//p' /proc/self/status | tr ',' ' '); do
    first=${span%-*}
    last=${span#*-}
    for ((c = first; c <= last; c++)); do cores+=("$c"); done
done
count=${#cores[@]}
failed=0
pids=()
i=0
for seed in "${seeds[@]}"; do
    core=${cores[$(( (count - 1 - i % 4 + 4 * count) % count ))]}
    (
        # The arc's own scratch folder, as under ctest (its data folder is
        # there; nothing is written into the program's folder).
        cd build/test-scratch/road-natural
        log="../../natural_seed${seed}.log"
        start=$(date +%s)
        TIMEFORMAT="CPU %U s user, %S s system"
        if { time NATURAL_SEED="$seed" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy taskset -c "$core" \
            ../../bin/test_road --gtest_filter='NaturalArc.*' >"$log" 2>&1; } 2>>"$log"; then
            result=passed
        else
            result=FAILED
        fi
        echo "seed $seed: $result in $(( $(date +%s) - start )) s (log build/natural_seed${seed}.log)"
        grep -E '^floor [0-9]+:|^natural arc: (floors|at its end|set)|lost at level|^CPU|Failure' "$log" | cut -c1-600 | sed "s/^/  /"
        [ "$result" = passed ]
    ) &
    pids+=($!)
    i=$((i + 1))
    if [ $((i % 4)) -eq 0 ]; then
        for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
        pids=()
    fi
done
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
exit $failed
