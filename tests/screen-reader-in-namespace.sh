#!/usr/bin/env bash
# The game played by ear and by touch, in the process namespace that tests/screen-reader.sh made for it
# where it could: the Orca screen reader listens on an accessibility bus of its own, keys go in through the
# X server (xdotool), and what Orca says and shows on the braille line is read from its debug log, waited
# on line by line. Argument: the game's binary. TRELVO_OWN_PROCESSES is set where the namespace was had.
source "$(dirname "$0")/../tools/common.sh"
game=$1
work=$(mktemp -d)
log=$work/orca.log
pids=()
# Ends what the test started and leaves the test's own exit status as it was: what has ended already,
# the bus among it, is passed over.
finish() {
    if [ -n "${TRELVO_SPOKEN:-}" ]; then
        spoken >"$TRELVO_SPOKEN" || true
        cp "$log" "$TRELVO_SPOKEN.log" || true
    fi
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do # the game before the screen reader it talks to
        kill "${pids[i]}" 2>/dev/null || true
    done
    if [ -n "${DBUS_SESSION_BUS_PID:-}" ]; then
        kill "$DBUS_SESSION_BUS_PID" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap finish EXIT

source "$(dirname "$0")/orca-log.sh"
spoken() { orca_spoken "$log"; }
brailled_lines() { orca_brailled "$log"; }
notified() { orca_notified "$1" "$log"; }
# A push button's role, as Orca 43 says it and as Orca 48 does.
button='(push )?button'
heard=0      # utterances already matched
shown=0      # braille lines already matched
announced=() # the notifications expected, in order
fail() {
    echo "$1" >&2
    echo "Orca said, from shortly before the last line matched:" >&2
    spoken | tail -n +"$((heard > 3 ? heard - 3 : 1))" | sed 's/^/    /' >&2
    echo "The last keys Orca was given, and to which window:" >&2
    orca_keys "$log" | tail -n 6 | sed 's/^/    /' >&2
    echo "The game wrote:" >&2
    sed 's/^/    /' "$work/game.err" >&2 2>/dev/null || true
    exit 1
}
# Waits until the lines that the command $1 prints hold one matching the extended regular expression $2
# after the first $3 of them (a variable's name), and counts them in $3 up to it; false after 30 s.
await_line() {
    local -n upto=$3
    local deadline=$((SECONDS + 30)) at
    while ((SECONDS < deadline)); do
        at=$("$1" | tail -n +"$((upto + 1))" | grep -nxE -- "$2" | head -1 | cut -d: -f1 || true)
        if [ -n "$at" ]; then
            upto=$((upto + at))
            return 0
        fi
        sleep 0.1
    done
    return 1
}
# Hears the next line of a text that goes on with $rest (the caller's), the words known to come, and leaves
# in $rest those after it. A line ends where the window and the font make it end, not at a sentence.
read_on() {
    hear "$(literally "${rest%% *}") .*"
    local line
    line=$(spoken | sed -n "${heard}p")
    if [[ $line == "$rest"* ]]; then # on past the words known
        rest=
        return 0
    fi
    [[ $rest == "$line"* ]] || line=${line%.}
    [[ $rest == "$line"* ]] || fail "Orca did not read on with \"${rest:0:40}…\", but with: $line"
    rest=${rest#"$line"}
    rest=${rest# }
}
# Waits until Orca has said a line matching each of the extended regular expressions given, after the last
# one heard, in whatever order it said them; then counts up to the last of them.
hear_each() {
    local deadline=$((SECONDS + 30)) pattern at furthest
    while ((SECONDS < deadline)); do
        furthest=0
        for pattern in "$@"; do
            at=$(spoken | tail -n +"$((heard + 1))" | grep -nxE -- "$pattern" | head -1 | cut -d: -f1 || true)
            if [ -z "$at" ]; then
                furthest=-1
                break
            fi
            ((at > furthest)) && furthest=$at
        done
        if ((furthest > 0)); then
            heard=$((heard + furthest))
            return 0
        fi
        sleep 0.1
    done
    fail "Orca did not say each of: $*"
}
# Waits until Orca says a line matching the extended regular expression $1, after the last one heard.
hear() {
    await_line spoken "$1" heard || fail "Orca did not say: $1"
}
# Waits until Orca shows a braille line matching the extended regular expression $1, after the last one
# matched. Orca 43 shows the application and the window before the focus, Orca 48 the focus alone.
brailled() {
    await_line brailled_lines "$1" shown && return 0
    echo "Orca's braille line showed, from the last line matched:" >&2
    brailled_lines | tail -n +"$((shown + 1))" | sed 's/^/    /' >&2
    fail "Orca did not show on the braille line: $1"
}
literally() { printf '%s' "$1" | sed 's/[][\.*^$(){}?+|/]/\\&/g'; }
# Waits for the notification with exactly the text $1, said and shown on the braille line.
told() {
    announced+=("$1")
    hear "(notification )?$(literally "$1")"
    brailled "$(literally "$1")"
}
key() { xdotool key --clearmodifiers "$1"; }
# The function key F$1 (1 to 10), pressed alone as a player presses it: by its keycode in the X server's
# evdev keymap, where F1 is 67. Named, a function key is sent by xdotool with Alt held around it under
# Debian 14's keyboard data (xkb-data 2.48), as the X server's own events show; Alt+F1 is no shortcut.
function_key() { xdotool key --clearmodifiers "$((66 + $1))"; }
# How many key events Orca has been given: the toolkit hands every key its window gets to the screen
# reader first, but for the presses that call a menu item's shortcut or open a menu.
keys_to_orca() { orca_key_count "$log"; }
# Waits until Orca has been given $1 key events in all; false after 30 s.
await_keys() {
    local deadline=$((SECONDS + 30))
    until (($(keys_to_orca) >= $1)); do
        ((SECONDS < deadline)) || return 1
        sleep 0.05
    done
}
# Holds the key $1 down until Orca has been given it, which tells that the game's window got it.
hold_down() {
    local before
    before=$(keys_to_orca)
    xdotool keydown "$1"
    await_keys $((before + 1)) || fail "the game's window did not get the $1 key"
}
# Holds the key $1 down for $2 seconds, through the X server's own repeats, and lets it go; then waits
# until Orca has been given its release.
hold_for() {
    hold_down "$1"
    sleep "$2"
    local before
    before=$(keys_to_orca)
    xdotool keyup "$1"
    await_keys $((before + 1)) || fail "the game's window did not get the release of $1"
}
# Fails unless the notification with exactly the text $1 has been said $2 times so far.
told_times() {
    local times
    times=$(notified speech | grep -cxF -- "$1" || true)
    ((times == $2)) || fail "\"$1\" was told $times times, not $2"
}
# A modifier held, a key pressed and let go, then the modifier let go, each once the one before has come
# through to Orca. The key's press calls the game's shortcut or menu at once, so that only its release
# comes through; the toolkit gives the game the modifier's press only once Orca has answered for it, and
# a press of Alt that reaches the menu bar after the menu it opened counts as Alt pressed alone, which
# closes the menu again. No event of the game's shows that answer arriving: the key waits a moment more.
chord() {
    local before
    before=$(keys_to_orca)
    hold_down "$1"
    sleep 0.15
    xdotool key "$2"
    await_keys $((before + 2)) || fail "the game's window did not get the $2 key of $1+$2"
    xdotool keyup "$1"
}
# Waits until the window manager has given the keyboard to the window titled $1 and says so: the X
# server's focus and the window manager's active window are both on it. A key sent before then would go
# to the window under it, or be lost while the window manager, catching up with a window just closed,
# moves the focus once more.
window() {
    local deadline=$((SECONDS + 30)) focused
    until focused=$(xdotool getwindowfocus 2>/dev/null) &&
        [ "$focused" = "$(xdotool getactivewindow 2>/dev/null)" ] &&
        [ "$(xdotool getwindowname "$focused" 2>/dev/null)" = "$1" ]; do
        ((SECONDS < deadline)) || fail "the window \"$1\" did not get the keyboard"
        sleep 0.1
    done
}
# Hears the dialog titled $1 said as it opens. Orca 48 at times says the name and role twice in one
# utterance, with any program's dialog: it appends the dialog's name and role to a list it also keeps
# cached as the dialog's text, and then reads that text after them.
dialog() {
    hear "$1 dialog\\.?( $1 dialog\\.?)?"
}
# Hears the game's box with the message $1 read out, and answers it with Enter. On the braille line the
# message ends within the 32 cells a small display shows at once, whatever Orca puts before it.
box() {
    hear "alert $1\\."
    hear "OK $button\."
    brailled "(.* )?$1 alert( OK (push )?button)?"
    local line
    line=$(brailled_lines | sed -n "${shown}p")
    line=${line%%"$1"*}$1
    ((${#line} <= 32)) || fail "the box's message ends beyond the 32 cells of a display: $line"
    window Trelvo
    key Return
    window Pombrel
}
# Opens the settings through the menu and hears them open with the focus on OK, then their values.
open_settings() {
    chord alt o
    key e
    window Einstellungen
    dialog Einstellungen
    hear "OK $button\."
    told 'Streichhölzer: 15. Spielart: COMPUTER - SPIELER.'
}
# Presses the key $1 until the focus comes to a control whose spoken lines (the one that names its role,
# with the one before it) match $2.
move_to() {
    local lines
    for _ in $(seq 30); do
        key "$1"
        hear ".*\\b($button|radio button|spin button|text)\\b.*"
        lines=$(spoken | sed -n "$((heard - 1)),${heard}p" | tr '\n' ' ')
        if printf '%s\n' "$lines" | grep -qE -- "$2"; then return 0; fi
    done
    fail "$1 did not bring the focus to: $2"
}

# A session bus, the accessibility bus on it, and Orca with its defaults but for speech (below), with
# braille on: with no braille display Orca still logs each line it would show. Orca writes its log through
# a buffered file; on a terminal, which script gives it, it writes every line at once.
eval "$(dbus-launch --sh-syntax)"
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
pids+=($!)
export HOME=$work XDG_RUNTIME_DIR=$work
# Speech on, so that Orca makes every utterance (Orca 48 makes none of the messages it would only speak
# when speech is off), and no speech server, so that each is logged and none is synthesized.
mkdir -p "$HOME/.local/share/orca"
cat >"$HOME/.local/share/orca/orca-customizations.py" <<'SETTINGS'
import orca.settings
orca.settings.speechServerFactory = ""
orca.settings.speechFactoryModules = []
orca.settings.enableKeyEcho = False
SETTINGS
script -qfec "orca --enable=speech --enable=braille --debug-file=/dev/stdout" "$log" >/dev/null 2>&1 &
orca=$!
pids+=($orca)
# Orca listens once its event loop runs: Orca 43 logs it as starting the registry, Orca 48 as starting
# the AT-SPI main event loop.
deadline=$((SECONDS + 30))
until orca_listening "$log"; do
    why=
    if ! kill -0 "$orca" 2>/dev/null; then
        why="Orca ended before it listened"
    elif ((SECONDS >= deadline)); then
        why="Orca did not start listening within 30 s"
        others=$(pgrep -u "$(id -u)" -x orca | grep -vxF "$(pgrep -P "$orca" -x orca || true)" || true)
        [ -z "${TRELVO_OWN_PROCESSES:-}" ] && [ -n "$others" ] &&
            why="$why: another Orca of this user runs (process $others), and no process namespace could be had"
    fi
    [ -z "$why" ] || { show_log_tail "$why" "$log" 30; fail "$why"; }
    sleep 0.1
done

# What the game writes goes with a failure only: as it quits, the toolkit complains of the key events
# the screen reader has not answered yet.
"$game" 2>"$work/game.err" &
game_pid=$!
pids+=("$game_pid")
hear 'Pombrel( frame)?\.?'
hear "Streichholz 1 $button\."
told '15 Streichhölzer auf dem Tisch.'

# The game in scenes, each beginning where the one before left it (said at its head), in this order. What
# they share is the listener's alone: the lines heard so far and the notifications told.

# A held key acts once, however the toolkit and Orca hand its repeats on: Space held on Weiter lays one
# row; held on Computer with nothing taken, it brings one "Geschummelt". Asked where the game stands
# after each, the game has told nothing more.
# At the table, the row at the start, the focus on stick 1; left the same way, after a penalty.
held_keys_and_asking_in_a_box() {
    move_to Tab "Weiter $button\."
    hold_for space 2
    told 'Neue Reihe mit 15 Streichhölzern.'
    function_key 2
    told '15 Streichhölzer auf dem Tisch. Du bist dran. Stand: Computer 0, Anwender 0.'
    told_times 'Neue Reihe mit 15 Streichhölzern.' 1
    move_to shift+Tab "Computer $button\."
    hold_for space 2
    # Asked in the box, the game answers there, and the box stays up: where the game stands, its last
    # news (the row Weiter laid, not the answer before), and the rules, which close back to the box.
    hear "alert Geschummelt\."
    hear "OK $button\."
    window Trelvo
    function_key 2
    told '15 Streichhölzer auf dem Tisch. Du bist dran. Stand: Computer 0, Anwender 0.'
    function_key 3
    told 'Neue Reihe mit 15 Streichhölzern.'
    function_key 1
    window Spielregeln
    dialog Spielregeln
    key Escape
    # Back in the box, which Orca on a busy machine may or may not name again: answered once it has the
    # keyboard.
    window Trelvo
    key Return
    window Pombrel
    told 'Neue Reihe mit 15 Streichhölzern.'
    function_key 2
    told '15 Streichhölzer auf dem Tisch. Du bist dran. Stand: Computer 0, Anwender 0.'
    told_times 'Neue Reihe mit 15 Streichhölzern.' 3
}

# And in an open menu.
# At the table; left there, the menu closed.
asking_in_a_menu() {
    chord alt d
    hear 'Neues Spiel.*'
    function_key 2
    told '15 Streichhölzer auf dem Tisch. Du bist dran. Stand: Computer 0, Anwender 0.'
    key Escape
    key Escape
    window Pombrel
}

# Keys typed quickly, a stick, the turn closed and an empty turn closed: each thing told, none lost, the
# news in the order it happened (the final check of the notifications holds their order). Orca 48 and
# 51 present a box that opens straight after the news before it (a window's events go first there), so
# that the box is heard wherever it comes.
# At the table; left after a penalty and its new row, the focus on stick 1.
quick_keys_in_order() {
    move_to Tab "Streichholz 1 $button\."
    xdotool key --delay 5 space Return Return
    announced+=('Noch 14 Streichhölzer.' 'Computer nimmt 1 Streichholz. Noch 13 Streichhölzer.')
    hear_each '(notification )?Noch 14 Streichhölzer\.' \
        '(notification )?Computer nimmt 1 Streichholz\. Noch 13 Streichhölzer\.' 'alert Geschummelt\.'
    window Trelvo
    key Return
    window Pombrel
    told 'Neue Reihe mit 15 Streichhölzern.'
    move_to Tab "Streichholz 1 $button\."
}

# Against the computer: a stick (its count, and the table, where the focus rests in the stick's place,
# by its name), the computer's answer, a penalty and a new game.
# A fresh row, the focus on stick 1; left with 13 sticks, the user on turn.
against_the_computer() {
    key space
    hear 'Tisch\.'
    brailled '(.* )?Tisch'
    told 'Noch 14 Streichhölzer.'
    # Asked where the game stands, and for the last news again; the turn closed after it still has its stick.
    function_key 2
    told '14 Streichhölzer auf dem Tisch. Du bist dran und hast in diesem Zug 1 Streichholz genommen. Stand: Computer 0, Anwender 0.'
    function_key 3 # the game's last news, not the answer before it
    told 'Noch 14 Streichhölzer.'
    key Return
    told 'Computer nimmt 1 Streichholz. Noch 13 Streichhölzer.'
    function_key 4 # the row's moves so far
    told 'Reihe mit 15: du 1, Computer 1. Noch 13 Streichhölzer.'
    # With a screen reader running as the game started, its sounds are on: "Töne" is checked.
    chord alt a
    key Up
    key Up
    # (Orca 51 says the role and the item's place in the menu too; "not checked" does not match.)
    hear 'Töne(,? check menu item|,? check box|,? menu item)?,? checked([.,]? .*|\.)'
    brailled '(.* )?<x> Töne( .*)?'
    key Escape
    key Escape
}

# A turn in the shorter voice, asked where it stands; then the full voice again.
# With 13 sticks; left with a new game, the score at 0.
in_the_shorter_voice() {
    chord alt a
    key a
    told 'Knappe Ansagen.'
    move_to Tab "Streichholz [0-9]+ $button\."
    key space
    told 'Noch 12.'
    key Return
    told 'Computer 3. Noch 9.'
    function_key 2
    told '9 auf dem Tisch. Du dran. Computer 0, Anwender 0.'
    chord alt a
    key a
    told 'Ansagen wieder ausführlich.'
    key Return # nothing taken
    box Geschummelt
    told 'Neue Reihe mit 15 Streichhölzern.'
    chord ctrl n
    told 'Neues Spiel. Stand: Computer 0, Anwender 0. Neue Reihe mit 15 Streichhölzern.'
}

# One stick a turn: the computer leaves 13, 9, 5 and 1, and the user takes the last.
# A new game, the focus on the table; left at the table after the starter chosen back, at the designed size.
a_whole_game() {
    local turn
    for turn in '14 Streichhölzer.|Computer nimmt 1 Streichholz. Noch 13 Streichhölzer.' \
        '12 Streichhölzer.|Computer nimmt 3 Streichhölzer. Noch 9 Streichhölzer.' \
        '8 Streichhölzer.|Computer nimmt 3 Streichhölzer. Noch 5 Streichhölzer.' \
        '4 Streichhölzer.|Computer nimmt 3 Streichhölzer. Noch 1 Streichholz.'; do
        move_to Tab "Streichholz [0-9]+ $button\."
        key space
        told "Noch ${turn%%|*}"
        key Return
        told "${turn#*|}"
    done
    move_to Tab "Streichholz [0-9]+ $button\."
    key space
    box Verloren
    told 'Spiel vorbei: Du hast das letzte Streichholz genommen. Stand: Computer 1, Anwender 0. „Weiter“ legt eine neue Reihe.'
    # A press on the decided game says how to go on; Strg+N says the score is back at 0.
    key Return
    told 'Das Spiel ist vorbei. „Weiter“ legt eine neue Reihe.'
    chord ctrl n
    told 'Neues Spiel. Stand: Computer 0, Anwender 0. Neue Reihe mit 15 Streichhölzern.'
    chord alt d
    key w
    told 'Neue Reihe mit 15 Streichhölzern.'
    # Who begins the next row, told as it is chosen, and chosen back.
    chord alt o
    key w
    key c
    told 'Wer fängt an: Computer. Das gilt ab der nächsten Reihe.'
    chord alt o
    key w
    key a
    told 'Wer fängt an: Anwender. Das gilt ab der nächsten Reihe.'
    # Smaller than designed it does not go, and says so.
    chord ctrl minus
    told 'Kleiner geht es nicht: Das ist die ursprüngliche Größe.'
}

# The rules, a line at a time.
# At the table; left there.
the_rules() {
    function_key 1
    window Spielregeln
    dialog Spielregeln
    hear 'read only text\.' # named by the dialog alone, which has been said
    # A line is as long as the window and the font make it: the first two lines read begin the text,
    # the second where the first ends.
    local rest='Auf dem Tisch liegt eine Reihe von 15 bis 20 Streichhölzern. Wer am Zug ist, nimmt eines, zwei oder drei davon, indem er sie nacheinander anklickt.'
    read_on
    key Down
    read_on
    key Escape
    window Pombrel
}

# The settings say their values as they open, with the focus on OK; a value changed then is shown
# as it is, with nothing of what was said at the opening. Orca 48 says a spin button's role before its
# value, and shows it without "$l".
# At the table, 15 sticks; left there, nothing changed.
the_settings() {
    open_settings
    # Asked in a dialog, answered there.
    function_key 2
    told '15 Streichhölzer auf dem Tisch. Du bist dran. Stand: Computer 0, Anwender 0.'
    move_to Tab "Streichhölzer: (15 spin button|spin button 15)\."
    key Up
    brailled '(.*Einstellungen dialog )?Streichhölzer: 16( \$l ?)?'
    key Escape
    window Pombrel
    hear 'Pombrel( frame)?\.?'
}

# Two players, named in the dialog that the settings' OK brings up.
# At the table against the computer; left in two-player mode, Bert on turn.
two_players() {
    open_settings
    move_to Tab 'COMPUTER - SPIELER\.? selected radio button'
    key Up
    key Return
    # Each field's whole name said, selected to be typed over, and shown with its label on the braille
    # line.
    window 'Namen?'
    dialog 'Namen\?'
    hear '(.* )?Spieler 1 selected\.'
    brailled '(.*Namen\? dialog )?Spieler 1: Spieler 1( \$l)?'
    xdotool type Anna
    key Tab
    hear '(.* )?Spieler 2 selected\.'
    brailled '(.*Namen\? dialog )?Spieler 2: Spieler 2( \$l)?'
    xdotool type Bert
    key Return
    told 'Anna ist dran.'
    window Pombrel
    move_to Tab "Streichholz [0-9]+ $button\."
    key space
    told 'Noch 14 Streichhölzer.'
    move_to shift+Tab "Bert $button\."
    hold_for space 2 # once: a second hand-over would take nothing, and cost the row
    told 'Bert ist dran.'
    function_key 2
    told '14 Streichhölzer auf dem Tisch. Bert ist dran. Stand: Anna 0, Bert 0.'
    move_to shift+Tab "Anna $button\."
    key space # nothing taken
    box Geschummelt
    told 'Neue Reihe mit 15 Streichhölzern. Bert ist dran.'
    # The computer's move by the menu, which the design keeps with two players, after a stick taken: whose
    # turn it is after it.
    move_to Tab "Streichholz [0-9]+ $button\."
    key space
    told 'Noch 14 Streichhölzer.'
    chord alt d
    key c
    told 'Computer nimmt 1 Streichholz. Noch 13 Streichhölzer. Bert ist dran.'
}

# The whole game, or with TRELVO_GAME=short only its start, for a check of what the game leaves at its end.
if [ "${TRELVO_GAME:-whole}" = whole ]; then
    for scene in held_keys_and_asking_in_a_box asking_in_a_menu quick_keys_in_order against_the_computer in_the_shorter_voice a_whole_game the_rules the_settings two_players; do
        "$scene"
    done
fi

# Strg+Q held until the game has ended, and let go after: the toolkit hands every key to the screen reader
# first and keeps a copy until it answers, so a key let go while the game quits would be held unanswered
# when it ends, which the leak check would report.
hold_down ctrl
xdotool keydown q
status=0
wait "$game_pid" || status=$?
xdotool keyup q keyup ctrl
((status == 0)) || fail "the game ended with exit status $status"
expected=$(printf '%s\n' "${announced[@]}")
for what in speech braille; do
    notifications=$(notified $what)
    [ "$notifications" = "$expected" ] ||
        fail "the notifications were not each presented once in $what: $(diff <(echo "$expected") <(echo "$notifications"))"
done
# Orca 48 logs what it keeps in its list of notifications; Orca 43 keeps the text it shows in braille.
if grep -aq "NOTIFICATION PRESENTER: Adding" "$log"; then
    listed=$(sed -n "s/\r$//; s/^.*NOTIFICATION PRESENTER: Adding ' *\(.*[^ ]\) *'\.$/\1/p" "$log")
    [ "$listed" = "$expected" ] ||
        fail "Orca's list of notifications is not what was told: $(diff <(echo "$expected") <(echo "$listed"))"
fi
echo "Orca said and showed each of the ${#announced[@]} notifications once, in order"
