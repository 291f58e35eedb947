#pragma once

#include "State.h"

// What the settings dialog edits, and gives back when it is confirmed.
struct SettingsChoice {
    int stickCount = trelvo::minRow;
    trelvo::Mode mode = trelvo::Mode::Computer;
};
