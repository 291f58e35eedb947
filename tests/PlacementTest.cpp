// Where the windows stand on the screen.

#include "ProgramFixture.h"

#include <QScreen>

class PlacementTest : public QObject {
    Q_OBJECT

private slots:
    void windowsStayOnTheScreen();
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

QTEST_MAIN(PlacementTest)
#include "PlacementTest.moc"
