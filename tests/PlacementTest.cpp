// Where the windows stand on the screen.

#include "look/Placement.h"

#include "ProgramFixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QTextEdit>

class PlacementTest : public QObject {
    Q_OBJECT

private slots:
    void windowsStayOnTheScreen();
    void everyDialogAndBoxLiesOnTheScreen();
    void everyDialogAndBoxFollowsTheTable_data();
    void everyDialogAndBoxFollowsTheTable();
    void everyDialogAndBoxIsDrawnAsBeforeWhenOpenedAgain_data();
    void everyDialogAndBoxIsDrawnAsBeforeWhenOpenedAgain();
};

// Each window keeps its designed place where it fits, and is moved just enough where it does not.
void PlacementTest::windowsStayOnTheScreen() {
    Program p;
    const QRect area = p.Form1.screen()->availableGeometry();
    QCOMPARE(p.Form1.pos(), QPoint(184, 101));
    p.Form1.hide();
    p.Form1.move(area.right() - 100, area.bottom() - 50);
    p.Form1.show();
    QVERIFY(area.contains(p.Form1.frameGeometry()));
    QCOMPARE(p.Form1.frameGeometry().right(), area.right());
    QCOMPARE(p.Form1.frameGeometry().bottom(), area.bottom());

    for (QDialog* dialog : std::initializer_list<QDialog*>{&p.E, &p.Fr}) {
        QCOMPARE(dialog->minimumSize(), dialog->maximumSize()); // a fixed size
        dialog->move(area.right() - 10, area.top() + 20);
        dialog->show();
        QVERIFY2(area.contains(dialog->frameGeometry()), qPrintable(dialog->objectName()));
        QCOMPARE(dialog->frameGeometry().top(), area.top() + 20); // moved no further than needed
        dialog->hide();
    }
}

// The settings and names dialogs and the game's message box, each within the screen's available area as
// it is shown (the help menu's dialogs: HilfeTest). Run on a 1024 x 768 screen at scale 1 and 2 as well.
void PlacementTest::everyDialogAndBoxLiesOnTheScreen() {
    Program p;
    p.boxes.answering = false;
    const QRect area = p.Form1.screen()->availableGeometry();
    QVERIFY(area.contains(p.Form1.frameGeometry()));
    QStringList seen;
    const auto expectOnScreen = [&](QWidget* modal) {
        QVERIFY(waitUntilIdle()); // the dialog settles its size in its first passes of the event loop
        seen << modal->objectName();
        QVERIFY2(area.contains(modal->frameGeometry()), qPrintable(modal->objectName()));
        for (QPushButton* button : modal->findChildren<QPushButton*>())
            QVERIFY2(area.contains(QRect(button->mapToGlobal(QPoint()), button->size())),
                     qPrintable(modal->objectName() + ": " + button->text()));
    };
    p.confirmSettings(std::nullopt, trelvo::Mode::TwoPlayers, [&](TFr* names) {
        expectOnScreen(names);
        QTest::keyClick(names, Qt::Key_Return);
    });
    whenModal(controls::settings::self, [&](QWidget* settings) {
        expectOnScreen(settings);
        static_cast<QDialog*>(settings)->reject();
    });
    p.action(controls::window::Einstellungn1)->trigger();
    whenModal("", [&](QWidget* box) {
        expectOnScreen(box);
        QTest::keyClick(box, Qt::Key_Return);
    });
    p.click(role::handOverToOne); // nothing taken: "Geschummelt"
    QCOMPARE(seen, (QStringList{controls::names::self, controls::settings::self, QString()}));
}

void PlacementTest::everyDialogAndBoxFollowsTheTable_data() {
    addEveryDialogAt({1.0, 1.5, 1.875, 2.0});
}

// Each dialog and box is drawn at the factor the table has: at factor 1 exactly as designed, larger by the
// factor in both directions, or, where the screen is too small for that, as large as it holds. Run on a
// 1024 x 768 screen at scale 1 and 2, where the dialogs at factor 2 do not fit.
void PlacementTest::everyDialogAndBoxFollowsTheTable() {
    QFETCH(QString, dialog);
    QFETCH(qreal, factor);
    Program p;
    p.boxes.answering = false;
    p.zoomTable(factor);
    // What the dialog is at factor 1: the designed size, or for the box and the help texts, which are
    // laid out to their texts, the box at factor 1 and the font.
    const QHash<QString, QSize> designed{{"E", {255, 189}}, {"Fr", {306, 175}}};
    const QSize boxAtOne = GameMessage(QStringLiteral("Geschummelt"), &p.Form1).sizeHint();
    const QFont font = QApplication::font();
    QVERIFY(p.openDialog(dialog, [&](QWidget* modal) {
        QVERIFY(waitUntilIdle());
        const QRect area = modal->screen()->availableGeometry();
        QVERIFY(area.contains(modal->frameGeometry()));
        // How much larger than at factor 1 it is drawn: the help texts, which wrap and scroll, by their font.
        qreal ratio = 0;
        qreal least = factor - 0.01; // the least ratio that is drawn at the factor
        if (auto* text = modal->findChild<QTextEdit*>("text")) {
            ratio = text->font().pointSizeF() / font.pointSizeF();
        } else {
            const QSize atOne = designed.value(dialog, boxAtOne);
            // A box is as wide as its text, and a text drawn at a font of whole pixels is its width times
            // the factor within a sixteenth: the toolkit's releases round glyphs' advances differently
            // (Qt 6.11 draws "Geschummelt" at 22 pixels 1.95 times as wide as at 11, and the box at 1.5
            // 1.423 times as wide, its font's 16.5 pixels drawn at 16).
            if (!designed.contains(dialog))
                least = factor * 0.94;
            ratio = qreal(modal->width()) / atOne.width();
            if (factor == 1)
                QCOMPARE(modal->size(), atOne);
            QVERIFY2(std::abs(qreal(modal->height()) / atOne.height() - ratio) < 0.1,
                     qPrintable(QStringLiteral("%1 x %2").arg(modal->width()).arg(modal->height())));
        }
        QVERIFY(ratio <= factor + 0.01);
        // At the factor, or drawn a little larger it would not fit.
        const QSize larger = (QSizeF(modal->size()) * ((ratio + 0.05) / ratio)).toSize();
        const QSize room = placement::roomOnScreen(modal);
        const bool fillsTheRoom = larger.width() > room.width() || larger.height() > room.height();
        QVERIFY2(ratio >= least || fillsTheRoom, qPrintable(QStringLiteral("drawn at %1").arg(ratio)));
        // Each line of text whole in its rectangle: a font of whole pixels can need more than the
        // designed room scaled.
        for (QWidget* control : modal->findChildren<QWidget*>()) {
            const auto* label = qobject_cast<QLabel*>(control);
            const bool line = (label && !label->wordWrap() && label->textFormat() != Qt::RichText) ||
                              qobject_cast<QRadioButton*>(control) || qobject_cast<QCheckBox*>(control);
            if (line && control->isVisible())
                QVERIFY2(control->sizeHint().width() <= control->width(),
                         qPrintable(QStringLiteral("%1: %2 wide, its text needs %3")
                                        .arg(control->objectName())
                                        .arg(control->width())
                                        .arg(control->sizeHint().width())));
        }
        static_cast<QDialog*>(modal)->reject();
    }));
}

void PlacementTest::everyDialogAndBoxIsDrawnAsBeforeWhenOpenedAgain_data() {
    addEveryDialogAt({1.0, 1.5, 1.875, 2.0});
}

// Opened a second time at the same factor, each dialog and box is drawn to the pixel as the first time:
// laid out at its factor again, no control keeps a place from before it was first shown.
void PlacementTest::everyDialogAndBoxIsDrawnAsBeforeWhenOpenedAgain() {
    QFETCH(QString, dialog);
    QFETCH(qreal, factor);
    Program p;
    p.boxes.answering = false;
    p.zoomTable(factor);
    QList<QImage> drawn;
    for (int opening = 0; opening < 2; ++opening)
        QVERIFY(p.openDialog(dialog, [&drawn](QWidget* modal) {
            QVERIFY(focusArrivesIn(modal));
            QVERIFY(waitUntilIdle());
            drawn << modal->grab().toImage();
            static_cast<QDialog*>(modal)->reject();
        }));
    QCOMPARE(drawn.size(), 2);
    QCOMPARE(drawn[1], drawn[0]);
}

QTEST_MAIN(PlacementTest)
#include "PlacementTest.moc"
