#pragma once

#include "Game.h"

#include <QString>

#include <array>

// What the player has confirmed that the game does not keep: the stick count of the settings dialog, who
// begins under "Wer fängt an", and the names of the names dialog. The main window owns it. (The mode is
// the game's.)
struct Settings {
    int stickCount = trelvo::minRow; // for the next fresh row
    trelvo::Starter starter = trelvo::Starter::User;
    std::array<QString, 2> names{QStringLiteral("Spieler 1"), QStringLiteral("Spieler 2")};
    bool named = false; // the names dialog was confirmed: the score lines carry the names
};

// What the settings dialog edits, and gives back when it is confirmed.
struct SettingsChoice {
    int stickCount = trelvo::minRow;
    trelvo::Mode mode = trelvo::Mode::Computer;
};
