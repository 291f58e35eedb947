#pragma once

#include "State.h"

// What the settings dialog edits, and gives back when it is confirmed.
struct SettingsChoice {
    int rowLength = trelvo::minRow; // the sticks a fresh row lays out
    trelvo::Mode mode = trelvo::Mode::Computer;
};
