#pragma once

#include <QString>
#include <QStringList>

// What the command line asks for. The program's own options are --help and --version; the toolkit's own
// options (-platform and the like) are passed over here and left to the toolkit.
struct CommandLine {
    enum class Action { Play, Help, Version, Refuse };
    Action action = Action::Play;
    QString text;            // what to print: the help, the version, or the one line that refuses
    QString toolkitPlatform; // the window system a -platform option names; empty: none
};

// Reads `arguments` (the program's name first). Needs an application object for its texts, and no
// window system.
CommandLine readCommandLine(const QStringList& arguments);

// The line that says there is no window system to show the game on, or an empty text when there is one:
// a display named in the environment, or a platform named on the command line or in QT_QPA_PLATFORM.
// Needs no application object.
QString missingDisplay(const CommandLine& commandLine);

// The line that says no window system could be reached, naming what the toolkit tried: the platform
// named on the command line or in QT_QPA_PLATFORM, and the display it connects to. Needs no application
// object.
QString unreachableWindowSystem(const CommandLine& commandLine);
