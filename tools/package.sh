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
rm -rf "$out"
mkdir -p "$out"
"$repo_root/tools/in-debian.sh" --bind "$out" "$release" tools/package-in-root.sh "$out" \
    >"$out/build.log" 2>&1 || {
    show_log_tail "the package build in a fresh root of Debian $release failed" "$out/build.log" 120
    exit 1
}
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
# No tag at all, but those overridden with a reason; the information tags are shown too. One source package
# builds on Debian 12, 13 and 14, and three findings follow from that alone: each is left out only where it
# arises, and said so.
# - Standards-Version is that of the testing release's policy, which the lintian of an older release does
#   not know yet and calls newer than any.
# - debhelper's compatibility level is the newest that Debian 12's and 13's debhelper build (the next is
#   experimental there), which Debian 14's lintian finds older than the one it recommends.
# - "Priority: optional" and "Rules-Requires-Root: no" are what Debian 14's dpkg assumes without them, and
#   its lintian calls them redundant; Debian 12's dpkg builds as root without the second.
not_met=()
lintian_data=/usr/share/lintian/data
standards=$(sed -n 's/^Standards-Version: *//p' "$repo_root/debian/control")
newest_policy=$(sed -n 's/^ *"version" : "\([0-9.]*\)".*/\1/p' "$lintian_data/debian-policy/releases.json" |
    sort -V | tail -1)
if dpkg --compare-versions "$standards" gt "$newest_policy"; then
    echo "lintian of Debian $release knows policy up to $newest_policy: Standards-Version $standards not checked"
    not_met+=(newer-standards-version)
fi
compat=$(sed -n 's/.*debhelper-compat (= \([0-9]*\)).*/\1/p' "$repo_root/debian/control")
recommended=$(sed -n 's/^recommended=//p' "$lintian_data/debhelper/compat-level")
if ((compat < recommended)); then
    echo "lintian of Debian $release recommends debhelper compatibility level $recommended: $compat is kept for Debian 12 and 13"
    not_met+=(package-uses-old-debhelper-compat-version)
fi
for field in "Priority: optional" "Rules-Requires-Root: no"; do
    tag=redundant-$(echo "${field//:/}" | tr 'A-Z ' 'a-z-')-field
    if [ -e "/usr/share/lintian/tags/r/$tag.tag" ]; then
        echo "lintian of Debian $release calls \"$field\" redundant ($tag): kept for Debian 12"
        not_met+=("$tag")
    fi
done
suppressed=()
((${#not_met[@]} == 0)) || suppressed=(--suppress-tags "$(IFS=,; echo "${not_met[*]}")")
lintian --pedantic --display-info --fail-on error,warning,info,pedantic "${suppressed[@]}" trelvo_"${version}"_*.changes
