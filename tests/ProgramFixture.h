#pragma once

// The three windows as the program creates them, with their message boxes recorded and answered, and
// helpers that answer modal dialogs from inside their event loops.

#include "AppSetup.h"
#include "ControlNames.h"
#include "Einstell.h"
#include "Nameu.h"
#include "spiel.h"
#include "Stick.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QWindow>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The numbers of the sticks visible in the window.
inline std::vector<int> visibleSticks(const TForm1& window) {
    std::vector<int> out;
    for (const Stick* stick : window.findChildren<Stick*>())
        if (!stick->isHidden())
            out.push_back(stick->number());
    std::sort(out.begin(), out.end());
    return out;
}

// The window's message boxes, each recorded with what the window shows while it is up and answered with
// OK from inside its own event loop. A test that answers the boxes itself turns `answering` off.
class BoxRecorder : public QObject {
public:
    struct Seen {
        QString text;
        std::vector<int> standing;
        QString firstScore;  // GC
        QString secondScore; // GA
    };

    explicit BoxRecorder(TForm1& window) : window_(window) { qApp->installEventFilter(this); }

    QStringList texts() const {
        QStringList out;
        for (const Seen& s : seen)
            out << s.text;
        return out;
    }

    bool answering = true;
    std::vector<Seen> seen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (box && answering && event->type() == QEvent::Show && !event->spontaneous()) {
            seen.push_back({box->text(), visibleSticks(window_),
                            window_.findChild<QLabel*>(controls::window::GC)->text(),
                            window_.findChild<QLabel*>(controls::window::GA)->text()});
            QTimer::singleShot(0, box, [this, box] {
                box->button(QMessageBox::Ok)->click();
                // As a window manager does: the window under the closed box is active again.
                window_.activateWindow();
            });
        }
        return false;
    }

private:
    TForm1& window_;
};

inline std::vector<int> sticksUpTo(int n) {
    std::vector<int> out;
    for (int k = 1; k <= n; ++k)
        out.push_back(k);
    return out;
}

// The releases of keys that Program::key has pressed, still to be sent.
inline std::vector<std::function<void()>>& pendingReleases() {
    static std::vector<std::function<void()>> releases;
    return releases;
}

inline void releasePendingKeys() {
    while (!pendingReleases().empty()) {
        const std::function<void()> release = std::move(pendingReleases().front());
        pendingReleases().erase(pendingReleases().begin());
        release();
    }
}

// The waits of whenModal still pending; a test's Program ends them, so that none outlives its test.
inline QObject& pendingModalWaits() {
    static QObject owner;
    return owner;
}

// Closes every modal dialog and box still open, the innermost first.
inline void closeModals() {
    for (int i = 0; i < 20; ++i) {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    }
}

// Calls `action` with the modal widget named `objectName` (any, if empty) as soon as it is up. Returns
// at once; the action runs inside the modal's own event loop, and `*answered` tells whether it ran. No
// test can hang on a modal: one that has not come up within five seconds is given up, with any other
// modal then open closed; an action still running after five seconds fails the test; and once an action
// has failed a check or run out of time, every modal still open is closed, so that the test ends with
// its failure shown.
inline void whenModal(const QString& objectName, std::function<void(QWidget*)> action,
                      std::shared_ptr<bool> answered = std::make_shared<bool>()) {
    constexpr int patience = 5000; // milliseconds
    auto* poll = new QTimer(&pendingModalWaits());
    QElapsedTimer waited;
    waited.start();
    QObject::connect(poll, &QTimer::timeout, poll, [=] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && (objectName.isEmpty() || modal->objectName() == objectName)) {
            poll->stop();
            *answered = true;
            releasePendingKeys(); // the key that opened it has been let go
            // Runs while the action waits in an event loop of its own: in a modal it opened, or a wait.
            auto* watchdog = new QTimer(poll);
            QObject::connect(watchdog, &QTimer::timeout, watchdog, [objectName] {
                QTest::qFail(
                    qPrintable(QStringLiteral("the answer to the modal \"%1\" did not return in time")
                                   .arg(objectName)),
                    __FILE__, __LINE__);
                closeModals();
            });
            watchdog->start(patience);
            action(modal);
            watchdog->stop();
            if (QTest::currentTestFailed())
                closeModals();
            poll->deleteLater();
        } else if (waited.hasExpired(patience)) {
            poll->stop();
            poll->deleteLater();
            if (modal)
                modal->close();
        }
    });
    poll->start(1);
}

// The offscreen platform warns at every dialog shown that it cannot pass size hints on, and at every menu
// opened that it cannot raise it or grab the keyboard; that says nothing about the program, so it is
// dropped before Qt Test counts it. Everything else goes through.
inline void quietOffscreenPlatform() {
    static QtMessageHandler next = nullptr;
    static const bool installed = [] {
        next = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext& context, const QString& text) {
                static const QStringList unsupported{QStringLiteral("propagateSizeHints()"),
                                                     QStringLiteral("raise()"),
                                                     QStringLiteral("grabbing the keyboard")};
                for (const QString& what : unsupported)
                    if (text == QLatin1String("This plugin does not support ") + what)
                        return;
                next(type, context, text);
            });
        return true;
    }();
    (void)installed;
}

// Waits until the keyboard focus is inside `window`, as it is once the window system has activated it.
inline bool focusArrivesIn(const QWidget* window) {
    return QTest::qWaitFor([window] {
        const QWidget* focused = QApplication::focusWidget();
        return focused && focused->window() == window;
    });
}

// The toolkit's German texts, installed as the program installs them.
inline void installToolkitTranslation() {
    static QTranslator german;
    static const bool installed = [] {
        loadToolkitTranslation(german);
        return QCoreApplication::installTranslator(&german);
    }();
    (void)installed;
}

// Key events as the window system gives them: to the window that has the focus, each with a time stamp
// of its own, so that the application sees them as it sees real ones.
class Keyboard {
public:
    // How the repeats of a held key come: marked as repeats by the toolkit; as X11 often sends them, a
    // release and a press of one time stamp, unmarked; or as presses without releases.
    enum class Repeats { Marked, UnmarkedPairs, PressesOnly };

    void press(Qt::Key key) { send(QEvent::KeyPress, key, false); }
    // The unmarked press that X11 sends with the release just sent, when the key is still held.
    void pressAgain(Qt::Key key) { send(QEvent::KeyPress, key, false, false); }
    void release(Qt::Key key) { send(QEvent::KeyRelease, key, false); }
    void repeat(Qt::Key key, Repeats how, int times) {
        for (int i = 0; i < times; ++i) {
            time_ += 40;
            if (how != Repeats::PressesOnly)
                send(QEvent::KeyRelease, key, how == Repeats::Marked, false);
            send(QEvent::KeyPress, key, how == Repeats::Marked, false);
        }
    }
    // A key held down past the repeat delay: its first press, `times` repeats and its release.
    void hold(Qt::Key key, Repeats how, int times = 4) {
        press(key);
        repeat(key, how, times);
        release(key);
    }

private:
    void send(QEvent::Type type, Qt::Key key, bool autoRepeat, bool later = true) {
        if (later)
            time_ += 100;
        QWindow* window = QGuiApplication::focusWindow();
        if (!window && QApplication::activeWindow())
            window = QApplication::activeWindow()->windowHandle();
        if (!window) {
            qWarning("no window has the focus for a key");
            return;
        }
        const QString text = key == Qt::Key_Space                            ? QStringLiteral(" ")
                             : key == Qt::Key_Return || key == Qt::Key_Enter ? QStringLiteral("\r")
                                                                             : QString();
        QKeyEvent event(type, key, Qt::NoModifier, text, autoRepeat);
        event.setTimestamp(time_);
        QApplication::sendEvent(window, &event);
    }

    quint64 time_ = 1000;
};
Q_DECLARE_METATYPE(Keyboard::Repeats)

struct Program {
    Program() : boxes(Form1) {
        quietOffscreenPlatform();
        installToolkitTranslation();
        setUpApplication();
        setUpApplicationIcon();
        Form1.attachDialogs(&E, &Fr);
        Form1.show();
        if (!QTest::qWaitForWindowExposed(&Form1))
            qWarning("main window not exposed");
    }
    ~Program() { qDeleteAll(pendingModalWaits().children()); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // The main window's control of that name; a name the window does not have ends the test with it.
    template <typename T = QWidget> T* in(const QString& name) const {
        T* control = Form1.findChild<T*>(name);
        if (!control)
            qFatal("the main window has no %s named \"%s\"", T::staticMetaObject.className(),
                   qPrintable(name));
        return control;
    }
    Stick* stick(int number) const { return in<Stick>(controls::window::stick(number)); }
    QAction* action(const QString& name) const { return in<QAction>(name); }
    QString text(const QString& label) const { return in<QLabel>(label)->text(); }
    void click(const QString& button) const {
        QTest::mouseClick(in<QAbstractButton>(button), Qt::LeftButton);
    }
    void take(int number) const { QTest::mouseClick(stick(number), Qt::LeftButton); }
    // A key as the player types it: to whatever has the focus, through the shortcuts first. The release
    // comes from the event loop, as the window system's does: where the press opens a modal dialog, the
    // key is let go while the dialog is up, before it is answered, and a key there is a press of its own.
    static void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        if (!QApplication::focusWidget()) // a window is still being activated
            (void)QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; });
        releasePendingKeys();
        QTest::qSleep(1); // a press of the same millisecond as the last release would be its repeat
        QPointer<QWindow> pressed = QGuiApplication::focusWindow();
        pendingReleases().push_back([key, modifiers, pressed] {
            QWindow* focused = QGuiApplication::focusWindow();
            if (focused || pressed)
                QTest::keyRelease(focused ? focused : pressed.data(), key, modifiers);
            else
                QTest::keyRelease(static_cast<QWidget*>(nullptr), key, modifiers);
        });
        QTimer::singleShot(0, qApp, releasePendingKeys);
        QTest::keyPress(static_cast<QWidget*>(nullptr), key, modifiers);
        releasePendingKeys();
    }
    // Presses Tab until `target` has the focus; false if it never comes.
    static bool tabTo(const QWidget* target) {
        for (int i = 0; i < 40 && QApplication::focusWidget() != target; ++i)
            key(Qt::Key_Tab);
        return QApplication::focusWidget() == target;
    }
    // The names as the names dialog's OK puts them: on the hand-over buttons, on both score lines and,
    // player 1's, on the top line.
    void expectNamesShown(const QString& first, const QString& second) const {
        QCOMPARE(in<QPushButton>("SP1")->text(), first);
        QCOMPARE(in<QPushButton>("SP2")->text(), second);
        QCOMPARE(text("KON1"), first + ':');
        QCOMPARE(text("KON2"), second + ':');
        QCOMPARE(text("INFO"), first);
    }
    // Confirms the settings, opened through the menu, with `mode` and `count` sticks (or the count they
    // show); the names dialog, if it comes up, is answered by `names`, or confirmed as it stands.
    void confirmSettings(std::optional<int> count, trelvo::Mode mode = trelvo::Mode::Computer,
                         std::function<void(TFr*)> names = {}) const {
        auto answered = std::make_shared<bool>();
        whenModal(
            controls::settings::self,
            [=](QWidget* dialog) {
                whenModal(controls::names::self, [names](QWidget* modal) {
                    if (names)
                        names(static_cast<TFr*>(modal));
                    else
                        QTest::keyClick(modal, Qt::Key_Return);
                });
                if (count)
                    dialog->findChild<QSpinBox*>(controls::settings::STR)->setValue(*count);
                const bool computer = mode == trelvo::Mode::Computer;
                dialog
                    ->findChild<QRadioButton*>(computer ? controls::settings::COGSP
                                                        : controls::settings::SPGSP)
                    ->setChecked(true);
                QTest::mouseClick(dialog->findChild<QPushButton*>(controls::settings::OK), Qt::LeftButton);
            },
            answered);
        action(controls::window::Einstellungn1)->trigger();
        QVERIFY(*answered);
    }
    // Takes the `count` highest-numbered standing sticks, as a player picking from the left would.
    void takeFromLeft(int count) const {
        for (int i = 0; i < count; ++i)
            take(visibleSticks(Form1).back());
    }

    TForm1 Form1;
    TE E{&Form1};
    TFr Fr{&Form1};
    BoxRecorder boxes;
};
