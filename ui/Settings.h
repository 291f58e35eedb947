#pragma once

#include "Game.h"

#include <QString>

#include <array>

// What the player has confirmed: in the settings dialog, under "Wer fängt an" and in the names dialog.
// The main window owns it; the dialogs are loaded from it and give back a new one.
struct Settings {
    int stickCount = trelvo::minRow; // for the next fresh row
    trelvo::Mode mode = trelvo::Mode::Computer;
    trelvo::Starter starter = trelvo::Starter::User;
    std::array<QString, 2> names{QStringLiteral("Spieler 1"), QStringLiteral("Spieler 2")};
    bool named = false; // the names dialog was confirmed: the score lines carry the names

};
