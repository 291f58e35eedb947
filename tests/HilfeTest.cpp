// The help menu's dialogs: they open from the menu and close from the keyboard, the about box leads to the
// licence and the toolkit's own box, and the rules, the about text and the licence are shown whole on a
// 1024 x 768 screen, at scale 1 and 2 (the ctest entries): no line wider than the room the text is given,
// every line reachable, the dialog on the screen.

#include "ProgramFixture.h"
#include "words/HelpTexts.h"
#include "words/Version.h"

#include <QAccessible>
#include <QFile>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace {

struct Shown {
    QRect frame;
    QRect screen;
    qreal widestLine = 0; // of the text as laid out at its area's width
    int room = 0;         // the width the text is seen in: its area's, inside the frame
    int laidOutHeight = 0;
    int reachableHeight = 0; // what the area shows, scrolled to its end
    int viewportHeight = 0;
    bool scrollBarShown = false;
};

Shown measure(QWidget* dialog) {
    Shown s;
    s.frame = dialog->frameGeometry();
    s.screen = dialog->screen()->availableGeometry();
    auto* text = dialog->findChild<QTextEdit*>("text");
    if (!text)
        return s;
    s.room = text->viewport()->width();
    s.widestLine = text->document()->idealWidth();
    s.laidOutHeight = int(text->document()->size().height());
    s.viewportHeight = text->viewport()->height();
    s.reachableHeight = s.viewportHeight + text->verticalScrollBar()->maximum();
    s.scrollBarShown = text->verticalScrollBar()->isVisible();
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
        QTest::addColumn<QString>("dialog");
        QTest::newRow("rules") << "Spielregeln";
        QTest::newRow("about") << "UeberTrelvo";
        QTest::newRow("licence") << "Lizenz";
        QTest::newRow("the toolkit's about text") << "UeberQtText";
    }

    void eachTextIsShownWhole() {
        QFETCH(QString, dialog);
        Program p;
        p.boxes.answering = false;
        Shown shown;
        auto measureAndClose = [&shown](QWidget* modal) {
            QVERIFY(waitUntilIdle()); // the dialog settles its layout in its first passes of the event loop
            shown = measure(modal);
            static_cast<QDialog*>(modal)->reject();
        };
        QVERIFY(p.openDialog(dialog, measureAndClose));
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
        QVERIFY2(shown.reachableHeight >= shown.laidOutHeight, "every line can be scrolled to");
        QVERIFY2(shown.scrollBarShown || shown.viewportHeight >= shown.laidOutHeight, "every line in view");
        QVERIFY2(
            !shown.scrollBarShown || shown.laidOutHeight > shown.viewportHeight,
            qPrintable(QStringLiteral("a scroll bar only where the text is taller than its area: %1 in %2")
                           .arg(shown.laidOutHeight)
                           .arg(shown.viewportHeight)));
        QVERIFY2(!shown.scrollBarShown || shown.frame.height() >= shown.screen.height() - 4,
                 "a scroll bar only where the screen is too low for the whole text");
    }

    void theTextIsReadALineAtATime_data();
    void theTextIsReadALineAtATime();
    void aboutBoxOpensTheLicenceAndTheToolkitsBox();
    void theKeysListedAreTheMenusOwn();
    void theRulesNumbersAreTheGamesOwn();
};

void HilfeTest::theTextIsReadALineAtATime_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("closingKey");
    QTest::newRow("rules, Enter") << "Spielregeln" << int(Qt::Key_Return);
    QTest::newRow("rules, Esc") << "Spielregeln" << int(Qt::Key_Escape);
    QTest::newRow("about, Enter") << "UeberTrelvo" << int(Qt::Key_Return);
    QTest::newRow("about, Esc") << "UeberTrelvo" << int(Qt::Key_Escape);
    QTest::newRow("licence, Esc") << "Lizenz" << int(Qt::Key_Escape);
    QTest::newRow("the toolkit's about text, Enter") << "UeberQtText" << int(Qt::Key_Return);
}

// The focus starts on the text, whose caret the arrow keys move a line at a time, with Strg+Pos1 and
// Strg+Ende to its ends; Tab goes to the buttons and back; Enter and Esc close, and nothing else is left
// open. The rules tell the game and its keys, for a listener to learn by ear; the about text the version
// and the licence; the licence is its paragraphs, not the file's lines.
void HilfeTest::theTextIsReadALineAtATime() {
    QFETCH(QString, dialog);
    QFETCH(int, closingKey);
    Program p;
    p.boxes.answering = false;
    bool closed = false;
    QString shownText;
    const auto readIt = [&](QWidget* modal) {
        QVERIFY(QTest::qWaitForWindowActive(modal));
        auto* text = modal->findChild<QTextEdit*>("text");
        QVERIFY(text);
        QTRY_COMPARE(QApplication::focusWidget(), text);
        QVERIFY(text->isReadOnly());
        // Named by the dialog around it alone, so that a screen reader says the title once; the
        // program's own texts do not begin with it either (the toolkit's about text is its own).
        QCOMPARE(QAccessible::queryAccessibleInterface(text)->text(QAccessible::Name), QString());
        if (dialog != "UeberQtText")
            QVERIFY(!text->toPlainText().startsWith(modal->windowTitle()));
        QCOMPARE(text->textCursor().position(), 0);
        QTextCursor lineEnd = text->textCursor();
        lineEnd.movePosition(QTextCursor::Down);
        const int secondLine = lineEnd.position();
        QVERIFY(secondLine > 0);
        typeKey(Qt::Key_Down);
        QCOMPARE(text->textCursor().position(), secondLine);
        typeKey(Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(text->textCursor().position(), text->document()->characterCount() - 1);
        typeKey(Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(text->textCursor().position(), 0);
        typeKey(Qt::Key_Tab);
        QVERIFY(qobject_cast<QPushButton*>(QApplication::focusWidget()));
        typeKey(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), text);
        if (dialog == "Lizenz")
            for (const QString& paragraph : text->toPlainText().split(u'\n', Qt::SkipEmptyParts))
                QVERIFY2(paragraph.size() > 100 || paragraph.startsWith("MIT") ||
                             paragraph.startsWith("Copyright"),
                         qPrintable(paragraph));
        shownText = text->toPlainText();
        QVERIFY(modal->isVisible());
        QPointer<QWidget> shown = modal;
        typeKey(Qt::Key(closingKey));
        closed = !shown || !shown->isVisible();
    };
    QVERIFY(p.openDialog(dialog, readIt));
    QVERIFY(closed);
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    if (dialog == "UeberTrelvo") {
        QVERIFY(shownText.contains(QLatin1String(trelvo::version)));
        QVERIFY(shownText.contains("Lizenz"));
    } else if (dialog == "Spielregeln") {
        QVERIFY(shownText.contains("Geschummelt"));
        for (const char* key : {"Tab", "Umschalt+Tab", "Leertaste", "Eingabetaste", "Alt+", "Strg+N",
                                "Strg+Q", "F1", "F2", "F3", "Strg++", "Strg+-", "Strg+0"})
            QVERIFY2(shownText.contains(QLatin1String(key)), key);
        QCOMPARE(p.action(controls::window::rulesItem)->shortcut(), QKeySequence(Qt::Key_F1));
    }
    QVERIFY(p.boxes.seen.empty());
}

void HilfeTest::aboutBoxOpensTheLicenceAndTheToolkitsBox() {
    Program p;
    p.boxes.answering = false;
    QString licence, qtTitle, qtText;
    whenModal("UeberTrelvo", [&](QWidget* about) {
        whenModal("Lizenz", [&](QWidget* shown) {
            licence = shown->findChild<QTextEdit*>("text")->toPlainText();
            static_cast<QDialog*>(shown)->reject();
        });
        about->findChild<QPushButton*>("Lizenz")->click();
        whenModal("UeberQtText", [&](QWidget* shown) { // the toolkit's about text
            qtTitle = shown->windowTitle();
            qtText = shown->findChild<QTextEdit*>("text")->toPlainText();
            static_cast<QDialog*>(shown)->reject();
        });
        about->findChild<QPushButton*>("UeberQt")->click();
        static_cast<QDialog*>(about)->reject();
    });
    p.action(controls::window::aboutItem)->trigger();
    QVERIFY(licence.contains("Permission is hereby granted"));
    QVERIFY2(qtTitle.contains("Qt"), qPrintable(qtTitle));
    QVERIFY(qtText.contains(QLatin1String(qVersion())));
    QVERIFY(qtText.contains("GNU (L)GPL"));
    QCOMPARE(qtTitle, QStringLiteral("Über Qt"));
    QVERIFY2(qtText.contains("Dieses Programm verwendet Qt Version"), qPrintable(qtText));
    // In the words of the toolkit the test runs on, as its own box has them: its releases word the text
    // differently, and a release whose words the program lacks fails here.
    QString toolkitsTitle, toolkitsText;
    whenModal(QString(), [&](QWidget* shown) {
        auto* box = qobject_cast<QMessageBox*>(shown);
        QVERIFY(box);
        toolkitsTitle = box->windowTitle();
        QTextDocument text;
        text.setHtml(box->text() + box->informativeText());
        toolkitsText = text.toPlainText();
        box->reject();
    });
    QMessageBox::aboutQt(nullptr);
    QCOMPARE(qtTitle, toolkitsTitle);
    QCOMPARE(qtText, toolkitsText);
    QVERIFY(!QApplication::activeModalWidget());
}

// The rules text and the manual page list the keys that play on the table and the menu items' own keys,
// as the menu shows them: the items own them, and a key changed there changes in the rules or fails here.
void HilfeTest::theKeysListedAreTheMenusOwn() {
    Program p;
    QStringList menuKeys;
    for (const QAction* item : p.Form1.findChildren<QAction*>())
        if (!item->shortcut().isEmpty())
            menuKeys << item->shortcut().toString(QKeySequence::NativeText);
    QCOMPARE(menuKeys.size(), qsizetype(ruleCommands.size()));

    QString rules;
    whenModal("Spielregeln", [&](QWidget* modal) {
        rules = modal->findChild<QTextEdit*>("text")->toPlainText();
        static_cast<QDialog*>(modal)->reject();
    });
    p.action(controls::window::rulesItem)->trigger();
    for (const QString& key : menuKeys)
        QVERIFY2(rules.contains(key + u':') || rules.contains(key + QStringLiteral(" und")), qPrintable(key));

    QFile manual(QStringLiteral(TRELVO_MANUAL_PAGE));
    QVERIFY(manual.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(manual.readAll());
    const qsizetype begin = page.indexOf(QStringLiteral(".SH TASTEN\n"));
    QVERIFY(begin >= 0);
    const QString section = page.mid(begin, page.indexOf(QStringLiteral("\n.SH "), begin + 1) - begin);
    QStringList listed;
    static const QRegularExpression entry(QStringLiteral("^\\.TP\n\\.B (.*)$"),
                                          QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch& m : entry.globalMatch(section))
        for (const QString& key : m.captured(1).split(QStringLiteral(", ")))
            listed << QString(key).replace(QStringLiteral("\\-"), QStringLiteral("-"));
    QStringList expected =
        QStringList{"Tab", "Umschalt+Tab", "Pfeiltasten", "Leertaste", "Eingabetaste"} + menuKeys;
    listed.sort();
    expected.sort();
    QCOMPARE(listed, expected);
}

// The rules text and the manual page give the rules' numbers as the game plays them: the row's length,
// the largest take and the penalty's row.
void HilfeTest::theRulesNumbersAreTheGamesOwn() {
    const QString rules = rulesText([](Command) { return QStringLiteral("X"); });
    QFile manual(QStringLiteral(TRELVO_MANUAL_PAGE));
    QVERIFY(manual.open(QIODevice::ReadOnly));
    // The page's umlauts and line breaks as the rules text has them.
    const QString page = QString::fromUtf8(manual.readAll())
                             .replace(QStringLiteral("\\(:o"), QStringLiteral("ö"))
                             .replace(u'\n', u' ');
    const QStringList stated{
        QStringLiteral("Reihe von %1 bis %2 Streichhölzern").arg(trelvo::minRow).arg(trelvo::maxRow),
        QStringLiteral("eines, zwei oder drei davon"), QStringLiteral("mehr als drei genommen"),
        QStringLiteral("neue Reihe von %1 Streichhölzern").arg(trelvo::penaltyRow)};
    QCOMPARE(trelvo::maxTake, 3); // the word "drei" above
    for (const QString& text : stated) {
        QVERIFY2(QString(rules).replace(u'\n', u' ').contains(text), qPrintable(text));
        QVERIFY2(page.contains(text), qPrintable(text));
    }
}

QTEST_MAIN(HilfeTest)
#include "HilfeTest.moc"
