#!/usr/bin/env bash
# Builds the Debian packages of this machine's Debian release, build/package/trelvo_<version>_<arch>.deb
# and its debug symbols, in a fresh root of that release that holds nothing but the build dependencies
# of debian/control (tools/in-debian.sh), from the project's files alone, as from a release tarball: the
# working tree's files, uncommitted changes included, without .git. So the package depends on that
# release's libraries, and nothing of the developer's machine goes into it. Then checks them here: the
# hardening flags and what the program shows of them, and lintian clean down to its information tags.
# The time stamps come from debian/changelog, so the same files give the same bytes.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ensure_packages dpkg-dev file lintian devscripts blhc
release=$(. /etc/os-release && echo "${VERSION_CODENAME:?this is no Debian release with a code name}")
out=$repo_root/build/package
version=$(dpkg-parsechangelog -l "$repo_root/debian/changelog" -S Version)
source_dir=$out/trelvo-$version
rm -rf "$out"
mkdir -p "$out"
"$repo_root/tools/in-debian.sh" --bind "$out" "$release" tools/package-in-root.sh "$source_dir" \
    >"$out/build.log" 2>&1 || {
    show_log_tail "the package build in a fresh root of Debian $release failed" "$out/build.log" 120
    exit 1
}
rm -rf "$source_dir"
cd "$out"
echo "built $(ls -- *.deb | sed 's|^|build/package/|' | tr '\n' ' ')in a fresh root of Debian $release"

# The hardening: every compile and link had its flags (the build log, checked by blhc), and the program shows
# it. Some of hardening-check's findings cannot be had from Debian and are not asked of it: the control-flow
# and branch protection marks (Debian 13's hardening-check reports them apart), which the toolchain's own
# start files lack in Debian 12 and 13 alike, so that no program gets them (Debian 13's own /usr/bin/ls
# neither); and fortified calls, of which it finds none where the compiler has proved every call's size,
# and then reports "unprotected functions" though the program was built fortified.
blhc --all --arch="$(dpkg-architecture -qDEB_HOST_ARCH)" build.log
dpkg-deb -x trelvo_"${version}"_*.deb installed
not_asked=(--nocfprotection --nofortify)
if grep -q -- --nobranchprotection <<<"$(hardening-check --help 2>&1)"; then not_asked+=(--nobranchprotection); fi
hardening-check "${not_asked[@]}" installed/usr/games/trelvo
# No tag at all, but those overridden with a reason; the information tags are shown too. The source package
# is written to the policy of Debian's testing release (its Standards-Version), which the lintian of an older
# release does not know yet and calls newer than any: that tag is left out there, and said so.
not_known=()
standards=$(sed -n 's/^Standards-Version: *//p' "$repo_root/debian/control")
newest_known=$(sed -n 's/^ *"version" : "\([0-9.]*\)".*/\1/p' /usr/share/lintian/data/debian-policy/releases.json |
    sort -V | tail -1)
if dpkg --compare-versions "$standards" gt "$newest_known"; then
    echo "lintian of Debian $release knows policy up to $newest_known: Standards-Version $standards is newer, not checked here"
    not_known=(--suppress-tags newer-standards-version)
fi
lintian --pedantic --display-info --fail-on error,warning,info,pedantic "${not_known[@]}" trelvo_"${version}"_*.changes
