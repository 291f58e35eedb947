#!/usr/bin/env bash
# The half of tests/piuparts.sh that runs in the fresh root: installs piuparts and runs it on the package
# $1, starting from the root tools/in-debian.sh makes its roots from, with the archive the root's apt uses.
source "$(dirname "${BASH_SOURCE[0]}")/../tools/common.sh"

deb=$1
release=$(. /etc/os-release && echo "$VERSION_CODENAME")
"${apt_get[@]}" -qq update
"${apt_get[@]}" -qq install --no-install-recommends piuparts >/dev/null
# piuparts takes its first root as a compressed tarball.
base=$(mktemp --suffix=.tgz)
gzip -1 -c "$TRELVO_ROOTS/$release-$(dpkg --print-architecture).tar" >"$base"
exec piuparts --basetgz="$base" --distribution="$release" --keep-sources-list "$deb"
