#pragma once

// The three windows as the program creates them, with the game's messages recorded instead of shown,
// and helpers that answer modal dialogs from inside their event loops.

#include "AppSetup.h"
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
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

// Records each message with the sticks that stand on screen while it is up.
class RecordingSink : public trelvo::MessageSink {
public:
    struct Seen {
        trelvo::Message message;
        std::vector<int> standing;
        QString userScore;
        QString computerScore;
    };

    explicit RecordingSink(const TForm1& window) : window_(window) {}

    void tell(trelvo::Message message) override;

    std::vector<trelvo::Message> messages() const {
        std::vector<trelvo::Message> out;
        for (const Seen& s : seen)
            out.push_back(s.message);
        return out;
    }

    std::vector<Seen> seen;

private:
    const TForm1& window_;
};

// The numbers of the sticks visible in the window.
inline std::vector<int> visibleSticks(const TForm1& window) {
    std::vector<int> out;
    for (const Stick* stick : window.findChildren<Stick*>())
        if (!stick->isHidden())
            out.push_back(stick->number());
    std::sort(out.begin(), out.end());
    return out;
}

inline void RecordingSink::tell(trelvo::Message message) {
    seen.push_back({message, visibleSticks(window_), window_.findChild<QLabel*>("GA")->text(),
                    window_.findChild<QLabel*>("GC")->text()});
}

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

struct Program {
    Program() : sink(Form1) {
        quietOffscreenPlatform();
        setUpApplication();
        Form1.attachDialogs(&E, &Fr);
        Form1.setMessageSink(&sink);
        Form1.show();
        if (!QTest::qWaitForWindowExposed(&Form1))
            qWarning("main window not exposed");
    }
    ~Program() { qDeleteAll(pendingModalWaits().children()); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    template <typename T = QWidget> T* in(const char* name) const {
        return Form1.findChild<T*>(QString::fromLatin1(name));
    }
    Stick* stick(int number) const {
        return Form1.findChild<Stick*>(number <= 15 ? QStringLiteral("Button%1").arg(number)
                                                    : QStringLiteral("S%1").arg(number));
    }
    QAction* action(const char* name) const { return Form1.findChild<QAction*>(QString::fromLatin1(name)); }
    QString text(const char* label) const {
        return Form1.findChild<QLabel*>(QString::fromLatin1(label))->text();
    }
    void click(const char* button) const { QTest::mouseClick(in<QAbstractButton>(button), Qt::LeftButton); }
    void take(int number) const { QTest::mouseClick(stick(number), Qt::LeftButton); }
    // A key as the player types it: to whatever has the focus, through the shortcuts first.
    static void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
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
    // Takes the `count` highest-numbered standing sticks, as a player picking from the left would.
    void takeFromLeft(int count) const {
        for (int i = 0; i < count; ++i)
            take(visibleSticks(Form1).back());
    }

    TForm1 Form1;
    TE E{&Form1};
    TFr Fr{&Form1};
    RecordingSink sink;
};
