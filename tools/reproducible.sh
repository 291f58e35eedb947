#!/usr/bin/env bash
# Builds the Debian packages twice, each time from a fresh clone of the last commit in a folder of its own,
# under another umask, time zone and locale, and fails unless both builds give the same bytes.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
build() { # folder umask time-zone locale
    git clone -q --no-hardlinks "$repo_root" "$work/$1"
    (umask "$2" && TZ=$3 LC_ALL=$4 "$work/$1/tools/package.sh") >"$work/$1.log" 2>&1 ||
        { cat "$work/$1.log"; exit 1; }
    (cd "$work/$1/build/package" && sha256sum -- *.deb)
}
first=$(build first 022 UTC C.UTF-8)
second=$(build elsewhere/second 002 Pacific/Kiritimati POSIX)
if [ "$first" != "$second" ]; then
    printf 'the two builds differ:\n%s\n%s\n' "$first" "$second" >&2
    exit 1
fi
echo "the packages are reproducible:"
echo "$first"
