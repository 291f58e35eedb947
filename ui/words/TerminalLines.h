#pragma once

#include <QString>
#include <QStringList>

// What the program writes to a terminal: the command line's help, and the lines on the standard error
// output that say what is missing or went wrong, each put after programLine's colon.

// A line the program writes to a terminal: the command it is called by, a colon, then `text`.
QString programLine(const QString& text);

// Where the desktop's wish for high contrast comes from.
enum class ContrastSource { Toolkit, Portal };
// A change of the desktop's wish for high contrast, from `source`, will not be followed while the program
// runs.
QString desktopNotFollowedText(ContrastSource source);

// The help: what the program is, its option, and the usage line naming `program` as a shell calls it.
QString programDescription();
QString helpOptionText();
QString usageLine(const QString& program);
// Said after a refused command line: where the help is.
QString moreHelpText(const QString& program);
QString unexpectedArgumentText(const QString& argument);

// No window system named at all; none of those tried (`tried`, each as windowSystemText words it) could
// be reached.
QString noDisplayText();
QString unreachableText(const QStringList& tried);
// A window system the toolkit tries: X11 with the display `name` (empty: none set), Wayland with the
// display `name`, or the platform plugin `name`.
enum class WindowSystem { X11, Wayland, Platform };
QString windowSystemText(WindowSystem system, const QString& name);

// The toolkit's German texts are not in `folder`; the picture `name` or the licence is not in the program.
QString toolkitTextsMissingText(const QString& folder);
QString pictureMissingText(const QString& name);
QString licenceMissingText();
// The sounds stay silent: the library `detail` is missing, no sound server answers, or the sound theme
// lacks the sound `detail`.
enum class SoundsSilent { NoLibrary, NoSoundServer, NoThemeSound };
QString soundsSilentText(SoundsSilent why, const QString& detail);
// What the licence box shows in place of the missing text.
QString licenceInShortText();
