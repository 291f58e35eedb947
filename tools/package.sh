#!/usr/bin/env bash
# Builds the Debian packages, build/package/trelvo_<version>_<arch>.deb and its debug symbols, from the
# project's files alone, as from a release tarball: the working tree's files, uncommitted changes
# included, are copied without .git into a folder of their own first. Then checks them: the hardening
# flags and what the program shows of them, and lintian clean down to its information tags.
# The time stamps come from debian/changelog, so the same files give the same bytes.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ensure_packages "${build_packages[@]}" dpkg-dev debhelper file lintian devscripts blhc
out=$repo_root/build/package
version=$(dpkg-parsechangelog -l "$repo_root/debian/changelog" -S Version)
source_dir=$out/trelvo-$version
rm -rf "$out"
copy_tree "$source_dir"
(cd "$source_dir" && dpkg-buildpackage -b -us -uc >"$out/build.log" 2>&1) || {
    show_log_tail "the package build failed" "$out/build.log" 120
    exit 1
}
rm -rf "$source_dir"
cd "$out"
echo "built $(ls -- *.deb | sed 's|^|build/package/|' | tr '\n' ' ')"

# The hardening: every compile and link had its flags (the build log, checked by blhc), and the program shows
# it. Two of hardening-check's findings cannot be had from Debian 12 and are not asked of it: the branch
# protection mark, which its toolchain's own start files lack, so that no program gets it; and fortified
# calls, of which it finds none where the compiler has proved every call's size, and then reports
# "unprotected functions" though the program was built fortified.
blhc --all --arch="$(dpkg-architecture -qDEB_HOST_ARCH)" build.log
dpkg-deb -x trelvo_"${version}"_*.deb installed
hardening-check --nocfprotection --nofortify installed/usr/games/trelvo
# No tag at all, but those overridden with a reason; the information tags are shown too.
lintian --pedantic --display-info --fail-on error,warning,info,pedantic trelvo_"${version}"_*.changes
