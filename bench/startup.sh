#!/usr/bin/env bash
# Start-up against the toolkit's floor: starts the game and a bare Qt Widgets window of the same controls
# under Xvfb, alternately, and prints the median time from exec to the main window mapped, the median
# resident memory once it is shown, and the ratios game / bare.
#
#   bench/startup.sh [RUNS]    (default 15 runs of each, after 3 warm-up runs of each)
source "$(dirname "${BASH_SOURCE[0]}")/../tools/common.sh"

runs=${1:-15}
ensure_packages "${build_packages[@]}" xvfb libxcb1-dev
cd "$repo_root"
cmake --preset release -DTRELVO_BUILD_TESTS=OFF >/dev/null
cmake --build --preset release --target trelvo trelvoBare mapwatch >/dev/null
bin=$repo_root/build/release

exec 3< <(Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp 2>/dev/null)
xvfb_pid=$!
read -r display <&3
trap 'kill $xvfb_pid 2>/dev/null' EXIT
export DISPLAY=:$display QT_QPA_PLATFORM=xcb

game=$bin/ui/trelvo
bare=$bin/bench/trelvoBare
watch() { "$bin/bench/mapwatch" 400 "$1" 2>/dev/null; }
for _ in 1 2 3; do watch "$game" >/dev/null; watch "$bare" >/dev/null; done

results=$(mktemp)
for ((i = 0; i < runs; i++)); do
    echo "game $(watch "$game")" >>"$results"
    echo "bare $(watch "$bare")" >>"$results"
done

median() { grep "^$1 " "$results" | awk -v c="$2" '{print $c}' | sort -n | awk '{v[NR]=$1} END {print (NR%2) ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2}'; }
game_ms=$(median game 2); bare_ms=$(median bare 2)
game_kb=$(median game 3); bare_kb=$(median bare 3)
rm -f "$results"
printf 'runs of each: %d\n' "$runs"
printf 'start to mapped, median: game %.1f ms, bare %.1f ms, ratio %.3f\n' "$game_ms" "$bare_ms" \
    "$(awk -v a="$game_ms" -v b="$bare_ms" 'BEGIN {print a / b}')"
printf 'resident memory, median: game %d KiB, bare %d KiB, ratio %.3f\n' "$game_kb" "$bare_kb" \
    "$(awk -v a="$game_kb" -v b="$bare_kb" 'BEGIN {print a / b}')"
