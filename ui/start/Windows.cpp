/*
 * Shows the main window and queues the rest, so complete() stays false until the event loop runs.
 */
#include "start/Windows.h"

#include "start/AppSetup.h"

#include <QTimer>

std::unique_ptr<Windows> startWindows() {
    auto windows = std::make_unique<Windows>();
    windows->Form1.show();
    // Form1 as context cancels the call if the windows go first, so w cannot dangle.
    QTimer::singleShot(0, &windows->Form1, [w = windows.get()] {
        setUpApplicationIcon();
        w->Form1.addMenuPictures();
        w->E = new TE(&w->Form1);
        w->Fr = new TFr(&w->Form1);
        w->Form1.attachDialogs(w->E, w->Fr);
    });
    return windows;
}
