#!/usr/bin/env bash
# Builds the game with its tests and runs every test headless: once in the dev build, then again under
# AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer; then checks that the test command's own
# scripts say why when they fail; then builds the Debian package of this machine's release twice, each in
# a fresh root of that release (the first running the tests a build root can run, the second under
# another environment and without them), checks it with lintian, compares the two, installs, tries and
# purges it as a user would, in another fresh root, and lets piuparts install and purge it in a clean one.
# On this machine it installs only the packages it needs.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# bsdutils has `script`, which gives the screen reader a terminal: essential up to Debian 13, no longer
# in Debian 14.
ensure_packages "${build_packages[@]}" libgtest-dev desktop-file-utils appstream groff-base man-db \
    weston qt6-wayland xvfb openbox xdotool x11-utils qt6-base-private-dev orca at-spi2-core dbus-x11 git \
    bsdutils dbus-daemon dbus-bin sound-theme-freedesktop xdg-desktop-portal
cd "$repo_root"
for preset in dev asan; do
    echo "== tests in the $preset build"
    build_preset "$preset"
    ctest --preset "$preset"
done
echo "== the test command's scripts, made to fail"
"$repo_root/tests/failures-told.sh"
echo "== the Debian package, built twice in fresh roots"
"$repo_root/tools/reproducible.sh"
echo "== the Debian package, installed, tried and purged in a fresh root"
"$repo_root/tests/package-install.sh" "$repo_root/build/package"
echo "== the Debian package, installed and purged by piuparts in a clean root"
"$repo_root/tests/piuparts.sh" "$repo_root/build/package"
