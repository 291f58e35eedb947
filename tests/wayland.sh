#!/usr/bin/env bash
# Runs the Wayland test under Weston's headless back end, on a socket and runtime folder of its own, and
# stops the compositor afterwards.
set -euo pipefail
test_binary=$1
# A Wayland client only, with no session bus: what the caller's desktop has (an X display, perhaps one
# gone, the user's session and accessibility buses) reaches neither the test nor its leak check.
unset DISPLAY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
runtime=$(mktemp -d)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
socket=trelvo-test-$$
weston --backend=headless-backend.so --socket="$socket" --idle-time=0 >"$runtime/weston.log" 2>&1 &
weston=$!
trap 'kill $weston 2>/dev/null; wait $weston 2>/dev/null; rm -rf "$runtime"' EXIT
source "$(dirname "${BASH_SOURCE[0]}")/script-helpers.sh"
# A loaded machine may take a while to start it; the socket is the sign that it takes clients.
if ! await 30 $weston test -S "$runtime/$socket"; then
    show_log "Weston's headless compositor did not start:" "$runtime/weston.log"
    exit 1
fi
# The toolkit's Wayland plugin in Qt 6.4 (Debian 12) destroys a window's frame callback on the main thread
# without the lock its frame-event thread dispatches under; when a window closes while a frame is in
# flight, libwayland aborts in that thread with the assertion below. Later releases take the lock. That
# abort, and only that one, is the toolkit's: the test is run once more, and says so. Twice is a failure.
toolkit_race="wl_proxy_unref: Assertion \`proxy->refcount > 0' failed"
run() {
    WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland "$test_binary" 2>&1 | tee "$runtime/test.log"
    return "${PIPESTATUS[0]}"
}
# The compositor's log goes with a failure, so that the output of the failed run tells both sides.
status=0
run || status=$?
if [ $status -ne 0 ] && grep -qF "$toolkit_race" "$runtime/test.log"; then
    echo "== the toolkit's Wayland plugin aborted in its frame-event thread (a race of Qt 6.4); once more:"
    status=0
    run || status=$?
fi
if [ $status -ne 0 ]; then
    echo "== the compositor's log:" >&2
    cat "$runtime/weston.log" >&2
fi
exit $status
