#pragma once

#include "dialogs/Einstell.h"
#include "dialogs/Nameu.h"
#include "table/spiel.h"

#include <QPointer>

#include <memory>

// The program's three windows, each made once and kept until the program ends: the main window, and the
// settings and names dialogs attached to it. The dialogs are the main window's children, and owned by it
// alone: they go with it, whatever else goes first.
struct Windows {
    TForm1 Form1;
    QPointer<TE> E;
    QPointer<TFr> Fr;

    // Both dialogs have been made and attached.
    bool complete() const { return E && Fr; }
};

// Makes the windows as the program starts: the main window at once, shown. The first sight of it needs
// neither the dialogs nor the icons; they are made at the event loop's first turn, after the window has
// been handed to the window system and while it maps and decorates it, and before any input can reach
// the window.
std::unique_ptr<Windows> startWindows();
