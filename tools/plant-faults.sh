#!/usr/bin/env bash
# Plants the faults listed in tools/faults.txt, one at a time, in a copy of the working tree, and runs
# the tests that need no window system on each: a fault that every one of them lets through has
# survived, and is told. Not part of the test command; run it after changing a rule or a test of one:
#
#   tools/plant-faults.sh            every fault
#   tools/plant-faults.sh Wording    only the faults whose file or comment names "Wording"
#
# The copy and its build are kept in build/faults, so a second run builds only what a fault changes.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

filter=${1:-}
copy="$repo_root/build/faults/tree"
faults="$repo_root/build/faults/faults.txt"
# The window-system tests bring a server of their own and check the toolkit's platform, not a rule; the
# command line and the installed files are checked elsewhere. The random play of monkeyTest is left out
# too: a fault that only it finds deserves a test of its own, which says what went wrong.
skipped='X11Test|WaylandTest|ScreenReaderTest|installedTree|CommandLineTest|monkeyTest'

mkdir -p "$copy"
cp "$repo_root/tools/faults.txt" "$faults" # the list as it was at the start, whatever is edited meanwhile
rm -rf "$copy.new" && mkdir -p "$copy.new"
copy_tree "$copy.new"
# Files that did not change keep their time stamps, so the build does not start again from nothing.
(cd "$copy.new" && find . -type f -print0) | while IFS= read -r -d '' file; do
    cmp -s "$copy.new/$file" "$copy/$file" ||
        { mkdir -p "$(dirname "$copy/$file")" && cp "$copy.new/$file" "$copy/$file"; }
done
rm -rf "$copy.new"
cmake -S "$copy" -B "$copy/build" -DCMAKE_BUILD_TYPE=Debug -DTRELVO_WARNINGS_AS_ERRORS=OFF >/dev/null
cmake --build "$copy/build" -j "$(nproc)" >/dev/null
(cd "$copy/build" && ctest -j "$(nproc)" -E "$skipped" >/dev/null) ||
    { echo "the tests fail with no fault planted: nothing to learn" >&2; exit 1; }

# One fault: "file @@ text as it stands @@ text to put in its place", with \n for a line break; a line
# starting with # says what the faults below it are.
planted=0 survived=0 stale=0 comment=
while IFS= read -r line; do
    case "$line" in
    '#'*) comment=$line; continue ;;
    '') continue ;;
    esac
    file=${line%% @@ *}
    rest=${line#* @@ }
    old=${rest%% @@ *}
    new=${rest#* @@ }
    [ -n "$filter" ] && [[ "$file $comment" != *"$filter"* ]] && continue
    target="$copy/$file"
    cp "$target" "$target.orig"
    if ! OLD=$old NEW=$new perl -0pi -e '
            BEGIN { ($o, $n) = map { s/\\n/\n/gr } @ENV{qw(OLD NEW)} }
            $i = index($_, $o); $i >= 0 or exit 3; substr($_, $i, length $o) = $n' "$target"; then
        echo "STALE     $file: \"$old\" is not in it"
        stale=$((stale + 1))
        mv "$target.orig" "$target"
        continue
    fi
    planted=$((planted + 1))
    if ! cmake --build "$copy/build" -j "$(nproc)" >/dev/null 2>&1; then
        echo "no build  $file: $old -> $new"
    elif (cd "$copy/build" && ctest -j "$(nproc)" -E "$skipped" --stop-on-failure >/dev/null 2>&1); then
        echo "SURVIVED  $file: $old -> $new"
        survived=$((survived + 1))
    else
        echo "caught    $file: $old -> $new"
    fi
    mv "$target.orig" "$target"
    touch "$target"
done <"$faults"
cmake --build "$copy/build" -j "$(nproc)" >/dev/null 2>&1 || true
echo "$planted planted, $survived survived, $stale no longer fit the code"
[ "$survived" -eq 0 ] && [ "$stale" -eq 0 ]
