#include "start/Windows.h"

#include "look/DesktopContrast.h"
#include "start/AppSetup.h"

#include <QTimer>

std::unique_ptr<Windows> startWindows() {
    auto windows = std::make_unique<Windows>();
    // Asked before the window shows, so that the desktop's answer comes as early as it can.
    auto* desktop = new DesktopContrast(&windows->Form1);
    QObject::connect(desktop, &DesktopContrast::wantedChanged, &windows->Form1, &TForm1::setHighContrast);
    windows->Form1.setHighContrast(desktop->wanted());
    windows->Form1.show();
    QTimer::singleShot(0, &windows->Form1, [w = windows.get()] {
        setUpApplicationIcon();
        w->Form1.addMenuPictures();
        w->E = new TE(&w->Form1);
        w->Fr = new TFr(&w->Form1);
        w->Form1.attachDialogs(w->E, w->Fr);
    });
    return windows;
}
