#pragma once

#include "Game.h"

#include <QString>

// The game's facts in the words the player reads.
QString messageText(trelvo::Message message);
// The narration line; empty when there is nothing to tell.
QString narrationText(const trelvo::Narration& narration);
