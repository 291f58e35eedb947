#include "Einstell.h"
#include "Look.h"
#include "Nameu.h"
#include "spiel.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Trelvo")); // the caption of every message box
    QApplication::setApplicationVersion(QStringLiteral(TRELVO_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("de.trelvo.Trelvo"));
    QApplication::setWindowIcon(look::picture(QStringLiteral("trelvo")));

    // Created once, in this order, and kept until the main window closes.
    TForm1 Form1;
    TE E(&Form1);
    TFr Fr(&Form1);
    Form1.attachDialogs(&E, &Fr);

    Form1.show();
    return QApplication::exec();
}
