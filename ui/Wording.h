#pragma once

#include "Game.h"

#include <QString>

#include <array>

// The game's facts in the words the player reads.
QString messageText(trelvo::Message message);

// The narration line for `state`, with the players' names as shown; empty when there is nothing to tell.
QString narrationText(const trelvo::State& state, const std::array<QString, 2>& names);

// A player's name as shown: as typed, on one line, or the place's own name when it is left empty or
// holds only blanks.
QString shownName(const QString& typed, trelvo::Player player);
