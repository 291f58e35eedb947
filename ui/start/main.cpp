#include "start/AppSetup.h"
#include "start/CommandLine.h"
#include "start/StartGuard.h"
#include "start/Windows.h"

#include <QApplication>
#include <QTranslator>

#include <cstdio>
#include <optional>

namespace {

void print(std::FILE* stream, const QString& text) {
    std::fputs(qPrintable(text.endsWith(u'\n') ? text : text + u'\n'), stream);
}

// Reads the command line before any window system is touched, so that --help, --version and a refusal
// work without a display. Returns the exit code to stop with, or -1 to play with `commandLine`. With no
// arguments, as from the desktop's menu, there is nothing to read and no application object is made for it.
int readArguments(int argc, char* argv[], QTranslator& german, CommandLine& commandLine) {
    if (argc <= 1) {
        const QString missing = missingDisplay(commandLine);
        if (!missing.isEmpty())
            print(stderr, missing);
        return missing.isEmpty() ? -1 : 1;
    }
    QCoreApplication reader(argc, argv);
    setUpApplicationTexts();
    QCoreApplication::installTranslator(&german);
    commandLine = readCommandLine(QCoreApplication::arguments());
    switch (commandLine.action) {
    case CommandLine::Action::Help:
    case CommandLine::Action::Version:
        print(stdout, commandLine.text);
        return 0;
    case CommandLine::Action::Refuse:
        print(stderr, commandLine.text);
        return 1;
    case CommandLine::Action::Play:
        break;
    }
    if (const QString missing = missingDisplay(commandLine); !missing.isEmpty()) {
        print(stderr, missing);
        return 1;
    }
    return -1;
}

} // namespace

int main(int argc, char* argv[]) {
    useUtf8CharacterType();
    QTranslator german;
    if (const QString missing = loadToolkitTranslation(german); !missing.isEmpty())
        print(stderr, missing);
    CommandLine commandLine;
    if (const int stop = readArguments(argc, argv, german, commandLine); stop >= 0)
        return stop;

    std::optional<StartGuard> guard(std::in_place, unreachableWindowSystem(commandLine));
    QApplication app(argc, argv);
    guard.reset();
    QApplication::installTranslator(&german);
    setUpApplication();

    const std::unique_ptr<Windows> windows = startWindows();
    return QApplication::exec();
}
