#!/usr/bin/env bash
# Start-up counted in instructions, which the load of the machine does not move: callgrind runs the game
# and the bare window under Xvfb, each from its exec to the request that maps its main window and on to
# the first image put to it (its first frame drawn), and prints both counts for each and their ratios.
#
#   bench/instructions.sh [RUNS]    (default 3 runs of each; the median is printed)
source "$(dirname "${BASH_SOURCE[0]}")/../tools/common.sh"

runs=${1:-3}
ensure_packages "${build_packages[@]}" xvfb valgrind
cd "$repo_root"
cmake --preset bench >/dev/null
cmake --build --preset bench --target trelvo trelvoBare >/dev/null
bin=$repo_root/build/bench
work=$(mktemp -d)
exec 3< <(Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp 2>/dev/null)
xvfb_pid=$!
read -r display <&3
trap 'kill $xvfb_pid 2>/dev/null; rm -rf "$work"' EXIT
export DISPLAY=:$display QT_QPA_PLATFORM=xcb

# The instructions of one run of $1, to the map request and to the first frame, in millions.
count() {
    local out=$work/run
    rm -f "$out".*
    valgrind --tool=callgrind --dump-after=xcb_map_window --dump-after=xcb_shm_put_image \
        --callgrind-out-file="$out.%p" "$1" >/dev/null 2>&1 &
    local pid=$! _
    for _ in $(seq 600); do
        [ "$(ls "$out".*.* 2>/dev/null | wc -l)" -ge 2 ] && break
        sleep 0.1
    done
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null || true
    local map frame
    map=$(grep -hm1 '^summary:' "$out".*.1 2>/dev/null | awk '{print $2}')
    frame=$(grep -hm1 '^summary:' "$out".*.2 2>/dev/null | awk '{print $2}')
    [ -n "$map" ] && [ -n "$frame" ] || { echo "callgrind left no dumps for $1" >&2; exit 1; }
    awk -v m="$map" -v f="$frame" 'BEGIN {printf "%.2f %.2f\n", m / 1e6, (m + f) / 1e6}'
}
median_of() { sort -n | awk '{v[NR]=$1} END {print (NR%2) ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2}'; }

for program in game bare; do
    binary=$bin/ui/trelvo
    [ $program = bare ] && binary=$bin/bench/trelvoBare
    : >"$work/$program"
    for ((i = 0; i < runs; i++)); do count "$binary" >>"$work/$program"; done
done
for column in 1 2; do
    game=$(awk -v c=$column '{print $c}' "$work/game" | median_of)
    bare=$(awk -v c=$column '{print $c}' "$work/bare" | median_of)
    what=$([ $column = 1 ] && echo "to the map request" || echo "to the first frame")
    awk -v g="$game" -v b="$bare" -v w="$what" 'BEGIN {printf "%s: game %.1f M, bare %.1f M, ratio %.3f\n", w, g, b, g / b}'
done
