#include "start/Windows.h"

#include "look/DesktopContrast.h"
#include "start/AppSetup.h"

#include <QTimer>

std::unique_ptr<Windows> startWindows() {
    auto windows = std::make_unique<Windows>();
    windows->Form1.show();
    QTimer::singleShot(0, &windows->Form1, [w = windows.get()] {
        // The desktop is asked once the window is on its way to the screen: nothing before its first
        // sight waits for the session bus, and a wish for high contrast redraws it once when it comes.
        auto* desktop = new DesktopContrast(&w->Form1);
        QObject::connect(desktop, &DesktopContrast::wantedChanged, &w->Form1, &TForm1::setHighContrast);
        w->Form1.setHighContrast(desktop->wanted());
        w->Form1.hearWhetherAScreenReaderRuns();
        setUpApplicationIcon();
        w->Form1.addMenuPictures();
        w->E = new TE(&w->Form1);
        w->Fr = new TFr(&w->Form1);
        w->Form1.attachDialogs(w->E, w->Fr);
    });
    return windows;
}
