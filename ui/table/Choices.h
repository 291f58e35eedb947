#pragma once

#include "words/Wording.h"

// The player's choices of the View menu, one value the main window owns and reads; the menu's check marks
// only show it. None is kept between runs: each starts as it stands here.
struct Choices {
    bool highContrast = false; // everything drawn in high contrast
    bool sounds = false;       // the event sounds play
    bool soundsChosen = false; // the player checked or unchecked the sounds: the desktop no longer decides
    Voice voice = Voice::Full;
};
