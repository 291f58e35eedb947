# Reads the debug log of the Orca screen reader (Orca 43, 48 and 51, as Debian 12, 13 and 14 have it), as
# the screen-reader test waits on it: what Orca said, what it showed on the braille line, what it
# presented as notifications, and the keys it was given. Each function reads the log $1 (orca_notified:
# $2) as far as it has been written, and prints nothing where there is none yet. Sourced, not run; tried
# on recorded excerpts of each Orca's log by tests/orca-log-test.sh.

# What Orca has said so far, an utterance a line; an utterance of several lines goes on in the log's next
# lines, up to the voice that ends it. The log comes through a terminal, with a carriage return a line.
# Orca 48 says a notification's role and text as two utterances: here they are one line. Orca 43 says
# the text alone, as it does for a notification inside a status bar.
orca_spoken() {
    awk '
        { sub(/\r$/, "") }
        /SPEECH OUTPUT: \047/ { text = $0; sub(/^.*SPEECH OUTPUT: \047/, "", text); open = 1 }
        open && !/SPEECH OUTPUT: \047/ { line = $0; sub(/^ +/, "", line); text = text " " line }
        open && /\047 *\{.established.: / {
            sub(/\047 *\{.*$/, "", text)
            open = 0
            if (text == "notification") { role = text " "; next }
            # the full stop that Orca 43 and 48 end an utterance with, and Orca 51 leaves out
            if (text ~ /[[:alnum:]]$/) text = text "."
            print role text
            role = ""
        }
    ' "$1" 2>/dev/null
}
# What Orca has shown on the braille line so far, a line each, as the log has it: a braille display
# shows the same (none is needed for the log).
orca_brailled() {
    awk '{ sub(/\r$/, "") } /BRAILLE LINE:  \047/ { t = $0; sub(/^.*BRAILLE LINE:  \047/, "", t); sub(/\047$/, "", t); print t }' \
        "$1" 2>/dev/null
}
# The texts Orca presented as notifications, in order: what it said, or what it showed, right after each
# notification's showing (Orca 43 logs it as an object event, Orca 48 and 51 as a dequeued event, 51 with
# the object's address). Orca 43 says the name of a dialog around a notification before it, as it does
# for any object told in a dialog.
orca_notified() {
    awk -v what="$1" '
        { sub(/\r$/, "") }
        /OBJECT EVENT: object:state-changed:showing \(1, 0, \[notification|Dequeued object:state-changed:showing for \[notification( \(0x[0-9a-f]+\))?\].*\(1, 0, \[notification/ {
            pending = 1
            next
        }
        pending && what == "speech" && /SPEECH OUTPUT: \047/ {
            t = $0; sub(/^.*SPEECH OUTPUT: \047/, "", t); sub(/\047 *\{.*$/, "", t)
            # the role, said apart by Orca 48; the dialog around, which Orca 43 says first
            if (t == "notification" || t ~ / dialog$/) next
            print t; pending = 0
        }
        pending && what == "braille" && /BRAILLE LINE:  \047/ {
            t = $0; sub(/^.*BRAILLE LINE:  \047/, "", t); sub(/\047$/, "", t); print t; pending = 0
        }
    ' "$2" 2>/dev/null
}
# How many key events Orca has been given: the toolkit hands every key its window gets to the screen
# reader first, but for the presses that call a menu item's shortcut or open a menu.
orca_key_count() {
    grep -ac 'vvvvv PROCESS ATSPI_KEY_' "$1" 2>/dev/null || true
}
# The keys Orca was given, in order, each with the window it went to ("KEY ... in Pombrel").
orca_keys() {
    awk '{ sub(/\r$/, "") } /vvvvv PROCESS ATSPI_KEY_/ { key = $0; sub(/^.*PROCESS /, "", key); sub(/ vvvvv$/, "", key) }
        key != "" && /WINDOW: / { sub(/^.*WINDOW: +/, ""); print key " in " $0; key = "" }' "$1" 2>/dev/null
}
# Orca listens: its event loop runs. Orca 43 logs it as starting the registry, Orca 48 and 51 as starting
# the AT-SPI main event loop.
orca_listening() {
    grep -aqE 'ORCA: Starting (registry|Atspi main event loop)' "$1" 2>/dev/null
}
