#!/usr/bin/env bash
# Installs the package built in the folder $1 as a user does, in a fresh root of this machine's Debian
# release (tools/in-debian.sh), and runs the package's own tests there: the autopkgtest suite of
# debian/tests, which tries what it installed (the program, its manual page, its menu entry, its window),
# purges it and checks that none of its files is left. The root is thrown away afterwards; nothing is
# installed on this machine, nor taken from it.
#
# autopkgtest runs the suite on the system it is started on (its "null" testbed), which is the fresh root:
# its own throw-away testbed (autopkgtest-virt-unshare) needs subordinate user ids for the caller in
# /etc/subuid, which root has not by default, and which a test command must not add.
source "$(dirname "${BASH_SOURCE[0]}")/../tools/common.sh"

package_dir=$(cd "$1" && pwd)
deb=$(ls -- "$package_dir"/trelvo_*.deb | grep -v -- '-dbgsym_')
release=$(. /etc/os-release && echo "$VERSION_CODENAME")
log=$package_dir/install.log
if ! "$repo_root/tools/in-debian.sh" --bind "$package_dir" "$release" tests/package-install-in-root.sh "$deb" \
    >"$log" 2>&1; then
    show_log_tail "package-install.sh: the package's tests in a fresh root of Debian $release failed" "$log" 60
    exit 1
fi
grep -h '^trelvo .*purged without a trace' "$log"
