#!/usr/bin/env bash
# Builds the Debian packages of this machine's Debian release, build/package/trelvo_<version>_<arch>.deb
# and its debug symbols, in a fresh root of that release that holds nothing but the build dependencies
# of debian/control (tools/in-debian.sh), from the project's files alone, as from a release tarball: the
# working tree's files, uncommitted changes included, without .git. So the package depends on that
# release's libraries, and nothing of the developer's machine goes into it. Then checks them here: the
# hardening flags and what the program shows of them, and lintian clean down to its information tags.
# The time stamps come from debian/changelog, so the same files give the same bytes.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# Inside the fresh root, in a copy of the tree: the build dependencies, then the build in the folder $1,
# whose parent is shared with the caller and takes the packages and the build's log.
if [ "${1:-}" = --inside ]; then
    source_dir=$2
    "${apt_get[@]}" -qq update
    "${apt_get[@]}" -qq build-dep --no-install-recommends ./ >/dev/null
    copy_tree "$source_dir"
    cd "$source_dir"
    # As many jobs as the root has cores, said at the head of the log as sbuild says it: blhc reads the
    # number there to know how far a compile's command may follow its "Building" line.
    export DEB_BUILD_OPTIONS="parallel=$(nproc)"
    echo "DEB_BUILD_OPTIONS=$DEB_BUILD_OPTIONS"
    dpkg-buildpackage -b -us -uc
    # Owned as the folder they were built for, not by the root's root.
    chown -R --reference="$(dirname "$source_dir")" "$(dirname "$source_dir")"
    exit 0
fi

ensure_packages dpkg-dev file lintian devscripts blhc
release=$(. /etc/os-release && echo "${VERSION_CODENAME:?this is no Debian release with a code name}")
out=$repo_root/build/package
version=$(dpkg-parsechangelog -l "$repo_root/debian/changelog" -S Version)
source_dir=$out/trelvo-$version
rm -rf "$out"
mkdir -p "$out"
"$repo_root/tools/in-debian.sh" --bind "$out" "$release" tools/package.sh --inside "$source_dir" \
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
# No tag at all, but those overridden with a reason; the information tags are shown too.
lintian --pedantic --display-info --fail-on error,warning,info,pedantic trelvo_"${version}"_*.changes
