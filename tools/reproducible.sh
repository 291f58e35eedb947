#!/usr/bin/env bash
# Builds the Debian packages twice, each from a copy of the working tree as it is (uncommitted changes
# included, and said so) in a folder of its own, under another umask, time zone and locale, and fails
# unless both builds give the same bytes. The first build's packages are left in build/package.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

if [ -n "$(uncommitted_changes)" ]; then
    echo "reproducible.sh: the tree has uncommitted changes; both packages are built from the tree as it is, not from $(project_git rev-parse --short HEAD)"
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
build() { # folder umask time-zone locale
    copy_tree "$work/$1"
    if ! (umask "$2" && TZ=$3 LC_ALL=$4 "$work/$1/tools/package.sh") >"$work/$1.log" 2>&1; then
        show_log_tail "reproducible.sh: the package build in the folder \"$1\" failed" "$work/$1.log" 120
        exit 1
    fi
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
rm -rf "$repo_root/build/package"
mkdir -p "$repo_root/build/package"
cp -- "$work"/first/build/package/*.deb "$repo_root/build/package/"
