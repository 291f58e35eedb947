#!/usr/bin/env bash
# Runs piuparts, Debian's check of a package's installation, on the package built in the folder $1, from
# a fresh root of this machine's Debian release (tools/in-debian.sh): in a clean root of the same release,
# made from the one in-debian.sh keeps, it installs the package with its dependencies, removes and purges
# it, and fails if a file is left behind or anything of the system changed that should not have. piuparts'
# upgrade test needs an earlier version of the package in the archive: there is none, so it runs none. The
# roots are thrown away afterwards; nothing is installed on this machine.
source "$(dirname "${BASH_SOURCE[0]}")/../tools/common.sh"

package_dir=$(cd "$1" && pwd)
deb=$(ls -- "$package_dir"/trelvo_*.deb | grep -v -- '-dbgsym_')
release=$(. /etc/os-release && echo "$VERSION_CODENAME")
log=$package_dir/piuparts.log
if ! "$repo_root/tools/in-debian.sh" --bind "$package_dir" "$release" tests/piuparts-in-root.sh "$deb" \
    >"$log" 2>&1; then
    show_log_tail "piuparts.sh: piuparts found a fault in the package in a fresh root of Debian $release" "$log" 60
    exit 1
fi
grep -h 'PASS: All tests' "$log"
