#!/usr/bin/env bash
# Plants the faults listed in tools/faults.txt, one at a time, in a copy of the working tree, and runs
# the tests that need no window system on each: a fault that every one of them lets through has
# survived, and is told. Not part of the test command; run it after changing a rule or a test of one:
#
#   tools/plant-faults.sh                every fault
#   tools/plant-faults.sh Wording        only the faults whose file or heading names "Wording"
#   tools/plant-faults.sh -j 3 [WORD]    in three copies side by side, each with a third of the cores
#   tools/plant-faults.sh --check        only whether every fault can still be planted, built nowhere
#                                        (the test command's plantedFaultsFit)
#
# The copies and their builds are kept in build/faults, so a second run builds only what a fault changes.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

jobs=1
check_only=false
if [ "${1:-}" = --check ]; then
    check_only=true
    shift
fi
if [ "${1:-}" = -j ]; then
    jobs=$2
    shift 2
fi
filter=${1:-}
work="$repo_root/build/faults"
# The window-system tests bring a server of their own and check the toolkit's platform, not a rule; the
# command line and the installed files are checked elsewhere. The random play of monkeyTest is left out
# too: a fault that only it finds deserves a test of its own, which says what went wrong.
# A fault under a heading that ends in "[X11]" breaks what only a window manager shows (focus and menus
# given back after a click or a resize), and X11Test is run for it as well.
skipped='X11Test|WaylandTest|ScreenReaderTest|installedTree|CommandLineTest|monkeyTest'
skipped_with_x11='WaylandTest|ScreenReaderTest|installedTree|CommandLineTest|monkeyTest'
cores=$(($(nproc) / jobs > 0 ? $(nproc) / jobs : 1))

# A check alone leaves nothing behind.
if $check_only; then
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
fi
mkdir -p "$work"
# One run at a time in the copies: two would plant into the same files and spoil each other's results.
if ! $check_only; then
    exec 9>"$work/.lock"
    flock -n 9 || { echo "another tools/plant-faults.sh runs in $work; wait for it to end" >&2; exit 1; }
fi
# The list as it is at the start, whatever is edited meanwhile: "file in function @@ text as it stands @@
# text to put in its place", with \n for a line break; a line starting with # heads the faults below it and
# names the rule they break. The text is looked for in that function's definition only (from its first
# line, at the start of a line, to the next "}" there), wherever the function now stands in the file; a
# fault without "in function" (a constant, a function defined in its class) is looked for in the whole
# file. A function gone, or a text no longer in it, is told as STALE and fails the check. Each fault is
# numbered by its place, and kept only where the filter names its file or heading.
faults="$work/faults.txt"
awk -v filter="$filter" '
    /^#/ { heading = $0; next }
    /^$/ { next }
    filter == "" || index($0 " " heading, filter) { print NR "\t" (heading ~ /\[X11\]$/) "\t" $0 }' \
    "$repo_root/tools/faults.txt" >"$faults"

# Copy $1 of the working tree, built and passing with no fault planted. Files that did not change keep
# their time stamps, so the build does not start again from nothing.
prepare() {
    local copy=$1
    rm -rf "$copy.new" && mkdir -p "$copy" "$copy.new"
    copy_tree "$copy.new"
    (cd "$copy.new" && find . -type f -print0) | while IFS= read -r -d '' file; do
        cmp -s "$copy.new/$file" "$copy/$file" ||
            { mkdir -p "$(dirname "$copy/$file")" && cp "$copy.new/$file" "$copy/$file"; }
    done
    # Files the tree no longer has go from the copy too.
    (cd "$copy" && find . -path ./build -prune -o -type f -print0) | while IFS= read -r -d '' file; do
        [ -e "$copy.new/$file" ] || rm -f "$copy/$file"
    done
    rm -rf "$copy.new"
    cmake -S "$copy" -B "$copy/build" -DCMAKE_BUILD_TYPE=Debug -DTRELVO_WARNINGS_AS_ERRORS=OFF >/dev/null
    cmake --build "$copy/build" -j "$cores" >/dev/null
    (cd "$copy/build" && ctest -j "$cores" -E "$skipped" >/dev/null) ||
        { echo "the tests fail in $copy with no fault planted: nothing to learn" >&2; return 1; }
}

# Plants in file $1 the fault that replaces $3 by $4, looked for in function $2's definition (or, with $2
# empty, in the whole file). Fails where the function or the text is not there.
plant_one() {
    FUNCTION=$2 OLD=$3 NEW=$4 perl -0pi -e '
        BEGIN { ($o, $n) = map { s/\\n/\n/gr } @ENV{qw(OLD NEW)}; $f = $ENV{FUNCTION} }
        ($from, $to) = (0, length);
        if ($f ne "") {
            /^(?![\s#\/}])(?![^\n]*;[ \t]*$)[^\n]*?(?<![\w:~])\Q$f\E\s*\(/mg or exit 4;
            $from = $-[0];
            /^\}/mg or exit 4;
            $to = $+[0];
        }
        $i = index(substr($_, $from, $to - $from), $o); $i >= 0 or exit 3;
        substr($_, $from + $i, length $o) = $n' "$1"
}

# Splits fault line $1 into the globals file, function, old and new.
parse_fault() {
    file=${1%% @@ *}
    function=
    if [[ $file == *" in "* ]]; then
        function=${file#* in }
        file=${file%% in *}
    fi
    local rest=${1#* @@ }
    old=${rest%% @@ *}
    new=${rest#* @@ }
}

# Plants, in copy $1, every fault whose place in the list is $2 modulo $jobs, and writes "number, result,
# fault" lines to $1.results.
plant() {
    local copy=$1 share=$2 i=0 number x11 line result excluded
    : >"$copy.results"
    while IFS=$'\t' read -r number x11 line; do
        ((i++ % jobs == share)) || continue
        parse_fault "$line"
        cp "$copy/$file" "$copy/$file.orig"
        if ! plant_one "$copy/$file" "$function" "$old" "$new"; then
            result="STALE     $file${function:+ in $function}: \"$old\" is not in it"
        elif ! cmake --build "$copy/build" -j "$cores" >/dev/null 2>&1; then
            result="no build  $file: $old -> $new"
        elif excluded=$([ "$x11" = 1 ] && echo "$skipped_with_x11" || echo "$skipped") &&
            (cd "$copy/build" && ctest -j "$cores" -E "$excluded" --stop-on-failure >/dev/null 2>&1); then
            result="SURVIVED  $file: $old -> $new"
        else
            result="caught    $file: $old -> $new"
        fi
        mv "$copy/$file.orig" "$copy/$file"
        touch "$copy/$file"
        printf '%s\t%s\n' "$number" "$result" >>"$copy.results"
        echo "$result"
    done <"$faults"
    cmake --build "$copy/build" -j "$cores" >/dev/null 2>&1 || true
}

if $check_only; then
    scratch=$work
    stale=0
    while IFS=$'\t' read -r number _ line; do
        parse_fault "$line"
        cp "$repo_root/$file" "$scratch/file"
        if ! plant_one "$scratch/file" "$function" "$old" "$new"; then
            echo "STALE     line $number, $file${function:+ in $function}: \"$old\" is not in it"
            stale=$((stale + 1))
        fi
    done <"$faults"
    echo "$(wc -l <"$faults") faults, $stale no longer fit the code"
    exit $((stale > 0))
fi

copies=()
for ((share = 0; share < jobs; share++)); do
    copies+=("$work/tree$share")
done
pids=()
for copy in "${copies[@]}"; do
    prepare "$copy" &
    pids+=($!)
done
for pid in "${pids[@]}"; do
    wait "$pid" || exit 1
done
pids=()
for ((share = 0; share < jobs; share++)); do
    plant "${copies[share]}" "$share" & # each result as it comes
    pids+=($!)
done
for pid in "${pids[@]}"; do
    wait "$pid"
done

# Those that were not caught, in the list's order, then the count.
results=$(for copy in "${copies[@]}"; do cat "$copy.results"; done | sort -n | cut -f2-)
echo "== not caught:"
grep -v '^caught' <<<"$results" || echo "none"
planted=$(grep -v '^STALE' <<<"$results" | grep -c . || true)
survived=$(grep -c '^SURVIVED' <<<"$results" || true)
stale=$(grep -c '^STALE' <<<"$results" || true)
echo "$planted planted, $survived survived, $stale no longer fit the code"
[ "$survived" -eq 0 ] && [ "$stale" -eq 0 ]
