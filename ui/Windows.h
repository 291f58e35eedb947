#pragma once

#include "Einstell.h"
#include "Nameu.h"
#include "spiel.h"

#include <memory>
#include <optional>

// The program's three windows, each made once and kept until the program ends: the main window, and the
// settings and names dialogs attached to it.
struct Windows {
    TForm1 Form1;
    std::optional<TE> E;
    std::optional<TFr> Fr;

    // Both dialogs have been made and attached.
    bool complete() const { return E && Fr; }
};

// Makes the windows as the program starts: the main window at once, shown. The first sight of it needs
// neither the dialogs nor the icon; they are made at the event loop's first turn, after the window has
// been handed to the window system and while it maps and decorates it, and before any input can reach
// the window.
std::unique_ptr<Windows> startWindows();
