#!/usr/bin/env bash
# Start-up against the depth of the game's folder: the built game (its
# program copied, its archives and data/ linked) is laid into a folder 3
# levels deep and one 11 deep, and each is started headless for one frame.
# Prints, for both depths side by side:
#   - the system calls of the whole run (strace -f -c), with the folder
#     freshly changed (its time, and that of the folders made above it, set
#     to now, as right after an install) and settled (an hour back);
#   - the run's wall time pinned to one core (taskset), the median of RUNS
#     runs taken in pairs (depth 3, then depth 11), and the median of the
#     pairs' ratios 11/3.
# The run ends right after its first frame, so its figures are those to the
# first frame plus the shut-down.
#
#   bash bench/startup_depth.sh [--runs N] [--cpu C] [--game PATH]
#
# Defaults: 15 runs, the last core this shell may run on, build/bin/game.
# Pick a quiet core: the wall time is only as steady as the core is idle.
# The folders are made under $TMPDIR (or /tmp) and removed at the end; the
# player's data goes to a HOME made there too.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=15
cpu=""
game=build/bin/game
while [ $# -gt 0 ]; do
    case "$1" in
        --runs) runs=$2; shift 2 ;;
        --cpu) cpu=$2; shift 2 ;;
        --game) game=$2; shift 2 ;;
        -h|--help) sed -n '2,20p' "$0"; exit 0 ;;
        *) echo "startup_depth: unknown argument $1" >&2; exit 2 ;;
    esac
done
command -v strace >/dev/null || { echo "startup_depth: strace is missing (bash scripts/setup.sh)" >&2; exit 2; }
command -v taskset >/dev/null || { echo "startup_depth: taskset is missing (Debian package util-linux)" >&2; exit 2; }
test -x "$game" || { echo "startup_depth: no game at $game (build first)" >&2; exit 2; }
bin=$(cd "$(dirname "$game")" && pwd)
if [ -z "$cpu" ]; then
    cpu=$(sed -n 's/^Cpus_allowed_list:[[:space:]]*//p' /proc/self/status | tr ',' '\n' | tail -1)
    cpu=${cpu#*-}
fi

scratch=$(mktemp -d "${TMPDIR:-/tmp}/startup-depth.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
home="$scratch/home"
mkdir -p "$home"

# A folder `depth` levels below the root, made inside the scratch folder.
folder_at() {
    local depth=$1 dir=$scratch
    local have
    have=$(echo "$scratch" | tr -cd '/' | wc -c)
    [ "$depth" -gt "$have" ] || { echo "startup_depth: $scratch is deeper than $depth" >&2; exit 2; }
    for ((level = have + 1; level < depth; level++)); do dir="$dir/Level$level"; done
    echo "$dir/Game"
}

lay_out() {
    local dir=$1
    mkdir -p "$dir"
    cp "$game" "$dir/game"
    for f in "$bin"/*.DXA "$bin"/data; do ln -s "$f" "$dir/"; done
}

d3=$(folder_at 3)
d11=$(folder_at 11)
lay_out "$d3"
lay_out "$d11"

run_game() { (cd "$1" && HOME="$home" XDG_DATA_HOME= ./game --headless --frames 1 >/dev/null 2>&1); }

# The calls of one run: the total line of strace's table.
calls() {
    local dir=$1 when=$2 out="$scratch/calls.txt"
    local level=$dir
    while [ "$level" != "$(dirname "$scratch")" ]; do
        touch -d "$when" "$level"
        level=$(dirname "$level")
    done
    (cd "$dir" && HOME="$home" XDG_DATA_HOME= strace -f -c -o "$out" ./game --headless --frames 1 >/dev/null 2>&1)
    awk '$NF == "total" { print $4 }' "$out"
}

# The player's data folder is made by the first run: both depths warm up.
run_game "$d3"
run_game "$d11"

fresh3=$(calls "$d3" now)
fresh11=$(calls "$d11" now)
settled3=$(calls "$d3" "1 hour ago")
settled11=$(calls "$d11" "1 hour ago")

ms() {
    local dir=$1 start end
    start=$(date +%s%N)
    (cd "$dir" && HOME="$home" XDG_DATA_HOME= taskset -c "$cpu" ./game --headless --frames 1 >/dev/null 2>&1)
    end=$(date +%s%N)
    echo $(((end - start) / 1000))
}

times3=()
times11=()
ratios=()
for ((i = 0; i < runs; i++)); do
    a=$(ms "$d3")
    b=$(ms "$d11")
    times3+=("$a")
    times11+=("$b")
    ratios+=("$(awk -v a="$a" -v b="$b" 'BEGIN { printf "%.4f", b / a }')")
done
median() {
    printf '%s\n' "$@" | sort -g |
        awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
m3=$(median "${times3[@]}")
m11=$(median "${times11[@]}")
mr=$(median "${ratios[@]}")

model=$(grep -m1 'model name' /proc/cpuinfo | sed 's/.*: //')
family=$(grep -m1 'cpu family' /proc/cpuinfo | sed 's/.*: //')
echo "processor: $model, family $family; core $cpu; $runs pairs"
echo "folders: $d3 (depth 3), $d11 (depth 11)"
printf '%-34s %12s %12s %10s\n' "" "depth 3" "depth 11" "11 / 3"
printf '%-34s %12s %12s %10s\n' "system calls, fresh folder" "$fresh3" "$fresh11" \
    "$(awk -v a="$fresh3" -v b="$fresh11" 'BEGIN { printf "%.3f", b / a }')"
printf '%-34s %12s %12s %10s\n' "system calls, settled folder" "$settled3" "$settled11" \
    "$(awk -v a="$settled3" -v b="$settled11" 'BEGIN { printf "%.3f", b / a }')"
printf '%-34s %12.1f %12.1f %10s\n' "first frame, ms (median)" "$(awk -v t="$m3" 'BEGIN { print t / 1000 }')" \
    "$(awk -v t="$m11" 'BEGIN { print t / 1000 }')" "$mr"
