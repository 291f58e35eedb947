#!/usr/bin/env bash
# The half of tools/package.sh that runs in the fresh root, in a copy of the tree: the build dependencies,
# then the build in the folder $1, whose parent is shared with the caller and takes the packages and the
# build's log.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

source_dir=$1
"${apt_get[@]}" -qq update
"${apt_get[@]}" -qq build-dep --no-install-recommends ./ >/dev/null
copy_tree "$source_dir"
cd "$source_dir"
# As many jobs as the root has cores, said at the head of the log as sbuild says it: blhc reads the
# number there to know how far a compile's command may follow its "Building" line.
export DEB_BUILD_OPTIONS="parallel=$(nproc)"
echo "DEB_BUILD_OPTIONS=$DEB_BUILD_OPTIONS"
# The source package as well, as Debian takes an upload: lintian checks it with the binaries.
dpkg-buildpackage -us -uc
# Owned as the folder they were built for, not by the root's root.
chown -R --reference="$(dirname "$source_dir")" "$(dirname "$source_dir")"
