#pragma once

#include "Game.h"

#include <QString>

#include <array>

// The game's facts in the words the player reads.
QString messageText(trelvo::Message message);

// The narration line for `state`, with the players' names as shown; empty when there is nothing to tell.
QString narrationText(const trelvo::State& state, const std::array<QString, 2>& names);

// The captions an announcement quotes, without their colons and mnemonics: the score lines' and the
// "Wer fängt an" items' (the user's, the computer's).
struct Captions {
    std::array<QString, 2> scores;
    std::array<QString, 2> starters;
};

// What a screen reader says after an operation, once its box, if any, is gone: what changed that only
// the eye would otherwise catch, with the players' names as shown and the captions as shown. Empty when
// the operation changed nothing.
QString announcementText(const trelvo::Outcome& outcome, const std::array<QString, 2>& names,
                         const Captions& captions);

// What the settings dialog holds, said as it opens: the stick count and the chosen mode's caption.
QString settingsText(int stickCount, const QString& mode);

// The name a player's place carries until it is named: "Spieler 1", "Spieler 2".
QString defaultName(trelvo::Player player);

// A player's name as shown: as typed, on one line, or the place's own name when it is left empty or
// holds only blanks.
QString shownName(const QString& typed, trelvo::Player player);

// What score line 0 (the computer's or player 1's) or 1 (the user's or player 2's) is headed with,
// without its colon: the players' names once they are named, else "Computer" and "Anwender".
QString scoreCaption(int lineIndex, const std::array<QString, 2>& names, bool named);
