#!/usr/bin/env bash
# Plays the game by ear and by touch with the Orca screen reader (tests/screen-reader-in-namespace.sh).
# Runs under tests/x11.sh, which gives it an X server and a window manager. Argument: the game's binary.
# With TRELVO_SPOKEN set to a file name, everything Orca said is written there; with TRELVO_GAME=short the
# game is quit once its start has been told.
#
# Orca starts only where no other Orca of the same user runs, and its --replace kills every other one: on
# a desktop, the user's own screen reader. In a process namespace of its own, this Orca sees only the
# test's processes, and all of them end with it. Where no namespace can be had, it runs as it is.
set -euo pipefail
game_by_ear=$(dirname "$0")/screen-reader-in-namespace.sh
namespaced=(unshare --map-root-user --pid --fork --mount-proc)
if "${namespaced[@]}" true 2>/dev/null; then
    TRELVO_OWN_PROCESSES=1 exec "${namespaced[@]}" "$game_by_ear" "$@"
fi
exec "$game_by_ear" "$@"
