/*
 * Sets name, version, desktop entry, icon and key filter on the application object, which has to
 * exist before setUpApplication and setUpApplicationIcon run.
 */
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
    // The gate is looked up among the application's direct children, so a second call finds the
    // first one and installs no second filter. As its parent, the application also deletes it.
    if (!qApp->findChild<KeyGate*>(QString(), Qt::FindDirectChildrenOnly))
        qApp->installEventFilter(new KeyGate(qApp));
}

void setUpApplicationIcon() {
    // The large sizes are left to the desktop's icon theme.
    QApplication::setWindowIcon(pictures::icon(QStringLiteral("trelvo"), {16, 24, 32, 48, 64}));
}

QString loadToolkitTranslation(QTranslator& translator) {
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // The catalogue is only loaded here; the translator has no effect until the caller installs it
    // on the application.
    if (translator.load(QStringLiteral("qtbase_de"), folder))
        return {};
    return QStringLiteral("trelvo: Die deutschen Texte der Qt-Bibliothek fehlen (qtbase_de.qm in „%1“); "
                          "Standardknöpfe und Kontextmenüs bleiben englisch. Unter Debian bringt sie das "
                          "Paket qt6-translations-l10n.")
        .arg(folder);
}
