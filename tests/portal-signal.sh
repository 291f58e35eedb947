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
# The monitor listens once it has become one: the bus tells it its name first.
for _ in $(seq 100); do
    grep -q 'string' "$work/monitor" 2>/dev/null && break
    sleep 0.1
done
QT_QPA_PLATFORM=offscreen "$game" 2>"$work/game.err" &
pids+=($!)
wanted="member='SettingChanged'"
for _ in $(seq 150); do
    if grep -q "$wanted" "$work/monitor"; then
        if grep -q 'nicht verfolgt' "$work/game.err"; then
            echo "the game said it does not follow the desktop, though the bus took its match rule:" >&2
            cat "$work/game.err" >&2
            exit 1
        fi
        echo "the game asked the bus for the portal's SettingChanged"
        exit 0
    fi
    kill -0 "${pids[1]}" 2>/dev/null || break
    sleep 0.1
done
echo "the game did not ask the bus for the portal's SettingChanged within 15 s; the match rules it asked for:" >&2
grep -A1 AddMatch "$work/monitor" | grep string >&2 || true
echo "the game wrote:" >&2
cat "$work/game.err" >&2
exit 1
