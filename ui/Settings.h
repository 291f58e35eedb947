#pragma once

#include "Game.h"
#include "Wording.h"

#include <QString>

#include <array>

// The players' names as the names dialog confirmed them, which the main window keeps; the game knows
// the players by their places only.
struct PlayerNames {
    std::array<QString, 2> names{defaultName(trelvo::Player::One), defaultName(trelvo::Player::Two)};
    bool named = false; // the names dialog was confirmed: the score lines carry the names
};

// What the settings dialog edits, and gives back when it is confirmed.
struct SettingsChoice {
    int stickCount = trelvo::minRow;
    trelvo::Mode mode = trelvo::Mode::Computer;
};
