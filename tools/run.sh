#!/usr/bin/env bash
# Builds the game (release preset) and starts it.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "trelvo: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from a desktop session, or under a virtual one with: xvfb-run -a tools/run.sh" >&2
    exit 1
fi

ensure_packages "${build_packages[@]}"
build_preset release
exec "$repo_root/build/release/ui/trelvo" "$@"
