#!/usr/bin/env bash
# Checks the shape of the sources: every include between units runs from a part down to one listed before
# it below, or within a part, and no units include each other round in a circle (a unit's header and source
# count as one); and no file of the program (game/, ui/) is longer than 350 lines, where a unit has taken
# on a second job. Says each include that reaches up, each circle and each file too long, and fails on any.
#
#   tests/parts.sh [ROOT]      the sources under ROOT, by default the project's
set -euo pipefail
root=${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}
cd "$root"

# The parts, lowest first: a part may include itself and the parts before it. The windows' parts are those
# ui/CMakeLists.txt builds, in the order it builds them, each a library that links only those before it:
# the list is kept there alone.
mapfile -t ui_parts < <(sed -n 's|^trelvo_ui_part(\([a-z]*\).*|ui/\1|p' ui/CMakeLists.txt)
((${#ui_parts[@]} > 0)) || { echo "no parts found in ui/CMakeLists.txt"; exit 1; }
parts=(game "${ui_parts[@]}" fixture tests bench)

# The place of part $1 in the list; nothing where it is not one.
rank() {
    local i
    for i in "${!parts[@]}"; do
        if [ "${parts[i]}" = "$1" ]; then
            echo "$i"
            return
        fi
    done
}

# The unit an include names, as a path without its extension; nothing for the toolkit's, the build's own
# (generated, moc) and the standard library's.
resolve() {
    local from_dir=$1 name=$2 candidate
    for candidate in "$from_dir/$name" "ui/$name" "game/$name" "fixture/$name"; do
        if [ -f "$candidate" ]; then
            realpath --relative-to=. "${candidate%.*}"
            return
        fi
    done
}

edges=$(mktemp)
trap 'rm -f "$edges"' EXIT
status=0
while IFS= read -r file; do
    unit=${file%.*}
    part=${file%/*}
    if [ -z "$(rank "$part")" ]; then
        echo "not in a part: $file"
        status=1
        continue
    fi
    while IFS= read -r name; do
        target=$(resolve "${file%/*}" "$name")
        [ -n "$target" ] && [ "$target" != "$unit" ] || continue
        echo "$unit $target" >>"$edges"
        if [ "$(rank "${target%/*}")" -gt "$(rank "$part")" ]; then
            echo "reaches up: $file includes \"$name\" ($part includes ${target%/*})"
            status=1
        fi
    done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
done < <(find game ui fixture tests bench -name '*.h' -o -name '*.cpp' | sort)

# tsort names the units of each circle it finds.
if ! circles=$(tsort "$edges" 2>&1 >/dev/null) || [ -n "$circles" ]; then
    echo "a circle of includes:"
    sed -n 's/^tsort: //p' <<<"$circles" | grep -v 'input contains a loop'
    status=1
fi
while IFS= read -r file; do
    lines=$(wc -l <"$file")
    if ((lines > 350)); then
        echo "too long: $file has $lines lines, more than 350"
        status=1
    fi
done < <(find game ui -name '*.h' -o -name '*.cpp' | sort)
[ "$status" -eq 0 ] && echo "every include runs down or within a part, and none runs in a circle; no file is over 350 lines"
exit "$status"
