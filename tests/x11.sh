#!/usr/bin/env bash
# Runs a window test as an X11 client under a virtual X server of its own (Xvfb) with the openbox window
# manager, so that placement, activation and the keyboard's own repeats are those a desktop gives; stops
# both afterwards. The screen is 1280 x 1024, or TRELVO_X11_SCREEN (width x height).
set -euo pipefail
test_binary=$1
shift
# Not the caller's session or accessibility bus: on a desktop the windows under test would be told to the
# user's own screen reader. The toolkit starts a session bus for the X server here, as on a machine
# without a desktop.
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
log=$(mktemp)
exec 3< <(exec Xvfb -displayfd 1 -screen 0 "${TRELVO_X11_SCREEN:-1280x1024}x24" -nolisten tcp 2>"$log")
xvfb=$!
trap 'kill $xvfb ${wm:-} 2>/dev/null; rm -f "$log"' EXIT
if ! read -r -t 10 display <&3; then
    echo "Xvfb did not start:" >&2
    sed 's/^/    /' "$log" >&2
    exit 1
fi
export DISPLAY=:$display
source "$(dirname "${BASH_SOURCE[0]}")/script-helpers.sh"
# The server has said its display; the window manager is started once a client can open it, which on a
# loaded machine can be a moment later. A server that ended instead says why.
accepting() { xprop -root -display "$DISPLAY" >/dev/null 2>&1; }
if ! await 10 $xvfb accepting; then
    show_log "x11.sh: the X server on $DISPLAY took no client within 10 s; what it wrote:" "$log"
    exit 1
fi
openbox >"$log.wm" 2>&1 &
wm=$!
trap 'kill $xvfb $wm 2>/dev/null; rm -f "$log" "$log.wm"' EXIT
# The window manager is ready once it has claimed the screen's manager selection. Without it the test
# would meet no placement, activation or focus of a desktop and prove nothing of them: it stops.
managed() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
if ! await 10 $wm managed; then
    show_log "x11.sh: the window manager openbox did not take the screen $DISPLAY within 10 s; what it wrote:" \
        "$log.wm"
    show_log "and the X server:" "$log"
    exit 1
fi
QT_QPA_PLATFORM=xcb "$test_binary" "$@"
