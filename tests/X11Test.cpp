// The windows as an X11 client under a real window manager, played with real key events: xdotool holds a
// key past the keyboard's repeat delay, and the X server sends its own repeats. tests/x11.sh runs this
// under Xvfb with openbox.

#include "LoadedLibraries.h"
#include "ProgramFixture.h"

#include <QProcess>
#include <QScreen>
#include <QSignalSpy>

namespace {

// Holds `key` (an X key name) down for `seconds` through the X server, while this event loop runs on.
bool holdKey(const QString& key, double seconds = 1.2) {
    QProcess xdotool;
    xdotool.start(QStringLiteral("sh"),
                  {QStringLiteral("-c"),
                   QStringLiteral("xdotool keydown %1; sleep %2; xdotool keyup %1").arg(key).arg(seconds)});
    return QTest::qWaitFor([&] { return xdotool.state() == QProcess::NotRunning; }, 10000) &&
           xdotool.exitCode() == 0;
}

bool tapKey(const QString& key) {
    return QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), key}) == 0;
}

// The place and size of an X window with its frame, as the X server has it.
QRect framedGeometry(WId window) {
    QProcess xwininfo;
    xwininfo.start(QStringLiteral("xwininfo"),
                   {QStringLiteral("-frame"), QStringLiteral("-id"), QString::number(window)});
    if (!xwininfo.waitForFinished(5000))
        return {};
    const QString info = QString::fromLatin1(xwininfo.readAllStandardOutput());
    auto number = [&info](const char* label) {
        const qsizetype at = info.indexOf(QLatin1String(label));
        return at < 0 ? 0 : info.mid(at + qsizetype(qstrlen(label))).section(u'\n', 0, 0).trimmed().toInt();
    };
    return QRect(number("Absolute upper-left X:"), number("Absolute upper-left Y:"), number("Width:"),
                 number("Height:"));
}

} // namespace

class X11Test : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb")); }
    // What the toolkit's X11 plugin has loaded for its GLX support stays until the leak check.
    void cleanupTestCase() { keepLoadedLibraries(); }

    void aHeldKeyPressesOnce_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("twoPlayers");
        QTest::addColumn<QString>("key");
        for (const char* key : {"Return", "space"}) {
            QTest::addRow("Computer, %s", key) << "Button16" << false << key;
            QTest::addRow("Weiter, %s", key) << "Button17" << false << key;
            QTest::addRow("SP1, %s", key) << "SP1" << true << key;
            QTest::addRow("SP2, %s", key) << "SP2" << true << key;
            QTest::addRow("Weiter of two players, %s", key) << "Button17" << true << key;
        }
    }

    void aHeldKeyPressesOnce() {
        QFETCH(QString, button);
        QFETCH(bool, twoPlayers);
        QFETCH(QString, key);
        Program p;
        if (twoPlayers)
            p.confirmSettings(std::nullopt, trelvo::Mode::TwoPlayers);
        QVERIFY(activated(p));
        p.take(15);
        auto* target = p.in<QPushButton>(button.toLatin1());
        target->setFocus();
        QSignalSpy presses(target, &QAbstractButton::clicked);
        QVERIFY(holdKey(key));
        QTest::qWait(100);
        QCOMPARE(presses.count(), 1);
        QVERIFY(p.boxes.seen.empty());
    }

    // Held on Computer with nothing taken: "Geschummelt" comes up once, and stays up under the repeats and
    // the release; a new press answers it.
    void aKeyHeldIntoABoxDoesNotAnswerIt_data() {
        QTest::addColumn<QString>("key");
        QTest::newRow("Return") << "Return";
        QTest::newRow("Space") << "space";
    }

    void aKeyHeldIntoABoxDoesNotAnswerIt() {
        QFETCH(QString, key);
        Program p;
        p.boxes.answering = false;
        QVERIFY(activated(p));
        p.in("Button16")->setFocus();
        QStringList shown;
        bool stayedUp = false;
        whenModal("", [&](QWidget* box) {
            shown << static_cast<GameMessage*>(box)->text();
            QTest::qWait(1500); // the key is let go meanwhile
            stayedUp = QApplication::activeModalWidget() == box;
            QVERIFY(tapKey(key));
            QTRY_VERIFY(!box->isVisible());
        });
        QVERIFY(holdKey(key, 1.0));
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY(stayedUp);
        QCOMPARE(shown, QStringList{"Geschummelt"});
        QCOMPARE(p.Form1.game().state().turnStart, 15);
    }

    // Every message box stands in the middle of the screen, frame and all, the first one of a run too.
    void everyBoxIsCentredOnTheScreen() {
        Program p;
        p.boxes.answering = false;
        QVERIFY(activated(p));
        QList<QPoint> offsets;
        for (int box = 0; box < 3; ++box) {
            whenModal("", [&](QWidget* modal) {
                QVERIFY(QTest::qWaitForWindowExposed(modal));
                QTRY_VERIFY(!modal->windowHandle()->frameMargins().isNull());
                // Where the X server has the framed box once the window manager has settled it.
                QRect settled, last;
                for (int i = 0; i < 40 && (settled.isNull() || settled != last); ++i) {
                    QTest::qWait(50);
                    last = std::exchange(settled, framedGeometry(modal->winId()));
                }
                offsets << settled.marginsAdded(modal->windowHandle()->frameMargins()).center() -
                               modal->screen()->availableGeometry().center();
                QTest::keyClick(modal, Qt::Key_Return);
            });
            p.click("Button16"); // nothing taken: "Geschummelt"
        }
        QCOMPARE(offsets.size(), 3);
        QString off;
        for (const QPoint& offset : offsets)
            off += QStringLiteral(" (%1, %2)").arg(offset.x()).arg(offset.y());
        for (const QPoint& offset : offsets)
            QVERIFY2(offset.manhattanLength() <= 3, qPrintable("off the middle by" + off));
    }
};

QTEST_MAIN(X11Test)
#include "X11Test.moc"
