#!/usr/bin/env bash
# Builds the Debian package of the release build, build/release/trelvo_<version>-1_<arch>.deb, and checks it
# with lintian. The same commit gives the same bytes: every time stamp in it is the last commit's.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ensure_packages "${build_packages[@]}" dpkg-dev file lintian
SOURCE_DATE_EPOCH=$(git -C "$repo_root" log -1 --format=%ct)
export SOURCE_DATE_EPOCH
# Games live in /usr/games.
build_preset release -DTRELVO_BUILD_TESTS=OFF -DCMAKE_INSTALL_BINDIR=games
cd "$repo_root/build/release"
rm -f trelvo_*.deb
cpack -G DEB >/dev/null
deb=$(ls trelvo_*.deb)
echo "built build/release/$deb"
# No error and no warning; the information tags are shown too.
lintian --info --fail-on error,warning "$deb"
