#include "start/AppSetup.h"

#include "access/Notification.h"
#include "access/TextFieldAccessible.h"
#include "dialogs/GameMessage.h"
#include "input/PressGate.h"
#include "look/GameStyle.h"
#include "look/Pictures.h"
#include "words/TerminalLines.h"
#include "words/Version.h"

#include <QAccessible>
#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <array>
#include <clocale>
#include <cstdlib>
#include <langinfo.h>
#include <string>
#include <strings.h>

namespace {

bool isUtf8CharacterType() {
    const char* codeset = nl_langinfo(CODESET);
    return strcasecmp(codeset, "UTF-8") == 0 || strcasecmp(codeset, "utf8") == 0;
}

// The locale of the environment's character type in UTF-8 (de_DE@euro and de_DE.ISO-8859-1 become
// de_DE.UTF-8) where the system has it, else C.UTF-8; empty where neither is there.
std::string utf8CharacterType() {
    std::string name = std::setlocale(LC_CTYPE, nullptr);
    name = name.substr(0, name.find_first_of(".@")) + ".UTF-8";
    for (const char* candidate : {name.c_str(), "C.UTF-8"})
        if (const char* chosen = std::setlocale(LC_CTYPE, candidate))
            return chosen;
    return {};
}

} // namespace

void useUtf8CharacterType() {
    std::setlocale(LC_ALL, "");
    if (isUtf8CharacterType())
        return;
    const std::string characterType = utf8CharacterType();
    if (characterType.empty())
        return;
    // LC_ALL would override the character type: its value goes to each of the other categories instead.
    if (const char* all = std::getenv("LC_ALL"); all != nullptr && *all != '\0') {
        const std::string chosen = all;
        constexpr std::array others{"LC_COLLATE",   "LC_MESSAGES",    "LC_MONETARY",      "LC_NUMERIC",
                                    "LC_TIME",      "LC_PAPER",       "LC_NAME",          "LC_ADDRESS",
                                    "LC_TELEPHONE", "LC_MEASUREMENT", "LC_IDENTIFICATION"};
        for (const char* category : others)
            setenv(category, chosen.c_str(), 1);
        unsetenv("LC_ALL");
    }
    setenv("LC_CTYPE", characterType.c_str(), 1);
}

void setUpApplicationTexts() {
    QCoreApplication::setApplicationName(QLatin1String(trelvo::name));
    QCoreApplication::setApplicationVersion(QLatin1String(trelvo::version));
}

void setUpApplication() {
    setUpApplicationTexts();
    QGuiApplication::setDesktopFileName(QLatin1String(trelvo::applicationId));
    if (qobject_cast<GameStyle*>(QApplication::style()) == nullptr)
        QApplication::setStyle(new GameStyle);
    if (qApp->findChild<PressGate*>(QString(), Qt::FindDirectChildrenOnly))
        return; // set up already
    qApp->installEventFilter(new PressGate(qApp));
    // The program's own accounts to assistive technology, each for the controls of one class.
    for (const auto factory : {notificationAccessible, textFieldAccessible, alertAccessible})
        QAccessible::installFactory(factory);
}

void setUpApplicationIcon() {
    // The sizes of a title bar and a task bar; the large ones are left to the desktop's icon theme, which
    // has them all.
    QApplication::setWindowIcon(pictures::icon(QStringLiteral("trelvo"), 64));
}

QString loadToolkitTranslation(QTranslator& translator) {
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (translator.load(QStringLiteral("qtbase_de"), folder))
        return {};
    return programLine(toolkitTextsMissingText(folder));
}
