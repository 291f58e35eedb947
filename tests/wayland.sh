#!/usr/bin/env bash
# Runs the Wayland test under Weston's headless back end, on a socket and runtime folder of its own, and
# stops the compositor afterwards.
set -euo pipefail
test_binary=$1
runtime=$(mktemp -d)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
socket=trelvo-test-$$
weston --backend=headless-backend.so --socket="$socket" --idle-time=0 >"$runtime/weston.log" 2>&1 &
weston=$!
trap 'kill $weston 2>/dev/null; wait $weston 2>/dev/null; rm -rf "$runtime"' EXIT
for _ in $(seq 50); do
    [ -S "$runtime/$socket" ] && break
    kill -0 $weston 2>/dev/null || break
    sleep 0.1
done
if [ ! -S "$runtime/$socket" ]; then
    echo "Weston's headless compositor did not start:" >&2
    cat "$runtime/weston.log" >&2
    exit 1
fi
WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland "$test_binary"
