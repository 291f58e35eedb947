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
#include <QElapsedTimer>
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

// The waits of whenModal still pending; a test's Program ends them, so that none outlives its test.
inline QObject& pendingModalWaits() {
    static QObject owner;
    return owner;
}

// Calls `action` with the modal widget named `objectName` (any, if empty) as soon as it is up. Returns
// at once; the action runs inside the modal's own event loop. A modal still open after five seconds is
// closed, so that no test can hang on it, and `*answered` tells whether the action ran.
inline void whenModal(const QString& objectName, std::function<void(QWidget*)> action,
                      std::shared_ptr<bool> answered = std::make_shared<bool>()) {
    auto* poll = new QTimer(&pendingModalWaits());
    QElapsedTimer waited;
    waited.start();
    QObject::connect(poll, &QTimer::timeout, poll, [=] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && (objectName.isEmpty() || modal->objectName() == objectName)) {
            poll->stop();
            poll->deleteLater();
            *answered = true;
            action(modal);
        } else if (waited.hasExpired(5000)) {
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
    // A key as the player types it: to whatever has the focus, through the shortcuts first.
    static void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        if (!QApplication::focusWidget()) // a window is still being activated
            (void)QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; });
        QTest::keyClick(static_cast<QWidget*>(nullptr), key, modifiers);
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
