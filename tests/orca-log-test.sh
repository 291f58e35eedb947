#!/usr/bin/env bash
# The screen-reader test's reading of Orca's log (orca-log.sh), tried on recorded excerpts of the logs of
# Orca 43, 48 and 51 (orca-logs/orca-N.log: Debian 12's, 13's and 14's, each recorded by the screen-reader
# test as it passed there), each beside what is to be read from it (orca-N.expected). With --record, writes
# what is read now as the expected, to be checked by eye against the excerpt before it is kept.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/orca-log.sh"

read_all() {
    echo "== spoken"
    orca_spoken "$1"
    echo "== brailled"
    orca_brailled "$1"
    echo "== notified, said"
    orca_notified speech "$1"
    echo "== notified, brailled"
    orca_notified braille "$1"
    echo "== keys: $(orca_key_count "$1") events"
    orca_keys "$1"
    echo "== listening"
    if orca_listening "$1"; then echo yes; else echo no; fi
}

passed=0
failed=0
for log in "$here"/orca-logs/*.log; do
    expected=${log%.log}.expected
    if [ "${1:-}" = --record ]; then
        read_all "$log" >"$expected"
        continue
    fi
    if difference=$(diff -u "$expected" <(read_all "$log")); then
        echo "ok: $(basename "$log")"
        passed=$((passed + 1))
    else
        echo "FAIL: $(basename "$log") is read otherwise than expected:"
        printf '%s\n' "$difference" | sed 's/^/    /'
        failed=$((failed + 1))
    fi
done
[ "${1:-}" = --record ] && exit 0
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ] && [ "$passed" -gt 0 ]
