// The help menu's dialogs: they open from the menu and close from the keyboard, the about box leads to the
// licence and the toolkit's own box, and the rules, the about text and the licence are shown whole on a
// 1024 x 768 screen, at scale 1 and 2 (the ctest entries): no line wider than the room the text is given,
// every line reachable, the dialog on the screen.

#include "ProgramFixture.h"
#include "Version.h"

#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextDocument>

namespace {

struct Shown {
    QRect frame;
    QRect screen;
    qreal widestLine = 0; // of the text as laid out at the label's width, in its font
    int room = 0;         // the width the text is seen in: the label's, inside the scrolled view
    int laidOutHeight = 0;
    int labelHeight = 0;
    int viewportHeight = 0;
    bool scrolls = false;
    bool scrollBarShown = false;
};

Shown measure(QWidget* dialog) {
    Shown s;
    s.frame = dialog->frameGeometry();
    s.screen = dialog->screen()->availableGeometry();
    auto* label = dialog->findChild<QLabel*>("text");
    auto* scroll = dialog->findChild<QScrollArea*>("scroll");
    if (!label || !scroll)
        return s;
    s.room = std::min(label->contentsRect().width(), scroll->viewport()->width());
    QTextDocument text;
    text.setDocumentMargin(0); // as a label lays its text out
    text.setDefaultFont(label->font());
    text.setHtml(label->text());
    text.setTextWidth(s.room);
    s.widestLine = text.idealWidth();
    s.laidOutHeight = label->heightForWidth(label->width());
    s.labelHeight = label->height();
    s.viewportHeight = scroll->viewport()->height();
    s.scrollBarShown = scroll->verticalScrollBar()->isVisible();
    s.scrolls =
        s.scrollBarShown && scroll->verticalScrollBar()->maximum() >= s.labelHeight - s.viewportHeight;
    return s;
}

} // namespace

class HilfeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::primaryScreen()->geometry().width() *
                     QGuiApplication::primaryScreen()->devicePixelRatio(),
                 1024.0);
    }

    void eachTextIsShownWhole_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("rules") << "Spielregeln1"
                               << "Spielregeln";
        QTest::newRow("about") << "UeberTrelvo1"
                               << "UeberTrelvo";
        QTest::newRow("licence") << "UeberTrelvo1"
                                 << "Lizenz";
        QTest::newRow("the toolkit's about text") << "UeberTrelvo1"
                                                  << "UeberQtText";
    }

    void eachTextIsShownWhole() {
        QFETCH(QString, item);
        QFETCH(QString, dialog);
        Program p;
        p.boxes.answering = false;
        Shown shown;
        auto answered = std::make_shared<bool>();
        auto measureAndClose = [&shown](QWidget* modal) {
            QTest::qWait(20); // the dialog settles its layout in its first passes of the event loop
            shown = measure(modal);
            static_cast<QDialog*>(modal)->reject();
        };
        if (dialog == "Lizenz" || dialog == "UeberQtText")
            whenModal("UeberTrelvo", [&](QWidget* about) {
                whenModal(dialog, measureAndClose, answered);
                about->findChild<QPushButton*>(dialog == "Lizenz" ? "Lizenz" : "UeberQt")->click();
                static_cast<QDialog*>(about)->reject();
            });
        else
            whenModal(dialog, measureAndClose, answered);
        p.action(item.toLatin1())->trigger();
        QVERIFY(*answered);
        QVERIFY2(shown.screen.contains(shown.frame),
                 qPrintable(QStringLiteral("the dialog (%1, %2, %3 x %4) lies on the screen")
                                .arg(shown.frame.x())
                                .arg(shown.frame.y())
                                .arg(shown.frame.width())
                                .arg(shown.frame.height())));
        QVERIFY(shown.room > 0);
        QVERIFY2(shown.widestLine <= shown.room,
                 qPrintable(
                     QStringLiteral("a line %1 wide in a room of %2").arg(shown.widestLine).arg(shown.room)));
        QVERIFY2(shown.labelHeight >= shown.laidOutHeight, "the label holds every line");
        QVERIFY2(shown.labelHeight <= shown.viewportHeight || shown.scrolls, "every line can be scrolled to");
        QVERIFY2(!shown.scrollBarShown || shown.frame.height() >= shown.screen.height() - 4,
                 "a scroll bar only where the screen is too low for the whole text");
    }

    void helpDialogsOpenAndClose_data();
    void helpDialogsOpenAndClose();
    void aboutBoxOpensTheLicenceAndTheToolkitsBox();
};

void HilfeTest::helpDialogsOpenAndClose_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("key");
    QTest::newRow("rules, Enter") << "Spielregeln1"
                                  << "Spielregeln" << int(Qt::Key_Return);
    QTest::newRow("rules, Esc") << "Spielregeln1"
                                << "Spielregeln" << int(Qt::Key_Escape);
    QTest::newRow("about, Enter") << "UeberTrelvo1"
                                  << "UeberTrelvo" << int(Qt::Key_Return);
    QTest::newRow("about, Esc") << "UeberTrelvo1"
                                << "UeberTrelvo" << int(Qt::Key_Escape);
}

void HilfeTest::helpDialogsOpenAndClose() {
    QFETCH(QString, item);
    QFETCH(QString, dialog);
    QFETCH(int, key);
    Program p;
    QString text;
    auto answered = std::make_shared<bool>();
    whenModal(
        dialog,
        [&](QWidget* modal) {
            text = modal->findChild<QLabel*>("text")->text();
            QTest::keyClick(modal, Qt::Key(key));
        },
        answered);
    p.action(item.toLatin1())->trigger();
    QVERIFY(*answered);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    if (item == "UeberTrelvo1") {
        QVERIFY(text.contains(QLatin1String(trelvo::version)));
        QVERIFY(text.contains("Lizenz"));
    } else {
        QVERIFY(text.contains("Geschummelt"));
        for (const char* key :
             {"Tab", "Umschalt+Tab", "Leertaste", "Eingabetaste", "Alt+", "Strg+N", "Strg+Q", "F1"})
            QVERIFY2(text.contains(QLatin1String(key)), key); // the keys, for a listener to learn by ear
        for (const char* key : {"Strg++", "Strg+-", "Strg+0"})
            QVERIFY2(text.contains(QLatin1String(key)), key);
    }
    QCOMPARE(p.action("Spielregeln1")->shortcut(), QKeySequence(Qt::Key_F1));
    QVERIFY(p.boxes.seen.empty());
}

void HilfeTest::aboutBoxOpensTheLicenceAndTheToolkitsBox() {
    Program p;
    p.boxes.answering = false;
    QString licence, qtTitle, qtText;
    whenModal("UeberTrelvo", [&](QWidget* about) {
        whenModal("Lizenz", [&](QWidget* shown) {
            licence = shown->findChild<QLabel*>("text")->text();
            static_cast<QDialog*>(shown)->reject();
        });
        about->findChild<QPushButton*>("Lizenz")->click();
        whenModal("UeberQtText", [&](QWidget* shown) { // the toolkit's about text
            qtTitle = shown->windowTitle();
            qtText = shown->findChild<QLabel*>("text")->text();
            static_cast<QDialog*>(shown)->reject();
        });
        about->findChild<QPushButton*>("UeberQt")->click();
        static_cast<QDialog*>(about)->reject();
    });
    p.action("UeberTrelvo1")->trigger();
    QVERIFY(licence.contains("Permission is hereby granted"));
    QVERIFY2(qtTitle.contains("Qt"), qPrintable(qtTitle));
    // In the toolkit's own words, translated by its own catalogue where it has them.
    QVERIFY(qtText.contains(QLatin1String(qVersion())));
    QVERIFY(qtText.contains("GNU (L)GPL"));
    QCOMPARE(qtTitle, QStringLiteral("Über Qt"));
    QVERIFY2(qtText.contains("Dieses Programm verwendet Qt Version"), qPrintable(qtText));
    QVERIFY(!QApplication::activeModalWidget());
}

QTEST_MAIN(HilfeTest)
#include "HilfeTest.moc"
