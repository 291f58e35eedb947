#!/usr/bin/env bash
# Start-up against the toolkit's floor: starts the game and a bare Qt Widgets window of the same controls
# under Xvfb, alternately, in three rounds, and prints for each round the median time from exec to the main
# window mapped, the median resident memory once it is shown, and the ratios game / bare; then the median
# of the three rounds' ratios.
#
#   bench/startup.sh [RUNS]    (default 15 runs of each per round, after 3 warm-up runs of each)
source "$(dirname "${BASH_SOURCE[0]}")/../tools/common.sh"

runs=${1:-15}
ensure_packages "${build_packages[@]}" xvfb libxcb1-dev
cd "$repo_root"
cmake --preset bench >/dev/null
cmake --build --preset bench --target trelvo trelvoBare mapwatch >/dev/null
bin=$repo_root/build/bench

exec 3< <(Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp 2>/dev/null)
xvfb_pid=$!
read -r display <&3
results=$(mktemp)
trap 'kill $xvfb_pid 2>/dev/null; rm -f "$results"' EXIT
export DISPLAY=:$display QT_QPA_PLATFORM=xcb

game=$bin/ui/trelvo
bare=$bin/bench/trelvoBare
watch() { "$bin/bench/mapwatch" 400 "$1" 2>/dev/null; }
for _ in 1 2 3; do watch "$game" >/dev/null; watch "$bare" >/dev/null; done

median_of() { sort -n | awk '{v[NR]=$1} END {print (NR%2) ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.3f", a / b}'; }

# Three rounds of RUNS starts of each, alternating; each round's medians, then the median of the rounds.
time_ratios=()
memory_ratios=()
for round in 1 2 3; do
    : >"$results"
    for ((i = 0; i < runs; i++)); do
        echo "game $(watch "$game")" >>"$results"
        echo "bare $(watch "$bare")" >>"$results"
    done
    median() { grep "^$1 " "$results" | awk -v c="$2" '{print $c}' | median_of; }
    game_ms=$(median game 2); bare_ms=$(median bare 2)
    game_kb=$(median game 3); bare_kb=$(median bare 3)
    time_ratios+=("$(ratio "$game_ms" "$bare_ms")")
    memory_ratios+=("$(ratio "$game_kb" "$bare_kb")")
    printf 'round %d, %d runs of each: start to mapped game %.1f ms, bare %.1f ms, ratio %s; ' "$round" "$runs" \
        "$game_ms" "$bare_ms" "${time_ratios[-1]}"
    printf 'memory game %d KiB, bare %d KiB, ratio %s\n' "$game_kb" "$bare_kb" "${memory_ratios[-1]}"
done
printf 'median of the three rounds: time ratio %s, memory ratio %s\n' \
    "$(printf '%s\n' "${time_ratios[@]}" | median_of)" "$(printf '%s\n' "${memory_ratios[@]}" | median_of)"
