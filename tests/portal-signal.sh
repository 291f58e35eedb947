#!/usr/bin/env bash
# The program itself, started on a session bus of the test's own, asks the bus for the desktop portal's
# SettingChanged signal, without which a change of the desktop's contrast is never heard while it runs;
# and says nothing on the standard error output of not following it. Run under dbus-run-session with the
# test's bus configuration. Argument: the game's binary.
set -euo pipefail
game=$1
work=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true; rm -rf "$work"' EXIT
dbus-monitor --session "type='method_call',interface='org.freedesktop.DBus',member='AddMatch'" \
    >"$work/monitor" 2>/dev/null &
pids+=($!)
source "$(dirname "${BASH_SOURCE[0]}")/script-helpers.sh"
# The monitor listens once it has become one: the bus tells it its name first.
await 10 "${pids[0]}" grep -q 'string' "$work/monitor" || true
QT_QPA_PLATFORM=offscreen "$game" 2>"$work/game.err" &
pids+=($!)
wanted="member='SettingChanged'"
if await 15 "${pids[1]}" grep -q "$wanted" "$work/monitor"; then
    if grep -q 'nicht verfolgt' "$work/game.err"; then
        show_log "the game said it does not follow the desktop, though the bus took its match rule:" \
            "$work/game.err"
        exit 1
    fi
    echo "the game asked the bus for the portal's SettingChanged"
    exit 0
fi
echo "the game did not ask the bus for the portal's SettingChanged within 15 s; the match rules it asked for:" >&2
grep -A1 AddMatch "$work/monitor" | grep string >&2 || true
show_log "the game wrote:" "$work/game.err"
exit 1
