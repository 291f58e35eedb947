// The game as a native Wayland client: its main window is mapped by the compositor, placing the windows
// (which Wayland leaves to the compositor) warns of nothing, and "Ende" ends the event loop with exit
// code 0. tests/wayland.sh runs it under a headless Weston.

#include "LoadedLibraries.h"
#include "ProgramFixture.h"

namespace {

QStringList warnings;
QtMessageHandler next = nullptr;

void collectWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtWarningMsg || type == QtCriticalMsg)
        warnings << text;
    next(type, context, text);
}

} // namespace

class WaylandTest : public QObject {
    Q_OBJECT

private slots:
    // The graphics driver that the toolkit's Wayland EGL support loads stays until the leak check.
    void cleanupTestCase() {
        keepLoadedLibraries();
        // A leak of the test's own, which the leak check must still find (the ctest entry
        // WaylandTest.plantedLeak, under the sanitizers).
        if (qEnvironmentVariableIsSet("TRELVO_PLANTED_LEAK"))
            qInfo("a leak planted at %p", static_cast<void*>(new char[96]));
    }

    void playsAsANativeClientAndEndsFromTheMenu() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
        next = qInstallMessageHandler(collectWarnings);
        Program p;
        QVERIFY2(QTest::qWaitForWindowExposed(&p.Form1), "the compositor did not map the main window");
        p.take(15);
        p.click(role::closeTurn); // a turn and the computer's answer
        QCOMPARE(visibleSticks(p.Form1).size(), std::size_t(13));
        p.confirmSettings(std::nullopt, trelvo::Mode::TwoPlayers); // both dialogs, shown at their places
        QVERIFY(p.in(role::handOverToOne)->isVisible());
        // The headless compositor has no keyboard, so no window of it is ever active and takes keys: "Ende"
        // is chosen as its menu item (Ctrl+Q itself is tested on the offscreen platform).
        QCOMPARE(p.action(controls::window::Ende1)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
        QTimer::singleShot(0, &p.Form1, [&p] { p.action(controls::window::Ende1)->trigger(); });
        // Only a guard against waiting for ever: "Ende" ends the loop at its first turn.
        QTimer::singleShot(60000, qApp, [] { QCoreApplication::exit(2); });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!p.Form1.isVisible());
        qInstallMessageHandler(next);
        QCOMPARE(warnings, QStringList());
    }
};

QTEST_MAIN(WaylandTest)
#include "WaylandTest.moc"
