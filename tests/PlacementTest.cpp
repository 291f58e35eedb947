// Where the windows stand on the screen.

#include "ProgramFixture.h"

#include <QScreen>

class PlacementTest : public QObject {
    Q_OBJECT

private slots:
    void windowsStayOnTheScreen();
    void everyDialogAndBoxLiesOnTheScreen();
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
    p.click(controls::window::SP1); // nothing taken: "Geschummelt"
    QCOMPARE(seen, (QStringList{controls::names::self, controls::settings::self, QString()}));
}

QTEST_MAIN(PlacementTest)
#include "PlacementTest.moc"
