#!/usr/bin/env bash
# Builds the Debian packages twice, each from a copy of the working tree as it is (uncommitted changes
# included, and said so) in a fresh root, and fails unless both builds give the same bytes. The second
# build varies what a maintainer's reproducibility check (reprotest) varies: the build path, inside the
# root and out; the order in which the file system lists the source's files; the user who builds (not
# root); the host and domain name; the kernel's version; the clock, a year and a week on; the umask, the
# time zone and the locale. It also builds without the tests (the build profile nocheck), which then
# leaves the packages as they were. The first build's packages are left in build/package.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

if [ -n "$(uncommitted_changes)" ]; then
    echo "reproducible.sh: the tree has uncommitted changes; both packages are built from the tree as it is, not from $(project_git rev-parse --short HEAD)"
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
build() { # folder umask time-zone locale [VARIABLE=value]...
    local folder=$1 mask=$2 zone=$3 locale=$4
    shift 4
    copy_tree "$work/$folder"
    if ! (umask "$mask" && env TZ="$zone" LC_ALL="$locale" "$@" "$work/$folder/tools/package.sh") \
        >"$work/$folder.log" 2>&1; then
        show_log_tail "reproducible.sh: the package build in the folder \"$folder\" failed" "$work/$folder.log" 120
        exit 1
    fi
    (cd "$work/$folder/build/package" && sha256sum -- *.deb)
}
first=$(build first 022 UTC C.UTF-8 TRELVO_BUILD_HOST=trelvo.first)
second=$(build elsewhere/second 002 Pacific/Kiritimati POSIX TRELVO_BUILD_DIR=/srv/elsewhere/deeper \
    TRELVO_FILE_ORDER=reversed TRELVO_BUILD_USER=builder TRELVO_BUILD_HOST=elsewhere.example.org \
    TRELVO_KERNEL=2.6 TRELVO_CLOCK="+373 days" TRELVO_PROFILES=nocheck)
if [ "$first" != "$second" ]; then
    printf 'the two builds differ:\n%s\n%s\n' "$first" "$second" >&2
    exit 1
fi
echo "the packages are reproducible:"
echo "$first"
rm -rf "$repo_root/build/package"
mkdir -p "$repo_root/build/package"
cp -- "$work"/first/build/package/*.deb "$repo_root/build/package/"
