#!/usr/bin/env bash
# Runs the natural arc (floors 1-10 from a new game at the party's own
# strength) from other random seeds than the one CI runs (77), outside CI.
# Each seed runs as its own process on one core, NATURAL_JOBS at a time (4
# by default), within 8 million frames (the arc's bound, NATURAL_FRAMES) and
# 150 CPU seconds (NATURAL_CPU); each prints its table, and where and why it
# stopped when it fails; its log goes to build/natural_seed<N>.log.
# Seeds may be given: bash scripts/natural_seeds.sh 1 2024
# NATURAL_TO=20 runs the arc on to the first arc's end instead, on five
# seeds by default (10, 14, 21, 99, 777), within 30 million frames and 400
# CPU seconds each.
# The cores are the last NATURAL_JOBS this shell may run on, so that
# `taskset -c 0-8 bash scripts/natural_seeds.sh` keeps to cores 5-8.
set -euo pipefail
cd "$(dirname "$0")/.."
seeds=("$@")
to=${NATURAL_TO:-10}
if [ "$to" -ge 20 ]; then
    if [ ${#seeds[@]} -eq 0 ]; then seeds=(10 14 21 99 777); fi
    frames=${NATURAL_FRAMES:-30000000}
    cpu_bound=${NATURAL_CPU:-400}
else
    if [ ${#seeds[@]} -eq 0 ]; then seeds=(1 2024 90001 5 6 11 3 42 123 31337); fi
    frames=${NATURAL_FRAMES:-8000000}
    cpu_bound=${NATURAL_CPU:-150}
fi
jobs=${NATURAL_JOBS:-4}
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
    core=${cores[$(( (count - 1 - i % jobs + jobs * count) % count ))]}
    (
        # The arc's own scratch folder, as under ctest (its data folder is
        # there; nothing is written into the program's folder).
        cd build/test-scratch/road-natural
        log="../../natural_seed${seed}.log"
        start=$(date +%s)
        TIMEFORMAT="CPU %U s user, %S s system"
        if { time NATURAL_SEED="$seed" NATURAL_TO="$to" NATURAL_FRAMES="$frames" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
            taskset -c "$core" ../../bin/test_road --gtest_filter='NaturalArc.*' >"$log" 2>&1; } 2>>"$log"; then
            result=passed
        else
            result=FAILED
        fi
        cpu=$(sed -n 's/^CPU \([0-9]*\)\..* s user, \([0-9]*\)\..* s system$/\1 \2/p' "$log" | awk '{print $1 + $2}')
        if [ "$result" = passed ] && [ "${cpu:-0}" -gt "$cpu_bound" ]; then
            result="FAILED (over $cpu_bound CPU s)"
        fi
        echo "seed $seed: $result in $(( $(date +%s) - start )) s, ${cpu:-?} CPU s (log build/natural_seed${seed}.log)"
        grep -E '^floor [0-9]+:|^natural arc: (floors|at its end|set|stopped|the first arc)|lost at level|^CPU' "$log" |
            cut -c1-600 | sed "s/^/  /"
        if [ "$result" != passed ]; then
            # The failures with the lines that say where the player stood.
            grep -A4 -E 'Failure$' "$log" | grep -v '^warning:' | cut -c1-600 | head -40 | sed "s/^/  | /"
        fi
        [ "$result" = passed ]
    ) &
    pids+=($!)
    i=$((i + 1))
    if [ $((i % jobs)) -eq 0 ]; then
        for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
        pids=()
    fi
done
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
exit $failed
