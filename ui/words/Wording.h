#pragma once

#include "Event.h"
#include "words/Commands.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

// A line the program writes to a terminal: the command it is called by, a colon, then `text`.
QString programLine(const QString& text);

// The game's facts in the words the player reads.
QString messageText(trelvo::Message message);

// A sentence that may hold a player's name: the name apart, so that a line too short for it can cut the
// name short and keep the rest whole.
struct NamedText {
    QString before;
    QString name;
    QString after;
    static NamedText plain(const QString& text) { return {text, {}, {}}; }
    QString whole() const { return before + name + after; }
    bool operator==(const NamedText&) const = default;
};

// Of the events so far (`recent`, then `added`), those the narration line still tells of: from the
// last row laid out on. Appends `added` to `recent` and drops what is older.
void keepForNarration(trelvo::Events& recent, const trelvo::Events& added);

// The narration line after the events `recent` (as keepForNarration keeps them), in `state`, with the
// players' names as shown: what the game did last on its own. Empty when there is nothing to tell.
NamedText narrationText(const trelvo::Events& recent, const trelvo::State& state,
                        const std::array<QString, 2>& names);

// How much is said: the full sentences, or, for a player who knows the game, as few words as tell the
// same facts, in the same order ("Computer 3. Noch 12.").
enum class Length { Full, Brief };

// The captions an announcement quotes, without their colons and mnemonics: the score lines' and the
// "Wer fängt an" items' (the user's, the computer's).
struct Captions {
    std::array<QString, 2> scores;
    std::array<QString, 2> starters;
};

// What a screen reader says after one or more operations (`events`, one operation's after the other's,
// ending in `state`), once any box is gone: what changed that only the eye would otherwise catch and that
// still holds, with the players' names and the captions as shown. Empty when nothing changed.
QString announcementText(const trelvo::Events& events, const trelvo::State& state,
                         const std::array<QString, 2>& names, const Captions& captions,
                         Length length = Length::Full);

// Where the game stands, told when the player asks: the sticks left, who is on turn and what the turn has
// taken so far, and the score under its captions (`scoreCaptions`, as the score lines show them); on a
// decided game, that it is over, the score and how to go on. With the players' names as shown.
QString standingText(const trelvo::State& state, const std::array<QString, 2>& names,
                     const std::array<QString, 2>& scoreCaptions, Length length = Length::Full);

// The moves of the row on the table, told when the player asks: the count it was laid out with, each
// move in order with who made it (the turn under way last), and the sticks left, or that the game is
// over. With the players' names as shown.
QString rowText(const trelvo::State& state, const std::array<QString, 2>& names,
                Length length = Length::Full);

// Said as the shorter voice is chosen or left, in the voice chosen.
QString lengthChosenText(Length length);

// Said when the window is asked to grow where it cannot (the screen holds no larger size) or to shrink
// below its designed size.
enum class SizeLimit { Largest, Smallest };
QString sizeLimitText(SizeLimit limit);

// What the settings dialog holds, said as it opens: the stick count and the chosen mode's caption.
QString settingsText(int stickCount, const QString& mode);
// A way an arrow key points, on the table as in words.
enum class Direction { Left, Right, Up, Down };
// Where an arrow key went nowhere: the edge of the table that way.
QString edgeText(Direction towards);
// ---- what the program writes to a terminal: the command line's help, and the lines on the standard
// error output that say what is missing or went wrong (each to be put after programLine's colon) ----

// Where the desktop's wish for high contrast comes from.
enum class ContrastSource { Toolkit, Portal };
// A change of the desktop's wish for high contrast, from `source`, will not be followed while the program
// runs.
QString desktopNotFollowedText(ContrastSource source);

// The help: what the program is, its option, and the usage line naming `program` as a shell calls it.
QString programDescription();
QString helpOptionText();
QString usageLine(const QString& program);
// Said after a refused command line: where the help is.
QString moreHelpText(const QString& program);
QString unexpectedArgumentText(const QString& argument);

// No window system named at all; none of those tried (`tried`, each as windowSystemText words it) could
// be reached.
QString noDisplayText();
QString unreachableText(const QStringList& tried);
// A window system the toolkit tries: X11 with the display `name` (empty: none set), Wayland with the
// display `name`, or the platform plugin `name`.
enum class WindowSystem { X11, Wayland, Platform };
QString windowSystemText(WindowSystem system, const QString& name);

// The toolkit's German texts are not in `folder`; the picture `name` or the licence is not in the program.
QString toolkitTextsMissingText(const QString& folder);
QString pictureMissingText(const QString& name);
QString licenceMissingText();
// The sounds stay silent: the library `detail` is missing, no sound server answers, or the sound theme
// lacks the sound `detail`.
enum class SoundsSilent { NoLibrary, NoSoundServer, NoThemeSound };
QString soundsSilentText(SoundsSilent why, const QString& detail);
// What the licence box shows in place of the missing text.
QString licenceInShortText();

// The name a player's place carries until it is named: "Spieler 1", "Spieler 2".
QString defaultName(trelvo::Player player);

// A player's name as shown: as typed, on one line, or the place's own name when it is left empty or
// holds only blanks.
QString shownName(const QString& typed, trelvo::Player player);

// What score line 0 (the computer's or player 1's) or 1 (the user's or player 2's) is headed with,
// without its colon: the players' names once they are named, else "Computer" and "Anwender".
QString scoreCaption(int lineIndex, const std::array<QString, 2>& names, bool named);

// ---- the help ----------------------------------------------------------------------------------

// The rules of the game and its keys, as rich text, with the keys of the commands the rules name
// (`ruleCommands`) each as the menu shows it (`keyOf` a command: "Strg+N").
QString rulesText(const std::function<QString(Command)>& keyOf);
// What the game is, with its version, as rich text.
QString aboutText(const QString& version);
