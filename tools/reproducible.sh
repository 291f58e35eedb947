#!/usr/bin/env bash
# Builds the Debian package twice, each time from a fresh clone of the last commit in a folder of its own,
# and fails unless the two packages are the same to the byte.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
hashes=()
for run in first second; do
    git clone -q --no-hardlinks "$repo_root" "$work/$run"
    "$work/$run/tools/package.sh" >"$work/$run.log" 2>&1 || { cat "$work/$run.log"; exit 1; }
    hashes+=("$(sha256sum "$work/$run"/build/release/trelvo_*.deb | cut -d' ' -f1)")
done
if [ "${hashes[0]}" != "${hashes[1]}" ]; then
    echo "the two packages differ: ${hashes[0]} and ${hashes[1]}" >&2
    exit 1
fi
echo "the package is reproducible: ${hashes[0]}"
