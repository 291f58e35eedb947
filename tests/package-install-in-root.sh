#!/usr/bin/env bash
# The half of tests/package-install.sh that runs in the fresh root: installs autopkgtest and runs the
# package's own suite on the package $1, with the root as its testbed.
source "$(dirname "${BASH_SOURCE[0]}")/../tools/common.sh"

deb=$1
"${apt_get[@]}" -qq update
"${apt_get[@]}" -qq install --no-install-recommends autopkgtest >/dev/null
# The suite purges the package, which breaks its testbed: this one is thrown away.
exec autopkgtest --no-built-binaries --ignore-restrictions=breaks-testbed "$deb" ./ -- null
