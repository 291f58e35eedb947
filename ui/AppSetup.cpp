#include "AppSetup.h"

#include "KeyGate.h"
#include "Pictures.h"
#include "Version.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

void setUpApplicationTexts() {
    QCoreApplication::setApplicationName(QStringLiteral("Trelvo"));
    QCoreApplication::setApplicationVersion(QLatin1String(trelvo::version));
}

void setUpApplication() {
    setUpApplicationTexts();
    QGuiApplication::setDesktopFileName(QStringLiteral("de.trelvo.Trelvo"));
    if (!qApp->findChild<KeyGate*>(QString(), Qt::FindDirectChildrenOnly))
        qApp->installEventFilter(new KeyGate(qApp));
}

void setUpApplicationIcon() {
    // The large sizes are left to the desktop's icon theme.
    QApplication::setWindowIcon(pictures::icon(QStringLiteral("trelvo"), {16, 24, 32, 48, 64}));
}

void loadToolkitTranslation(QTranslator& translator) {
    if (!translator.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        qWarning("the toolkit's German catalogue qtbase_de.qm is missing (Debian: qt6-translations-l10n)");
}
