#!/usr/bin/env bash
# Builds the Debian package of the release build: build/release/trelvo_<version>_<arch>.deb.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ensure_packages "${build_packages[@]}" dpkg-dev file
build_preset release -DTRELVO_BUILD_TESTS=OFF
cd "$repo_root/build/release"
cpack -G DEB
