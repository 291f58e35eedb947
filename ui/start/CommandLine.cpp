#include "start/CommandLine.h"

#include "words/TerminalLines.h"
#include "words/Version.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>

#include <array>

namespace {

// The toolkit's own options that take a value, and those that do not.
constexpr std::array toolkitOptionsWithValue{"platform",        "platformpluginpath",
                                             "platformtheme",   "plugin",
                                             "qwindowgeometry", "geometry",
                                             "qwindowtitle",    "title",
                                             "qwindowicon",     "icon",
                                             "display",         "name",
                                             "session",         "style",
                                             "stylesheet",      "qmljsdebugger"};
constexpr std::array toolkitFlags{"reverse", "widgetcount", "nograb", "dograb", "testability"};

template <std::size_t N> bool oneOf(const std::array<const char*, N>& names, const QString& name) {
    for (const char* n : names)
        if (name == QLatin1String(n))
            return true;
    return false;
}

// The arguments without the toolkit's own options; `platform` gets the value of -platform if it is there.
QStringList ownArguments(const QStringList& arguments, QString& platform) {
    QStringList own{arguments.value(0)};
    platform.clear();
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        QString name = argument;
        while (name.startsWith(u'-'))
            name.remove(0, 1);
        const qsizetype equals = name.indexOf(u'=');
        const bool valueAttached = equals >= 0;
        if (valueAttached)
            name.truncate(equals);
        if (argument.startsWith(u'-') && oneOf(toolkitOptionsWithValue, name)) {
            const QString value = valueAttached ? argument.section(u'=', 1) : arguments.value(i + 1);
            if (name == QLatin1String("platform"))
                platform = value;
            if (!valueAttached)
                ++i; // its value
        } else if (!(argument.startsWith(u'-') && oneOf(toolkitFlags, name))) {
            own << argument;
        }
    }
    return own;
}

// A message of the toolkit's, with German quotes for the 'quoted' names in it.
QString germanQuotes(QString text) {
    static const QRegularExpression quoted(QStringLiteral("'([^']*)'"));
    return text.replace(quoted, QStringLiteral("„\\1“"));
}

} // namespace

CommandLine readCommandLine(const QStringList& arguments) {
    CommandLine result;
    QCommandLineParser parser;
    parser.setApplicationDescription(programDescription());
    // Only -h and --help: the toolkit's --help-all would promise its own options, which the program leaves
    // to it undescribed.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, helpOptionText());
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    const QString program = QLatin1String(trelvo::command);
    const QString hint = u' ' + moreHelpText(program);
    if (!parser.parse(ownArguments(arguments, result.toolkitPlatform))) {
        result.action = CommandLine::Action::Refuse;
        result.text = programLine(germanQuotes(parser.errorText()) + hint);
    } else if (parser.isSet(help)) {
        result.action = CommandLine::Action::Help;
        // The usage line names the program as it is called from a shell, not the path it was started by.
        QString text = parser.helpText();
        text.replace(0, text.indexOf(u'\n'), usageLine(program));
        result.text = text;
    } else if (parser.isSet(version)) {
        result.action = CommandLine::Action::Version;
        result.text = QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion();
    } else if (!parser.positionalArguments().isEmpty()) {
        result.action = CommandLine::Action::Refuse;
        result.text = programLine(unexpectedArgumentText(parser.positionalArguments().first()) + hint);
    }
    return result;
}

QString missingDisplay(const CommandLine& commandLine) {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (!qEnvironmentVariableIsEmpty(variable))
            return {};
    if (!commandLine.toolkitPlatform.isEmpty())
        return {};
    return programLine(noDisplayText());
}

namespace {

// One window system the toolkit tries, in words: a platform by its name, with the display it needs.
QString tried(const QString& platform) {
    const QString name = platform.section(u':', 0, 0); // without the platform's own options
    if (name == QLatin1String("xcb"))
        return windowSystemText(WindowSystem::X11, qEnvironmentVariable("DISPLAY"));
    if (name.startsWith(QLatin1String("wayland")))
        return windowSystemText(WindowSystem::Wayland,
                                qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0")));
    return windowSystemText(WindowSystem::Platform, name);
}

} // namespace

QString unreachableWindowSystem(const CommandLine& commandLine) {
    QString platforms = commandLine.toolkitPlatform;
    if (platforms.isEmpty())
        platforms = qEnvironmentVariable("QT_QPA_PLATFORM");
    QStringList attempts;
    if (!platforms.isEmpty()) {
        for (const QString& platform : platforms.split(u';', Qt::SkipEmptyParts))
            attempts << tried(platform);
    } else {
        // The toolkit's own choice: the desktop session's kind, X11 or Wayland, by the displays set.
        if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
            attempts << tried(QStringLiteral("wayland"));
        if (!qEnvironmentVariableIsEmpty("DISPLAY"))
            attempts << tried(QStringLiteral("xcb"));
    }
    return programLine(unreachableText(attempts));
}
