// The game's messages: modal boxes of the program's own, captioned with its title, their text centred
// over the one OK button, the box in the middle of the screen.

#include "look/SurfaceScale.h"
#include "ProgramFixture.h"

#include <QAccessible>
#include <QScreen>

class GameMessageTest : public QObject {
    Q_OBJECT

private slots:
    void messagesAreModalBoxesCaptionedWithTheProgramTitle();
    void messageBoxShowsItsCaptionAndCentresItsText();
    void theFontIsTheFactorTheBoxIsDrawnAt();
};

void GameMessageTest::messagesAreModalBoxesCaptionedWithTheProgramTitle() {
    Program p;
    p.boxes.answering = false;
    QString caption, text;
    bool mainBlocked = false;
    auto answered = std::make_shared<bool>();
    whenModal(
        "",
        [&](QWidget* modal) {
            auto* box = qobject_cast<GameMessage*>(modal);
            QVERIFY(box);
            caption = box->windowTitle();
            text = box->text();
            // To a screen reader: an alert named by its message, which a braille line shows with the
            // focused OK, and no description that Orca 43 would say again.
            QAccessibleInterface* told = QAccessible::queryAccessibleInterface(box);
            QCOMPARE(told->role(), QAccessible::AlertMessage);
            QCOMPARE(told->text(QAccessible::Name), box->text());
            QCOMPARE(told->text(QAccessible::Description), QString());
            mainBlocked = QApplication::activeModalWidget() == box && box->isModal();
            QTest::keyClick(box, Qt::Key_Return);
        },
        answered);
    p.click(role::closeTurn);
    QVERIFY(*answered);
    QCOMPARE(caption, QStringLiteral("Trelvo"));
    QCOMPARE(text, QStringLiteral("Geschummelt"));
    QVERIFY(mainBlocked);
    QCOMPARE(visibleSticks(p.Form1), sticksUpTo(15));
}

void GameMessageTest::messageBoxShowsItsCaptionAndCentresItsText() {
    Program p;
    p.boxes.answering = false;
    QRect box, screen, text, ok;
    whenModal("", [&](QWidget* modal) {
        QVERIFY(waitUntilIdle()); // the box settles its size in its first passes of the event loop
        box = modal->frameGeometry();
        screen = modal->screen()->availableGeometry();
        auto* label = messageLabelOf(modal);
        text = label->contentsRect().translated(label->mapTo(modal, QPoint()));
        auto* button = okButtonOf(modal);
        ok = QRect(button->mapTo(modal, QPoint()), button->size());
        QVERIFY(label->alignment() & Qt::AlignHCenter);
        QTest::keyClick(modal, Qt::Key_Return);
    });
    p.click(role::closeTurn);
    QVERIFY(box.width() >= 200);
    QVERIFY2(qAbs(text.center().x() - ok.center().x()) <= 1, "the text stands over the OK button");
    QVERIFY2((box.center() - screen.center()).manhattanLength() <= 4, "centred on the screen");
}

// The box asked for at factor 2 is drawn at it, or at the largest factor its screen holds it at, and its
// font is that factor's: as the box was made where the screen is smaller than even that (the ctest entry
// GameMessageTest.tinyScreen).
void GameMessageTest::theFontIsTheFactorTheBoxIsDrawnAt() {
    QWidget parent;
    const GameMessage designed(QStringLiteral("Verloren"), &parent);
    const QFont made = messageLabelOf(&designed)->font();
    const GameMessage box(QStringLiteral("Verloren"), &parent, 2);
    QCOMPARE(messageLabelOf(&box)->font(), scaledFont(made, drawnFactor(&box)));
}

QTEST_MAIN(GameMessageTest)
#include "GameMessageTest.moc"
