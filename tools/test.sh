#!/usr/bin/env bash
# Builds the game with its tests (dev preset) and runs every test headless.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ensure_packages "${build_packages[@]}" libgtest-dev desktop-file-utils appstream
build_preset dev
QT_QPA_PLATFORM=offscreen ctest --preset dev
