#include "AppSetup.h"
#include "Einstell.h"
#include "Nameu.h"
#include "spiel.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    setUpApplication();

    // Created once, in this order, and kept until the main window closes.
    TForm1 Form1;
    TE E(&Form1);
    TFr Fr(&Form1);
    Form1.attachDialogs(&E, &Fr);

    Form1.show();
    return QApplication::exec();
}
