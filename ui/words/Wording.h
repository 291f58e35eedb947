#pragma once

#include "Event.h"
#include "words/News.h"

#include <QString>
#include <QStringList>

#include <array>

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

// The narration line after the news of the events it still tells of (as keepForNarration keeps them), in
// `state`, with the players' names as shown: what the game did last on its own. Empty when there is
// nothing to tell.
NamedText narrationText(const News& news, const trelvo::State& state, const std::array<QString, 2>& names);

// How much is said: the full sentences, or, for a player who knows the game, as few words as tell the
// same facts, in the same order ("Computer 3. Noch 12.").
enum class Voice { Full, Brief };

// The captions an announcement quotes, without their colons and mnemonics: the score lines' and the
// "Wer fängt an" items' (the user's, the computer's).
struct Captions {
    std::array<QString, 2> scores;
    std::array<QString, 2> starters;
};

// What a screen reader says after the news of one or more operations, ending in `state`, once any box is
// gone: what changed that only the eye would otherwise catch and that still holds, with the players' names
// and the captions as shown. Empty when nothing changed.
QString announcementText(const News& news, const trelvo::State& state, const std::array<QString, 2>& names,
                         const Captions& captions, Voice length = Voice::Full);

// Where the game stands, told when the player asks: the sticks left, who is on turn and what the turn has
// taken so far, and the score under its captions (`scoreCaptions`, as the score lines show them); on a
// decided game, that it is over, the score and how to go on. With the players' names as shown.
QString standingText(const trelvo::State& state, const std::array<QString, 2>& names,
                     const std::array<QString, 2>& scoreCaptions, Voice length = Voice::Full);

// The moves of the row on the table, told when the player asks: the count it was laid out with, each
// move in order with who made it (the turn under way last), and the sticks left, or that the game is
// over. With the players' names as shown.
QString rowText(const trelvo::State& state, const std::array<QString, 2>& names, Voice length = Voice::Full);

// Said as the shorter voice is chosen or left, in the voice chosen.
QString voiceChosenText(Voice length);

// Said where the stick count field is stepped beyond its end `count`, the longest row or the shortest.
QString rowLengthLimitText(int count, bool longest);

// Said where Enter or Space on the table between two players presses nothing.
QString howTwoPlayersCloseATurnText();

// Said as the sounds are switched on or off.
QString soundsChosenText(bool on);

// Said when the window is asked to grow where it cannot (the screen holds no larger size) or to shrink
// below its designed size.
enum class SizeLimit { Largest, Smallest };
QString sizeLimitText(SizeLimit limit);

// What the settings dialog holds, said as it opens: the stick count and the chosen mode's caption.
QString settingsText(int rowLength, const QString& mode);
// A way an arrow key points, on the table as in words.
enum class Direction { Left, Right, Up, Down };
// Where an arrow key went nowhere: the edge of the table that way.
QString edgeText(Direction towards);
// The name a player's place carries until it is named: "Spieler 1", "Spieler 2".
QString defaultName(trelvo::Player player);

// A player's name as shown: as typed, on one line, or the place's own name when it is left empty or
// holds only blanks.
QString shownName(const QString& typed, trelvo::Player player);

// What score line 0 (the computer's or player 1's) or 1 (the user's or player 2's) is headed with,
// without its colon: the players' names once they are named, else "Computer" and "Anwender".
QString scoreCaption(int lineIndex, const std::array<QString, 2>& names, bool named);
