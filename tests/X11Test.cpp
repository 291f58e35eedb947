// The windows as an X11 client under a real window manager, played with real key events: xdotool holds a
// key past the keyboard's repeat delay, and the X server sends its own repeats. tests/x11.sh runs this
// under Xvfb with openbox.

#include "BridgeStandIn.h"
#include "LoadedLibraries.h"
#include "Pixels.h"
#include "ProgramFixture.h"

#include <QAccessible>
#include <QMenuBar>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QStyleHints>

#include <cmath>
#include <optional>

namespace {

// Every event the X server has sent so far has reached the windows and been handled: a round trip to the
// server, which answers only after the events that came before its answer, then the event loop idle.
bool serverEventsHandled() {
    QGuiApplication::sync();
    return waitUntilIdle();
}

// A key (an X key name) held down through the X server for `seconds`, while this event loop runs on.
class HeldKey {
public:
    HeldKey(const QString& key, double seconds) {
        xdotool_.start(
            QStringLiteral("sh"),
            {QStringLiteral("-c"),
             QStringLiteral("xdotool keydown %1; sleep %2; xdotool keyup %1").arg(key).arg(seconds)});
    }

    // Waits until the key has been let go and everything it sent has been handled.
    bool released() {
        return QTest::qWaitFor([&] { return xdotool_.state() == QProcess::NotRunning; }, 10000) &&
               xdotool_.exitCode() == 0 && serverEventsHandled();
    }

private:
    QProcess xdotool_;
};

bool holdKey(const QString& key, double seconds = 1.2) {
    HeldKey held(key, seconds);
    return held.released();
}

bool tapKey(const QString& key) {
    return QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), key}) == 0 &&
           serverEventsHandled();
}

// Moves the pointer through the X server to the middle of `target` as drawn, or to `at` within it, and
// clicks `times` times, `apart` milliseconds from click to click, while this event loop runs on.
bool clickAt(const QWidget* target, int times = 1, int apart = 100, std::optional<QPoint> at = std::nullopt) {
    const QPoint place = target->mapToGlobal(at.value_or(target->rect().center()));
    const QScreen* screen = target->screen();
    const QPoint pixel =
        (QPointF(place - screen->geometry().topLeft()) * screen->devicePixelRatio()).toPoint();
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"),
                  {QStringLiteral("mousemove"), QString::number(pixel.x()), QString::number(pixel.y()),
                   QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(times),
                   QStringLiteral("--delay"), QString::number(apart), QStringLiteral("1")});
    return QTest::qWaitFor([&] { return xdotool.state() == QProcess::NotRunning; }, 10000) &&
           xdotool.exitCode() == 0 && serverEventsHandled();
}

// What xdotool prints for `command`, without its line end; empty if it failed.
QString xdotoolSays(const QString& command) {
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), {command});
    if (!xdotool.waitForFinished(5000) || xdotool.exitCode() != 0)
        return {};
    return QString::fromLatin1(xdotool.readAllStandardOutput()).trimmed();
}

// The window manager has given the keyboard to `window` and is done with it: the X server's input focus
// and the window manager's active window are both on it, and the toolkit, having handled every event sent
// before, holds it active. The toolkit may see its window active before that, while the window manager
// still works through the dialogs closed before and moves the focus once more.
bool settledOn(const QWidget* window) {
    const QString id = QString::number(window->winId());
    return QTest::qWaitFor(
               [&] {
                   return xdotoolSays(QStringLiteral("getwindowfocus")) == id &&
                          xdotoolSays(QStringLiteral("getactivewindow")) == id;
               },
               10000) &&
           serverEventsHandled() && window->isActiveWindow();
}

// The main window active and settled with the window manager.
bool settled(Program& p) {
    return activated(p) && settledOn(&p.Form1);
}

// The colours along the edge of `surface`, four designed pixels deep, as the X server shows them.
QSet<QRgb> surfaceEdgeColours(const QWidget* surface, qreal factor) {
    const QPoint origin = surface->mapTo(surface->window(), QPoint());
    const QImage shot = surface->screen()
                            ->grabWindow(surface->window()->winId(), origin.x(), origin.y(), surface->width(),
                                         surface->height())
                            .toImage();
    return edgeColours(shot, int(std::lround(4 * factor * shot.devicePixelRatio())));
}

// The place and size of an X window's inside, as the X server has it: the window manager's frame is a
// window of its own around it.
QRect serverGeometry(WId window) {
    QProcess xwininfo;
    xwininfo.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window)});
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

// The focus and caret moves the windows tell while one is alive, as the platform's bridge is handed them
// while a screen reader listens: a magnifier asks the place of the object each one names.
class Told {
public:
    struct Move {
        QPointer<QObject> object;
        int child = -1;
        int caret = -1; // the caret's offset, for a caret move
    };

    Told() { last() = {}; }

    struct Last {
        Move focus;
        Move caret;
    };
    static Last& last() {
        static Last told;
        return told;
    }

private:
    static void record(QAccessibleEvent* event) {
        if (event->type() == QAccessible::Focus)
            last().focus = {event->object(), event->child()};
        else if (event->type() == QAccessible::TextCaretMoved)
            last().caret = {event->object(), event->child(),
                            static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition()};
    }

    BridgeStandIn bridge_{record};
};

// The box a magnifier is told for `move`: the object's, or for a caret move the character's at the caret.
QRect toldBox(const Told::Move& move) {
    QAccessibleInterface* told = move.object ? QAccessible::queryAccessibleInterface(move.object) : nullptr;
    if (told && move.child >= 0)
        told = told->child(move.child);
    if (!told)
        return {};
    if (move.caret < 0)
        return told->rect();
    return told->textInterface() ? told->textInterface()->characterRect(move.caret) : QRect();
}

// A box as the toolkit tells it, in the screen's pixels. The toolkit's bridge hands every box on in the
// toolkit's own pixels, at every release met here (Qt 6.4, 6.8 and 6.11); at a scale other than 1 that is
// the bridge's, told in the README. What is checked here is the program's part: that the box is where the
// control is drawn.
QRect onScreen(QRect told, const QScreen* screen) {
    if (told.isEmpty())
        return {};
    const qreal scale = screen->devicePixelRatio();
    const QPointF at = QPointF(told.topLeft() - screen->geometry().topLeft()) * scale;
    return QRectF(at, QSizeF(told.size()) * scale).toAlignedRect();
}

// How far off, in the screen's pixels, a box told in whole pixels of the toolkit's may be from what is
// drawn: at a scale above 1 the window manager can put a window at an odd screen pixel, and the text in a
// field stands between two of the toolkit's pixels, so up to one of them.
int slackOf(const QScreen* screen) {
    const qreal scale = screen->devicePixelRatio();
    return scale > 1 ? int(std::ceil(scale)) : 0;
}

// `window`'s inside as the X server shows it, and where on the screen.
struct Picture {
    explicit Picture(const QWidget* window)
        : image(
              window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32)),
          origin(serverGeometry(window->winId()).topLeft()) {}
    QImage image;
    QPoint origin;
};

// What is wrong with a move of the focus or the caret from the box `was` to `is` (both on the screen), as
// the screen shows it; empty if nothing. Every pixel that changed lies in one of the two, or in one of
// `also` (the buttons whose look as the default one went with the focus), and some lie in `is` and not in
// `was`: the mark that came is inside the box the magnifier goes to. Each box is taken `slack` pixels
// larger, and smaller for what only `was` holds.
QString drawnWhereTold(const Picture& before, const Picture& after, QRect was, QRect is, int slack,
                       const QList<QRect>& also = {}) {
    if (is.isEmpty())
        return QStringLiteral("no box told");
    if (before.image.size() != after.image.size() || before.origin != after.origin)
        return QStringLiteral("the window moved");
    const QMargins margins(slack, slack, slack, slack);
    const QRect around = is + margins;
    const QRect wasAround = was.isEmpty() ? QRect() : was + margins;
    const QRect wasWithin = was - margins;
    int came = 0;
    QRect stray;
    for (int y = 0; y < after.image.height(); ++y)
        for (int x = 0; x < after.image.width(); ++x) {
            if (before.image.pixel(x, y) == after.image.pixel(x, y))
                continue;
            const QPoint at = after.origin + QPoint(x, y);
            if (around.contains(at) && !wasWithin.contains(at))
                ++came;
            if (!around.contains(at) && !wasAround.contains(at) &&
                std::ranges::none_of(also, [&](QRect box) { return (box + margins).contains(at); }))
                stray |= QRect(at, QSize(1, 1));
        }
    const auto text = [](QRect r) {
        return QStringLiteral("%1, %2 %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    if (!stray.isNull())
        return QStringLiteral("drawn at %1, outside %2 and %3").arg(text(stray), text(was), text(is));
    if (came == 0)
        return QStringLiteral("nothing drawn in %1 that was not in %2").arg(text(is), text(was));
    return {};
}

QString named(const QObject* control) {
    return control ? QStringLiteral("%1 (%2)").arg(control->objectName(), control->metaObject()->className())
                   : QStringLiteral("nothing");
}

// The pointer to the screen's far corner, where it lights up nothing.
bool pointerAway(const QScreen* screen) {
    const QPoint corner = (QPointF(screen->geometry().bottomRight()) * screen->devicePixelRatio()).toPoint();
    return QProcess::execute(QStringLiteral("xdotool"),
                             {QStringLiteral("mousemove"), QString::number(corner.x()),
                              QString::number(corner.y())}) == 0 &&
           serverEventsHandled();
}

// `widget` as the X server shows it, from its window's picture.
QImage pictureOnScreen(const QWidget* widget) {
    const QPoint origin = widget->mapTo(widget->window(), QPoint());
    return widget->screen()
        ->grabWindow(widget->window()->winId(), origin.x(), origin.y(), widget->width(), widget->height())
        .toImage();
}

// The buttons of `window` that look to be the default one.
QList<QPushButton*> defaultButtons(const QWidget* window) {
    QList<QPushButton*> out;
    for (QPushButton* button : window->findChildren<QPushButton*>())
        if (button->isDefault())
            out << button;
    return out;
}

// Tab through `window`, once round, from the control holding the focus: each move is told with the box
// where it is drawn (see drawnWhereTold).
void tabRound(QWidget* window) {
    QVERIFY(pointerAway(window->screen()));
    QWidget* const first = QApplication::focusWidget();
    QVERIFY(first && first->window() == window);
    QWidget* was = first;
    Picture before(window);
    for (int step = 0; step < 60; ++step) {
        const QList<QPushButton*> defaultsBefore = defaultButtons(window);
        QVERIFY(tapKey(QStringLiteral("Tab")));
        QWidget* is = QApplication::focusWidget();
        if (is == was) {
            // The only control there is, and the focus stays: it comes to it from the window instead.
            QCOMPARE(step, 0);
            is->clearFocus();
            QVERIFY(serverEventsHandled());
            const Picture unfocused(window);
            is->setFocus(Qt::TabFocusReason);
            QVERIFY(serverEventsHandled());
            QCOMPARE(Told::last().focus.object, is);
            const QString wrong = drawnWhereTold(unfocused, Picture(window), QRect(),
                                                 onScreen(toldBox(Told::last().focus), window->screen()),
                                                 slackOf(window->screen()));
            QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("to %1: %2").arg(named(is), wrong)));
            qInfo("the focus alone on %s", qPrintable(named(is)));
            return;
        }
        const Told::Move told = Told::last().focus;
        QVERIFY2(told.object == is,
                 qPrintable(QStringLiteral("focus on %1, told %2").arg(named(is), named(told.object))));
        QList<QRect> also;
        for (QPushButton* button : window->findChildren<QPushButton*>())
            if (button->isDefault() != defaultsBefore.contains(button))
                also << onScreen(toldBox({button}), window->screen());
        const Picture after(window);
        const QString wrong =
            drawnWhereTold(before, after, onScreen(toldBox({was}), window->screen()),
                           onScreen(toldBox(told), window->screen()), slackOf(window->screen()), also);
        QVERIFY2(wrong.isEmpty(),
                 qPrintable(QStringLiteral("Tab from %1 to %2: %3").arg(named(was), named(is), wrong)));
        if (is == first) {
            qInfo("%d moves round %s", step + 1, qPrintable(window->objectName()));
            return;
        }
        was = is;
        before = after;
    }
    QFAIL("Tab did not come round");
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
            QTest::addRow("Computer, %s", key) << role::closeTurn << false << key;
            QTest::addRow("Weiter, %s", key) << role::newRow << false << key;
            QTest::addRow("SP1, %s", key) << role::handOverToOne << true << key;
            QTest::addRow("SP2, %s", key) << role::handOverToTwo << true << key;
            QTest::addRow("Weiter of two players, %s", key) << role::newRow << true << key;
        }
    }

    // A hold during which the toolkit took the window's activation away is held again, on new windows: the
    // button under the key lets go of its press as it loses the focus, and the X11 plugin, which makes a
    // window inactive 100 ms after the X server's focus left it unless the focus comes back, has been seen
    // to do so while the server went on sending the key's repeats and release to the window.
    void aHeldKeyPressesOnce() {
        QFETCH(QString, button);
        QFETCH(bool, twoPlayers);
        QFETCH(QString, key);
        for (int hold = 1;; ++hold) {
            Program p;
            if (twoPlayers)
                p.confirmSettings(std::nullopt, trelvo::Mode::TwoPlayers);
            QVERIFY(settled(p));
            p.take(15);
            auto* target = p.in<QPushButton>(button.toLatin1());
            target->setFocus();
            QSignalSpy presses(target, &QAbstractButton::clicked);
            QSignalSpy stateChanges(qApp, &QGuiApplication::applicationStateChanged);
            QVERIFY(holdKey(key));
            if (stateChanges.isEmpty() || hold == 3) {
                QCOMPARE(presses.count(), 1);
                QVERIFY(p.boxes.seen.empty());
                return;
            }
            qWarning("hold %d: the toolkit made the window inactive while the key was held; held again",
                     hold);
        }
    }

    // The names dialog closed by the window manager (openbox's Alt+F4, which asks the window to close as its
    // close box does): the names shown stay as they were, and two players play.
    void theNamesDialogsCloseBoxConfirmsNothing() {
        Program p;
        QVERIFY(settled(p));
        p.nameThePlayers(QStringLiteral("Anna"), QStringLiteral("Bert"));
        QVERIFY(settled(p));
        bool closed = false;
        p.confirmSettings(std::nullopt, trelvo::Mode::TwoPlayers, [&](TFr* names) {
            // The window manager's key goes to the window it has made active.
            QVERIFY(settledOn(names));
            Program::typeNames(names, QStringLiteral("Cem"), QStringLiteral("Dora"));
            QVERIFY(tapKey(QStringLiteral("alt+F4")));
            closed = QTest::qWaitFor([names] { return !names->isVisible(); }, 20000);
        });
        QVERIFY(closed);
        p.expectNamesShown(QStringLiteral("Anna"), QStringLiteral("Bert"));
        QVERIFY(p.in(role::handOverToOne)->isVisible());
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
        QVERIFY(settled(p));
        p.in(role::closeTurn)->setFocus();
        QStringList shown;
        bool stayedUp = false;
        std::optional<HeldKey> held;
        whenModal("", [&](QWidget* box) {
            shown << static_cast<GameMessage*>(box)->text();
            QVERIFY(held && held->released());
            stayedUp = QApplication::activeModalWidget() == box;
            QVERIFY(tapKey(key));
            QTRY_VERIFY(!box->isVisible());
        });
        held.emplace(key, 1.0);
        QVERIFY(held->released());
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY(stayedUp);
        QCOMPARE(shown, QStringList{"Geschummelt"});
        QCOMPARE(p.Form1.game().state().turnStart, 15);
    }

    // Maximised by the window manager, the surface fills the window as the X server has it, and a real click
    // takes a stick where it is drawn, at its lower end, below every stick of the designed size.
    void maximisedTheTableGrowsAndIsPlayedWhereDrawn() {
        Program p;
        QVERIFY(settled(p));
        QWidget* table = p.in(controls::window::table);
        QWidget* surface = p.in(controls::window::surface);
        const QSize designed = surface->size();
        const QSize tableAtStart = table->size();
        p.Form1.showMaximized();
        QTRY_VERIFY(p.Form1.isMaximized() && table->width() > designed.width() * 2);
        // Once the window manager has settled the window, and the toolkit knows where: a click is aimed
        // by the toolkit's idea of the place.
        const auto asTheServerHasIt = [&p] {
            const qreal ratio = p.Form1.devicePixelRatio();
            return QRect((QPointF(p.Form1.geometry().topLeft()) * ratio).toPoint(), p.Form1.size() * ratio);
        };
        QTRY_COMPARE(serverGeometry(p.Form1.winId()), asTheServerHasIt());
        const qreal factor =
            std::min(qreal(table->width()) / designed.width(), qreal(table->height()) / designed.height());
        QVERIFY(std::abs(surface->width() - designed.width() * factor) <= 1);
        QVERIFY(std::abs(surface->height() - designed.height() * factor) <= 1);
        QVERIFY(table->rect().contains(surface->geometry()));

        Stick* stick = p.stick(15);
        QVERIFY(clickAt(stick, 1, 100, QPoint(stick->width() / 2, stick->height() - 3)));
        QTRY_VERIFY(stick->isHidden());

        p.Form1.showNormal();
        QTRY_COMPARE(surface->size(), designed);
        QCOMPARE(p.in(role::closeTurn)->geometry(), QRect(136, 184, 75, 25));
        // The whole window as before: the larger menu bar it had while maximised holds it no taller.
        QTRY_COMPARE(table->size(), tableAtStart);
    }

    // Strg++, Strg+- and Strg+0 as the keyboard sends them through the X server, from a maximised window too.
    void zoomKeysFromTheKeyboard() {
        Program p;
        QVERIFY(settled(p));
        QWidget* table = p.in(controls::window::table);
        const QSize designed = table->size();
        const QSize larger(int(std::lround(designed.width() * 1.25)),
                           int(std::lround(designed.height() * 1.25)));
        QVERIFY(tapKey("ctrl+plus"));
        QTRY_COMPARE(table->size(), larger);
        QVERIFY(tapKey("ctrl+plus"));
        QTRY_VERIFY(table->width() > larger.width());
        QVERIFY(tapKey("ctrl+minus"));
        QTRY_COMPARE(table->size(), larger);
        QVERIFY(tapKey("ctrl+0"));
        QTRY_COMPARE(table->size(), designed);
        QTRY_COMPARE(serverGeometry(p.Form1.winId()).size(), p.Form1.size() * p.Form1.devicePixelRatio());

        // From a maximised window, a zoom key gives the window back where it stood before, in its new size.
        const QRect before = serverGeometry(p.Form1.winId());
        p.Form1.showMaximized();
        QTRY_VERIFY(table->width() > 2 * designed.width());
        const QSize maximised = table->size();
        QVERIFY(tapKey("ctrl+minus"));
        QTRY_VERIFY(table->width() < maximised.width());
        // Where it stood, moved left just as far as the wider window, frame and all, needs to stay on the
        // screen: while maximised it had no side borders, and the one it gets back counts.
        const int right = p.Form1.screen()->geometry().width() * p.Form1.devicePixelRatio();
        QTRY_COMPARE(serverGeometry(p.Form1.winId()).y(), before.y());
        const int width = serverGeometry(p.Form1.winId()).width();
        // The toolkit reads the frame again once the window manager has told it the new one, which may
        // come after the window's new place.
        QTRY_VERIFY(p.Form1.windowHandle()->frameMargins().right() > 0);
        const int border = p.Form1.windowHandle()->frameMargins().right() * p.Form1.devicePixelRatio();
        QTRY_COMPARE(serverGeometry(p.Form1.winId()).x(), std::min(before.x(), right - border - width));
        const QRect smaller = serverGeometry(p.Form1.winId());
        p.Form1.showMaximized();
        QTRY_COMPARE(table->size(), maximised);
        QVERIFY(tapKey("ctrl+0"));
        QTRY_COMPARE(table->size(), designed);
        QTRY_COMPARE(serverGeometry(p.Form1.winId()), QRect(smaller.topLeft(), before.size()));
    }

    // Each way a keyboard types "+" with Strg, and Strg+-, act after their item was shown greyed: the
    // "Ansicht" menu opened while the window was maximised (no step larger fits then) and closed again,
    // the window then given back its designed size.
    void aZoomKeyActsAfterItsItemWasGreyed_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("grows");
        QTest::newRow("Strg and plus, shifted on this layout") << "ctrl+plus" << true;
        // The keypad's keys by their keycodes in the X server's evdev keymap (86 and 82): named, xdotool
        // finds them where the keyboard data of the release puts their symbols.
        QTest::newRow("Strg and the keypad's plus") << "ctrl+86" << true;
        QTest::newRow("Strg and the key plus is on") << "ctrl+equal" << true;
        QTest::newRow("Strg and the keypad's minus, at the designed size") << "ctrl+82" << false;
    }
    void aZoomKeyActsAfterItsItemWasGreyed() {
        QFETCH(QString, key);
        QFETCH(bool, grows);
        Program p;
        QVERIFY(settled(p));
        QWidget* table = p.in(controls::window::table);
        const QSize designed = table->size();
        p.Form1.showMaximized();
        QTRY_VERIFY(table->width() > 2 * designed.width());
        QVERIFY(settled(p));
        QVERIFY(tapKey("alt+a"));
        auto* view = p.Form1.findChild<QMenu*>(controls::window::viewMenu);
        QTRY_VERIFY(view->isVisible());
        QVERIFY(!p.action(controls::window::largerItem)->isEnabled());
        QVERIFY(tapKey("Escape"));
        QTRY_VERIFY(!view->isVisible());
        QVERIFY(tapKey("Escape"));
        p.Form1.showNormal();
        QTRY_COMPARE(table->size(), designed);
        QVERIFY(settled(p));
        const QString narrationBefore = p.in<QLabel>(controls::window::narration)->text();
        QVERIFY(tapKey(key));
        if (grows)
            QTRY_VERIFY(table->width() > designed.width());
        else
            QTRY_VERIFY(p.in<QLabel>(controls::window::narration)->text() != narrationBefore);
    }

    // A triple-click on Computer, 60 ms from click to click, closes one turn: the computer answers once,
    // and no empty turn is punished.
    void aTripleClickClosesOneTurn() {
        Program p;
        QVERIFY(settled(p));
        QVERIFY(clickAt(p.stick(15)));
        QTRY_VERIFY(p.stick(15)->isHidden());
        QVERIFY(clickAt(p.in(role::closeTurn), 3, 60));
        QVERIFY(p.boxes.seen.empty());
        const trelvo::State& s = p.Form1.game().state();
        QCOMPARE(s.remaining, 13);
        QCOMPARE(s.turnStart, 13);
    }

    // After Space takes a stick, the focus rests on the surface, and the screen shows it there.
    void theFocusMarkIsOnTheScreen() {
        Program p;
        QVERIFY(settled(p));
        QWidget* surface = p.in(controls::window::surface);
        const QRgb blue = QColor(0, 0, 255).rgb() & 0xffffff;
        QTRY_COMPARE(surfaceEdgeColours(surface, 1), QSet<QRgb>{blue});
        QCOMPARE(QApplication::focusWidget(), p.stick(1));
        QVERIFY(tapKey("space"));
        QTRY_VERIFY(p.stick(1)->isHidden());
        QCOMPARE(QApplication::focusWidget(), surface);
        QTRY_VERIFY(surfaceEdgeColours(surface, 1).contains(QColor(Qt::white).rgb() & 0xffffff));
        QVERIFY(tapKey("Tab"));
        QTRY_COMPARE(QApplication::focusWidget(), p.stick(2));
        QTRY_COMPARE(surfaceEdgeColours(surface, 1), QSet<QRgb>{blue});
    }

    // Alt+A opens "Ansicht" and Esc closes it: the keyboard stays with the menu bar, whose title "Ansicht"
    // the screen shows marked; a second Esc gives it back to the stick it came from.
    void theMenuTitleHoldingTheKeyboardIsMarkedOnTheScreen() {
        Program p;
        QVERIFY(settled(p));
        QMenuBar* bar = p.Form1.menuBar();
        const auto onScreen = [bar] { return pictureOnScreen(bar); };
        const QImage without = onScreen();
        QVERIFY(tapKey("alt+a"));
        QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
        QVERIFY(tapKey("Escape"));
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
        QTRY_VERIFY(bar->hasFocus());
        const QRect title = bar->actionGeometry(p.in<QMenu>(controls::window::viewMenu)->menuAction());
        const qreal pixel = without.devicePixelRatio();
        const QRect drawn(title.topLeft() * pixel, title.size() * pixel);
        QTRY_VERIFY(markedPixels(onScreen(), without, drawn) >= (drawn.width() + drawn.height()) / 2);
        QVERIFY(tapKey("Escape"));
        QTRY_COMPARE(QApplication::focusWidget(), p.stick(1));
        QTRY_COMPARE(markedPixels(onScreen(), without, without.rect()), 0);
    }

    // Left in the menu bar's keyboard mode (Alt+A, Esc), the keyboard comes back to where it was once the
    // player turns to the window: a click on the table, which takes no focus, or a new size given through
    // the X server. No title stays marked, and Space then takes the stick, where it opened "Ansicht".
    void theMenuBarGivesTheKeyboardBack_data() {
        QTest::addColumn<QString>("turn");
        QTest::newRow("a click on the table") << QStringLiteral("click");
        QTest::newRow("a new size") << QStringLiteral("resize");
    }
    void theMenuBarGivesTheKeyboardBack() {
        QFETCH(QString, turn);
        Program p;
        QVERIFY(settled(p));
        QMenuBar* bar = p.Form1.menuBar();
        const auto onScreen = [bar] { return pictureOnScreen(bar); };
        const QImage without = onScreen();
        QVERIFY(tapKey("alt+a"));
        QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
        QVERIFY(tapKey("Escape"));
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
        QTRY_VERIFY(bar->hasFocus());
        if (turn == QLatin1String("click")) {
            QWidget* table = p.in(controls::window::table);
            QVERIFY(clickAt(table, 1, 100, QPoint(10, table->height() - 10)));
        } else {
            const QSize larger = (p.Form1.size() + QSize(80, 60)) * p.Form1.devicePixelRatio();
            QVERIFY(QProcess::execute(QStringLiteral("xdotool"),
                                      {QStringLiteral("windowsize"), QString::number(p.Form1.winId()),
                                       QString::number(larger.width()), QString::number(larger.height())}) ==
                    0);
            QTRY_COMPARE(p.Form1.size() * p.Form1.devicePixelRatio(), larger);
        }
        QTRY_COMPARE(QApplication::focusWidget(), p.stick(1));
        QVERIFY(pointerAway(bar->screen()));
        if (turn == QLatin1String("click"))
            QTRY_COMPARE(markedPixels(onScreen(), without, without.rect()), 0);
        QVERIFY(tapKey("space"));
        QTRY_VERIFY(p.stick(1)->isHidden());
        QVERIFY(QApplication::activePopupWidget() == nullptr);
    }

    // "Geschummelt" stands over the row: a double-click on its OK closes it, and the second click, which
    // lands on the stick beneath, takes nothing.
    void aDoubleClickOnABoxTakesNoStickBeneathIt() {
        Program p;
        p.boxes.answering = false;
        QVERIFY(settled(p));
        Stick* stick = p.stick(15);
        // Where the box's OK comes up, centred on the screen; the window is then moved so that the stick
        // lies under it.
        std::optional<QPoint> okCentre;
        whenModal("", [&](QWidget* box) {
            QVERIFY(QTest::qWaitForWindowExposed(box));
            const QWidget* ok = okButtonOf(box);
            okCentre = ok->mapToGlobal(ok->rect().center());
            QTest::keyClick(box, Qt::Key_Return);
        });
        p.click(role::closeTurn); // nothing taken: "Geschummelt"
        QVERIFY(okCentre);
        p.Form1.move(p.Form1.pos() + *okCentre - stick->mapToGlobal(stick->rect().center()));
        QTRY_COMPARE(stick->mapToGlobal(stick->rect().center()), *okCentre);
        QTRY_COMPARE(serverGeometry(p.Form1.winId()).topLeft(),
                     p.Form1.geometry().topLeft() * p.Form1.devicePixelRatio());

        bool clicked = false;
        whenModal("", [&](QWidget* box) {
            QVERIFY(QTest::qWaitForWindowExposed(box));
            QWidget* ok = okButtonOf(box);
            QCOMPARE(ok->mapToGlobal(ok->rect().center()), *okCentre);
            QTest::qWait(2 * QGuiApplication::styleHints()->mouseDoubleClickInterval()); // a click of its own
            QVERIFY(clickAt(ok, 2, 80));
            clicked = true;
        });
        p.click(role::closeTurn);
        QVERIFY(clicked);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval());
        QVERIFY(serverEventsHandled());
        QVERIFY(stick->isVisible());
        QVERIFY(!stick->isDown()); // the second click came as a double-click there: that went too
        QCOMPARE(p.Form1.game().state().remaining, 15);
        QVERIFY(clickAt(stick)); // after a pause: taken
        QTRY_VERIFY(stick->isHidden());
    }

    // A magnifier follows the focus to the box the toolkit tells for it: each move of a Tab round through
    // the table and through every dialog and box is drawn inside that box, at the table's size and larger.
    void theFocusIsToldWhereItIsDrawn_data() {
        addEveryDialogAt({1.0, 2.0});
        for (qreal factor : {1.0, 2.0})
            QTest::addRow("table, factor %g", factor) << QString(controls::window::self) << factor;
    }
    void theFocusIsToldWhereItIsDrawn() {
        QFETCH(QString, dialog);
        QFETCH(qreal, factor);
        Program p;
        p.boxes.answering = false;
        QVERIFY(settled(p));
        p.zoomTable(factor);
        QVERIFY(settledOn(&p.Form1));
        const Told told;
        if (dialog == controls::window::self) {
            tabRound(&p.Form1);
            return;
        }
        QVERIFY(p.openDialog(dialog, [](QWidget* modal) {
            QVERIFY(settledOn(modal));
            tabRound(modal);
            static_cast<QDialog*>(modal)->reject();
        }));
    }

    // And the caret in a names field, moved by the keys, to the box of the character at it (at the end of
    // the text: the caret's own).
    void theCaretIsToldWhereItIsDrawn_data() {
        QTest::addColumn<qreal>("factor");
        QTest::newRow("factor 1") << 1.0;
        QTest::newRow("factor 2") << 2.0;
    }
    void theCaretIsToldWhereItIsDrawn() {
        QFETCH(qreal, factor);
        Program p;
        QVERIFY(settled(p));
        p.zoomTable(factor);
        QVERIFY(settledOn(&p.Form1));
        QStyleHints* hints = QGuiApplication::styleHints();
        const int flashTime = hints->cursorFlashTime();
        hints->setCursorFlashTime(0); // the caret stands still
        const Told told;
        QVERIFY(p.openDialog(controls::names::self, [](QWidget* names) {
            QVERIFY(settledOn(names));
            QVERIFY(pointerAway(names->screen()));
            auto* field = names->findChild<QLineEdit*>(controls::names::Edit1);
            QCOMPARE(QApplication::focusWidget(), field);
            QVERIFY(tapKey(QStringLiteral("End"))); // the text the focus selected is no longer
            Picture before(names);
            QRect was = onScreen(toldBox({field, -1, field->cursorPosition()}), names->screen());
            for (const char* key : {"Home", "Right", "Right", "End", "Left", "Left"}) {
                QVERIFY(tapKey(QLatin1String(key)));
                const Told::Move told = Told::last().caret;
                QCOMPARE(told.object, field);
                QCOMPARE(told.caret, field->cursorPosition());
                const Picture after(names);
                const QRect is = onScreen(toldBox(told), names->screen());
                const QString wrong = drawnWhereTold(before, after, was, is, slackOf(names->screen()));
                QVERIFY2(wrong.isEmpty(),
                         qPrintable(QStringLiteral("%1 to %2: %3").arg(key).arg(told.caret).arg(wrong)));
                was = is;
                before = after;
            }
            static_cast<QDialog*>(names)->reject();
        }));
        hints->setCursorFlashTime(flashTime);
    }

    // Every message box stands in the middle of the screen, frame and all, the first one of a run too.
    void everyBoxIsCentredOnTheScreen() {
        Program p;
        p.boxes.answering = false;
        QVERIFY(settled(p));
        QList<QPoint> offsets;
        for (int box = 0; box < 3; ++box) {
            whenModal("", [&](QWidget* modal) {
                QVERIFY(QTest::qWaitForWindowExposed(modal));
                QTRY_VERIFY(!modal->windowHandle()->frameMargins().isNull());
                // Where the X server has the framed box once the window manager has settled it.
                QRect settled, last;
                for (int i = 0; i < 40 && (settled.isNull() || settled != last); ++i) {
                    QTest::qWait(50);
                    last = std::exchange(settled, serverGeometry(modal->winId()));
                }
                offsets << settled.marginsAdded(modal->windowHandle()->frameMargins()).center() -
                               modal->screen()->availableGeometry().center();
                QTest::keyClick(modal, Qt::Key_Return);
            });
            p.click(role::closeTurn); // nothing taken: "Geschummelt"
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
