#pragma once

#include <QString>
#include <QStringList>

// What the command line asks for. The program's own options are --help and --version; the toolkit's own
// options (-platform and the like) are passed over here and left to the toolkit.
struct CommandLine {
    enum class Action { Play, Help, Version, Refuse };
    Action action = Action::Play;
    QString text;                 // what to print: the help, the version, or the one line that refuses
    bool toolkitPlatform = false; // a -platform option names the window system to use
};

// Reads `arguments` (the program's name first). Needs an application object for its texts, and no
// window system.
CommandLine readCommandLine(const QStringList& arguments);

// The line that says there is no window system to show the game on, or an empty text when there is one:
// a display named in the environment, or a platform named on the command line or in QT_QPA_PLATFORM.
// Needs no application object.
QString missingDisplay(const CommandLine& commandLine);
