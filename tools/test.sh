#!/usr/bin/env bash
# Builds the game with its tests and runs every test headless: once in the dev build, then again under
# AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer; then builds the Debian package twice,
# checks it with lintian and compares the two.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ensure_packages "${build_packages[@]}" libgtest-dev desktop-file-utils appstream groff-base man-db \
    weston qt6-wayland xvfb openbox xdotool x11-utils qt6-base-private-dev orca at-spi2-core dbus-x11
export QT_QPA_PLATFORM=offscreen
cd "$repo_root"
for preset in dev asan; do
    echo "== tests in the $preset build"
    build_preset "$preset"
    ctest --preset "$preset"
done
echo "== the Debian package, built twice"
"$repo_root/tools/reproducible.sh"
