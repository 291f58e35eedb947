#include "ProgramFixture.h"

#include <QAccessible>
#include <QClipboard>
#include <QFontMetrics>
#include <qpa/qwindowsysteminterface.h>

namespace {

// Confirms the settings in two-player mode and answers the names dialog with `inside`.
void enterTwoPlayerMode(Program& p, std::function<void(TFr*)> inside) {
    bool answered = false;
    p.confirmSettings(std::nullopt, trelvo::Mode::TwoPlayers, [&](TFr* names) {
        answered = true;
        inside(names);
    });
    QVERIFY(answered);
    QVERIFY(p.Fr.isHidden());
}

// The whole text, or its start cut short with "…" where the place is too narrow for it.
bool showsOrCutsShort(const QString& shownText, const QString& text) {
    return shownText == text || (shownText.endsWith(u'…') && text.startsWith(shownText.chopped(1)));
}

} // namespace

class NameuTest : public QObject {
    Q_OBJECT

private slots:
    void asksWithTheDefaultNames();
    void okWritesTheNamesEverywhere();
    void everyKeyOutConfirms();
    void everyKeyOutConfirms_data();
    void theCloseBoxConfirmsNothing();
    void namingOpensPlayerOnesTurn();
    void keepsTheNamesBetweenShowings();
    void namesAreShownExactlyAsTyped();
    void namesAreShownExactlyAsTyped_data();
};

void NameuTest::asksWithTheDefaultNames() {
    Program p;
    QCOMPARE(p.Fr.windowTitle(), QStringLiteral("Namen?"));
    QCOMPARE(p.Fr.findChild<QLineEdit*>("Edit1")->text(), QStringLiteral("Spieler 1"));
    QCOMPARE(p.Fr.findChild<QLineEdit*>("Edit2")->text(), QStringLiteral("Spieler 2"));
    QCOMPARE(p.Fr.findChild<QLabel*>("Label1")->text(), QStringLiteral("Spieler 1:"));
    QCOMPARE(p.Fr.findChild<QLabel*>("Label2")->text(), QStringLiteral("Spieler 2:"));
    QVERIFY(p.Fr.findChild<QPushButton*>("Button1")->isDefault());
    // Each field is read whole: labelled as its label reads, and its name one run of text to the end.
    for (const char* field : {"Edit1", "Edit2"}) {
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(p.Fr.findChild<QLineEdit*>(field));
        QCOMPARE(read->text(QAccessible::Name) + u' ' + read->text(QAccessible::Value),
                 QStringLiteral("Spieler %1: Spieler %1").arg(field[4]));
        int start = -1;
        int end = -1;
        read->textInterface()->attributes(8, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(0, 9));
    }
    QWidget* focused = nullptr;
    enterTwoPlayerMode(p, [&focused](TFr* names) {
        QVERIFY(focusArrivesIn(names));
        focused = QApplication::focusWidget();
        QTest::keyClick(names, Qt::Key_Return);
    });
    QCOMPARE(focused, p.Fr.findChild<QWidget*>("Edit1"));
}

void NameuTest::okWritesTheNamesEverywhere() {
    Program p;
    enterTwoPlayerMode(p, [](TFr* names) {
        Program::typeNames(names, "Anna", "Ben");
        QTest::mouseClick(names->findChild<QPushButton*>("Button1"), Qt::LeftButton);
    });
    p.expectNamesShown(QStringLiteral("Anna"), QStringLiteral("Ben"));
}

void NameuTest::everyKeyOutConfirms_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Esc") << int(Qt::Key_Escape);
}

// Enter and Esc both press OK: the names typed are the players' names, on every line that shows them.
void NameuTest::everyKeyOutConfirms() {
    QFETCH(int, key);
    Program p;
    enterTwoPlayerMode(p, [key](TFr* names) {
        Program::typeNames(names, "Cem", "Dora");
        QTest::keyClick(names->findChild<QLineEdit*>("Edit2"), Qt::Key(key));
    });
    QVERIFY(!p.Fr.isVisible());
    p.expectNamesShown(QStringLiteral("Cem"), QStringLiteral("Dora"));
}

// Closed by the window manager (its close box), the dialog confirms nothing: the names shown stay as they
// were, named before or not, and two players play all the same.
void NameuTest::theCloseBoxConfirmsNothing() {
    Program p;
    p.nameThePlayers("Anna", "Bert");
    enterTwoPlayerMode(p, [](TFr* names) {
        Program::typeNames(names, "Cem", "Dora");
        QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(
            names->windowHandle());
    });
    QVERIFY(!p.Fr.isVisible());
    p.expectNamesShown(QStringLiteral("Anna"), QStringLiteral("Bert"));
    QVERIFY(p.in(role::handOverToOne)->isVisible());
    QVERIFY(p.in(role::closeTurn)->isHidden());
}

// Two sticks taken against the computer, then two players named: player 1's three sticks are his turn,
// and the hand-over passes it on without a penalty.
void NameuTest::namingOpensPlayerOnesTurn() {
    Program p;
    p.take(1);
    p.take(2);
    enterTwoPlayerMode(p, [](TFr* names) { QTest::keyClick(names, Qt::Key_Return); });
    for (int stick : {3, 4, 5})
        p.take(stick);
    p.click(role::handOverToTwo);
    QCOMPARE(p.boxes.texts(), QStringList());
    QCOMPARE(visibleSticks(p.Form1), std::vector<int>({6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    QCOMPARE(p.text(role::nameOnTurn), QStringLiteral("Spieler 2"));
}

void NameuTest::keepsTheNamesBetweenShowings() {
    Program p;
    enterTwoPlayerMode(p, [](TFr* names) {
        Program::typeNames(names, "Gus", "Hanna");
        QTest::keyClick(names, Qt::Key_Return);
    });
    QString shown;
    enterTwoPlayerMode(p, [&shown](TFr* names) {
        shown = names->findChild<QLineEdit*>("Edit1")->text();
        QTest::keyClick(names, Qt::Key_Return);
    });
    QCOMPARE(shown, QStringLiteral("Gus"));
}

void NameuTest::namesAreShownExactlyAsTyped_data() {
    QTest::addColumn<QString>("name");  // pasted into the first name's field
    QTest::addColumn<QString>("shown"); // on the top line, the score line and as the accessible name
    // What the hand-over button shows, ampersands doubled; a name too wide for it is cut short with "…".
    QTest::addColumn<QString>("buttonText");
    QTest::newRow("markup") << "<b>markup</b>"
                            << "<b>markup</b>"
                            << "<b>markup</b>";
    QTest::newRow("image") << "<img src=x>"
                           << "<img src=x>"
                           << "<img src=x>";
    QTest::newRow("ampersand") << "A&B"
                               << "A&B"
                               << "A&&B";
    QTest::newRow("two ampersands") << "&&"
                                    << "&&"
                                    << "&&&&";
    // A name left empty or blank shows as its place's own name; the edit box keeps what was typed.
    QTest::newRow("empty") << ""
                           << "Spieler 1"
                           << "Spieler 1";
    QTest::newRow("one blank") << " "
                               << "Spieler 1"
                               << "Spieler 1";
    QTest::newRow("right-to-left") << QStringLiteral("שלום") << QStringLiteral("שלום")
                                   << QStringLiteral("שלום");
    QTest::newRow("combining marks") << QStringLiteral("Zoe\u0308") << QStringLiteral("Zoe\u0308")
                                     << QStringLiteral("Zoe\u0308");
    QTest::newRow("emoji") << QStringLiteral("🔥🙂") << QStringLiteral("🔥🙂")
                           << QStringLiteral("🔥🙂");
    // One line everywhere: a pasted tab, line break or NUL shows as a blank.
    QTest::newRow("tab and newline") << "Ann\tMarie\nB"
                                     << "Ann Marie B"
                                     << "Ann Marie B";
    QTest::newRow("NUL") << QString("Ma") + QChar(0) + "x"
                         << "Ma x"
                         << "Ma x";
}

void NameuTest::namesAreShownExactlyAsTyped() {
    QFETCH(QString, name);
    QFETCH(QString, shown);
    QFETCH(QString, buttonText);
    Program p;
    enterTwoPlayerMode(p, [&](TFr* names) {
        auto* edit = names->findChild<QLineEdit*>("Edit1");
        edit->clear();
        QGuiApplication::clipboard()->setText(name);
        edit->paste();
        QCOMPARE(edit->text(), name);
        names->findChild<QLineEdit*>("Edit2")->setText("Zweiter");
        QTest::keyClick(names, Qt::Key_Return);
    });
    auto* info = p.in<QLabel>(role::nameOnTurn);
    QVERIFY2(showsOrCutsShort(info->text(), shown), qPrintable(info->text()));
    QCOMPARE(info->textFormat(), Qt::PlainText);
    QCOMPARE(info->accessibleName(), shown);
    QVERIFY(p.text(role::firstScoreCaption).endsWith(':'));
    QVERIFY2(showsOrCutsShort(p.text(role::firstScoreCaption).chopped(1), shown),
             qPrintable(p.text(role::firstScoreCaption)));
    QCOMPARE(p.in(role::firstScoreCaption)->accessibleName(), shown + ':');
    QCOMPARE(p.in<QLabel>(role::firstScoreCaption)->textFormat(), Qt::PlainText);
    QCOMPARE(p.text(role::secondScoreCaption), QStringLiteral("Zweiter:"));
    const QString onButton = p.in<QPushButton>(role::handOverToOne)->text();
    QVERIFY2(showsOrCutsShort(onButton, buttonText), qPrintable(onButton));
    QCOMPARE(p.in<QPushButton>(role::handOverToOne)->accessibleName(), shown);
    QVERIFY(p.in(role::isOnTurn)->x() >= info->x() + info->width());

    p.take(15);
    p.click(role::handOverToTwo); // a hand-over puts that player's name on the top line
    QCOMPARE(info->text(), QStringLiteral("Zweiter"));
    p.take(14);
    p.click(role::handOverToOne);
    QCOMPARE(info->accessibleName(), shown);
}

// How long a name on the top line is: short, the longest the line shows whole, or too long for it.
enum class TopLineName { Short, LongestWhole, TooLong };
Q_DECLARE_METATYPE(TopLineName)

// A name far too long for the window is elided in every place, with the whole name as tooltip and
// accessible name, and "ist  dran!" stays in view after it.
class LongNameTest : public QObject {
    Q_OBJECT

private slots:
    void longNamesAreElidedAndKeepTheTopLineReadable() {
        const QString name(10000, QChar(u'x'));
        Program p;
        enterTwoPlayerMode(p, [&](TFr* names) {
            Program::typeNames(names, name, name);
            QTest::keyClick(names, Qt::Key_Return);
        });
        auto* info = p.in<QLabel>(role::nameOnTurn);
        QWidget* label4 = p.in(role::isOnTurn);
        QVERIFY(info->text().size() < 100);
        QCOMPARE(info->accessibleName(), name);
        QVERIFY(!info->toolTip().isEmpty());
        QVERIFY(label4->x() >= info->x() + info->width());
        QVERIFY(label4->x() + label4->width() <= p.in(controls::window::surface)->width());
        auto* sp1 = p.in<QPushButton>(role::handOverToOne);
        QVERIFY(sp1->fontMetrics().horizontalAdvance(sp1->text()) <= sp1->width());
        // As much of the name as half the screen's height holds, cut short with "…".
        QVERIFY(sp1->toolTip().contains(name.left(50)));
        QVERIFY(sp1->toolTip().contains(u'…'));
        QVERIFY(p.in(role::firstScoreWins)->geometry().right() <= p.in(role::scoreBox)->width());
    }

    // A name too long for the room from its designed place starts further left on the top line before it
    // is cut, as far as the surface's margin: shown whole where that room holds it, and where it does not,
    // cut from the margin on; a short name stays at its place. "ist  dran!" follows inside the surface.
    // The name that needs the room is found in the font the line has: the longest start of a long name
    // that the line still shows whole, which is wider than the room from the name's place.
    void theTopLineUsesTheRoomLeftOfTheName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qreal>("factor");
        QTest::addColumn<TopLineName>("length");
        const QString longName = QStringLiteral("Maximiliane Adelheid Friederike von Hohenstein-Berg");
        for (qreal factor : {1.0, 2.0, 0.0}) { // 0: the window maximised
            const QByteArray at = factor == 0 ? "maximised" : "factor " + QByteArray::number(factor);
            QTest::addRow("short, %s", at.constData())
                << QStringLiteral("Ute") << factor << TopLineName::Short;
            QTest::addRow("longer than its place, %s", at.constData())
                << longName << factor << TopLineName::LongestWhole;
            QTest::addRow("longer than the line, %s", at.constData())
                << longName << factor << TopLineName::TooLong;
        }
    }

    void theTopLineUsesTheRoomLeftOfTheName() {
        QFETCH(QString, name);
        QFETCH(qreal, factor);
        QFETCH(TopLineName, length);
        Program p;
        const QLabel* info = p.in<QLabel>(role::nameOnTurn);
        const int designedPlace = info->x();
        const auto* surface = p.Form1.findChild<Surface*>();
        if (factor == 0) {
            p.Form1.showMaximized();
            QTRY_VERIFY(surface->factor() > 1);
            factor = surface->factor();
        } else
            p.zoomTable(factor);
        const auto shownWhole = [&p, info](const QString& candidate) {
            p.nameThePlayers(candidate, QStringLiteral("Zweiter"));
            return info->text() == candidate;
        };
        if (length == TopLineName::LongestWhole) {
            qsizetype low = 1;
            qsizetype high = name.size();
            while (low < high) {
                const qsizetype mid = (low + high + 1) / 2;
                if (shownWhole(name.left(mid)))
                    low = mid;
                else
                    high = mid - 1;
            }
            name = name.left(low);
        }
        QCOMPARE(shownWhole(name), length != TopLineName::TooLong);
        const int place = int(std::lround(designedPlace * factor));
        const int margin = int(std::lround(8 * factor));
        switch (length) {
        case TopLineName::Short:
            QCOMPARE(info->x(), place);
            break;
        case TopLineName::LongestWhole:
            QVERIFY2(info->x() < place && info->x() >= margin, qPrintable(QString::number(info->x())));
            break;
        case TopLineName::TooLong:
            QCOMPARE(info->x(), margin);
            break;
        }
        const QWidget* dran = p.in(role::isOnTurn);
        QVERIFY(dran->x() >= info->x() + info->width());
        QVERIFY(dran->x() + dran->width() <= surface->width());
        QCOMPARE(info->accessibleName(), name);
    }

    // Two names cut short never look the same: on the hand-over buttons, on the score lines and on the top
    // line each is told apart from the other, whether they begin alike, end alike or differ in one letter,
    // at the designed size, twice it and maximised; each whole for the screen reader.
    void twoNamesCutShortAreToldApart_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<qreal>("factor");
        const std::pair<const char*, const char*> pairs[] = {
            {"Alexandra Meier-Schulz", "Alexandra Meier-Schmidt"},            // alike at the start
            {"Anna-Lena Katharina Bergmann", "Anja-Lena Katharina Bergmann"}, // one letter near the start
            {"Christina Wagner-Hofmann 1", "Christina Wagner-Hofmann 2"},     // the same length, the end
            {"Maximilian von Hohenzollern-Sigmaringen und Veringen", "Maximilian von Hohenzollern"},
        };
        for (qreal factor : {1.0, 2.0, 0.0}) // 0: the window maximised
            for (auto [first, second] : pairs)
                QTest::addRow("%s / %s, %s", first, second,
                              factor == 0 ? "maximised" : qPrintable(QStringLiteral("factor %1").arg(factor)))
                    << first << second << factor;
    }

    void twoNamesCutShortAreToldApart() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(qreal, factor);
        Program p;
        p.nameThePlayers(first, second);
        if (factor == 0) {
            p.Form1.showMaximized();
            QTRY_VERIFY(p.Form1.findChild<Surface*>()->factor() > 1);
        } else
            p.zoomTable(factor);
        const auto apart = [&p](const char* one, const char* other) {
            const QString a = p.in<QWidget>(one)->property("text").toString();
            const QString b = p.in<QWidget>(other)->property("text").toString();
            QVERIFY2(a != b, qPrintable(a));
        };
        apart(role::handOverToOne, role::handOverToTwo);
        apart(role::firstScoreCaption, role::secondScoreCaption);
        QCOMPARE(p.in(role::handOverToOne)->accessibleName(), first);
        QCOMPARE(p.in(role::handOverToTwo)->accessibleName(), second);
        const QString firstOnTop = p.text(role::nameOnTurn);
        p.take(15);
        p.click(role::handOverToTwo);
        QVERIFY2(p.text(role::nameOnTurn) != firstOnTop, qPrintable(firstOnTop));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    NameuTest names;
    LongNameTest longNames;
    return QTest::qExec(&names, argc, argv) | QTest::qExec(&longNames, argc, argv);
}

#include "NameuTest.moc"
