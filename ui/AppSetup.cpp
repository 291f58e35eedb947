#include "AppSetup.h"

#include "Look.h"
#include "Version.h"

#include <QApplication>

void setUpApplication() {
    QApplication::setApplicationName(QStringLiteral("Trelvo"));
    QApplication::setApplicationVersion(QLatin1String(trelvo::version));
    QApplication::setDesktopFileName(QStringLiteral("de.trelvo.Trelvo"));
    // The large sizes are left to the desktop's icon theme.
    QApplication::setWindowIcon(look::picture(QStringLiteral("trelvo"), {16, 24, 32, 48, 64}));
}
