// What a screen reader is told, read from the accessibility events the windows send: which event, with
// which text, and how often, for each way a game moves on.

#include "access/Announcer.h"
#include "access/Notification.h"
#include "BridgeStandIn.h"
#include "Pixels.h"
#include "ProgramFixture.h"

#include <QAccessible>
#include <QLineEdit>
#include <QSpinBox>
#include <QTextEdit>

namespace {

struct Heard {
    QAccessible::Event type;
    QAccessible::Role role;
    QString object; // the object name of the widget it is about
    QString name;   // what a screen reader reads of it when the event was sent: its name, and for a
                    // notification the labels inside
};

// What Orca reads of an object: its name, and for a notification the labels inside it, shown or not
// (Orca reads hidden ones inside a status bar), where it shows them on the braille line too.
QString readOf(QAccessibleInterface* iface) {
    QStringList texts{iface->text(QAccessible::Name)};
    if (iface->role() == QAccessible::Notification)
        for (int i = 0; i < iface->childCount(); ++i)
            if (QAccessibleInterface* child = iface->child(i); child->role() == QAccessible::StaticText)
                texts << child->text(QAccessible::Name);
    texts.removeAll(QString());
    return texts.join(u' ');
}

// Every accessibility event sent while one is alive, as the platform's bridge would get it.
class Listener {
public:
    Listener() { events().clear(); }

    static std::vector<Heard>& events() {
        static std::vector<Heard> heard;
        return heard;
    }
    // The texts of the notifications shown, in order: the main window's (the game's), or all.
    static QStringList notifications(const QString& object = QStringLiteral("notification")) {
        QStringList out;
        for (const Heard& h : events())
            if (h.type == QAccessible::ObjectShow && h.role == QAccessible::Notification &&
                (object.isEmpty() || h.object == object))
                out << h.name;
        return out;
    }
    static QString heard() {
        QStringList out;
        for (const Heard& h : events())
            if (h.type == QAccessible::ObjectShow && h.role == QAccessible::Notification)
                out << h.object + ": " + h.name;
        return out.join(u'\n');
    }
    static qsizetype indexOf(QAccessible::Event type, const QString& object, qsizetype from = 0) {
        for (qsizetype i = from; i < qsizetype(events().size()); ++i)
            if (events()[std::size_t(i)].type == type && events()[std::size_t(i)].object == object)
                return i;
        return -1;
    }
    static void clear() { events().clear(); }

private:
    static void record(QAccessibleEvent* event) {
        // An object being destroyed is half gone: its interface is not to be asked (Qt 6.11 reads the
        // button's checkable state for its role, from a button already destroyed).
        if (event->type() == QAccessible::ObjectDestroyed)
            return;
        QAccessibleInterface* iface = event->accessibleInterface();
        events().push_back({event->type(), iface ? iface->role() : QAccessible::NoRole,
                            event->object() ? event->object()->objectName() : QString(),
                            iface ? readOf(iface) : QString()});
    }

    BridgeStandIn bridge_{record};
};

using Step = std::function<void(Program&)>;

// What the main window told last.
QString toldLast(Program& p) {
    return p.in(controls::window::surface)
        ->findChild<Announcer*>(QString(), Qt::FindDirectChildrenOnly)
        ->told();
}

// The main window active, and its start told, so that what a test listens for comes after it.
bool startHeard(Program& p) {
    return activated(p) &&
           QTest::qWaitFor([&p] { return toldLast(p) == QStringLiteral("15 Streichhölzer auf dem Tisch."); });
}

// Two players, Anna and Bert.
void nameThePlayers(Program& p) {
    p.nameThePlayers("Anna", "Bert");
}

} // namespace

class AnnouncementTest : public QObject {
    Q_OBJECT

private slots:
    void eachEventIsToldOnceWhenItHappens_data() {
        QTest::addColumn<Step>("setUp");
        QTest::addColumn<Step>("event");
        QTest::addColumn<QStringList>("told");
        QTest::addColumn<QString>("boxFirst"); // the box the text follows, if any

        const Step nothing = [](Program&) {};
        const Step takeOne = [](Program& p) { p.takeFromLeft(1); };
        auto key = [](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
            return [k, m](Program&) { typeKey(k, m); };
        };
        const QString noBox;

        QTest::newRow("a stick clicked")
            << nothing << takeOne << QStringList{"Noch 14 Streichhölzer."} << noBox;
        QTest::newRow("Computer") << takeOne << Step([](Program& p) { p.click(role::closeTurn); })
                                  << QStringList{"Computer nimmt 1 Streichholz. Noch 13 Streichhölzer."}
                                  << noBox;
        QTest::newRow("Enter") << takeOne << Step(key(Qt::Key_Return))
                               << QStringList{"Computer nimmt 1 Streichholz. Noch 13 Streichhölzer."}
                               << noBox;
        QTest::newRow("the menu's Computer")
            << takeOne << Step([](Program& p) { p.action(controls::window::Computer1)->trigger(); })
            << QStringList{"Computer nimmt 1 Streichholz. Noch 13 Streichhölzer."} << noBox;
        QTest::newRow("the cheat word")
            << Step([](Program& p) { p.in(role::closeTurn)->setFocus(); })
            << Step([](Program& p) { QTest::keyClicks(p.in(role::closeTurn), QStringLiteral("ZOT")); })
            << QStringList{"Computer nimmt 2 Streichhölzer. Noch 13 Streichhölzer."} << noBox;
        QTest::newRow("Geschummelt") << nothing << Step([](Program& p) { p.click(role::closeTurn); })
                                     << QStringList{"Neue Reihe mit 15 Streichhölzern."} << "Geschummelt";
        QTest::newRow("Weiter") << takeOne << Step([](Program& p) { p.click(role::newRow); })
                                << QStringList{"Neue Reihe mit 15 Streichhölzern."} << noBox;
        QTest::newRow("Weiter, the computer begins")
            << Step([](Program& p) { p.action(role::computerStarts)->trigger(); })
            << Step([](Program& p) { p.action(controls::window::Weiter1)->trigger(); })
            << QStringList{"Neue Reihe mit 15 Streichhölzern. Der Computer fängt an und nimmt 2 "
                           "Streichhölzer. Noch 13 Streichhölzer."}
            << noBox;
        QTest::newRow("Neues Spiel") << takeOne << Step(key(Qt::Key_N, Qt::ControlModifier))
                                     << QStringList{"Neues Spiel. Stand: Computer 0, Anwender 0. Neue Reihe "
                                                    "mit 15 Streichhölzern."}
                                     << noBox;
        const Step lost = [](Program& p) {
            p.leaveTheLastStickToTheUser();
            p.takeFromLeft(1);
        };
        QTest::newRow("Neues Spiel after a game")
            << lost << Step([](Program& p) { p.action(controls::window::NeuesSpiel1)->trigger(); })
            << QStringList{"Neues Spiel. Stand: Computer 0, Anwender 0. Neue Reihe mit 15 Streichhölzern."}
            << noBox;
        const QStringList over{"Das Spiel ist vorbei. „Weiter“ legt eine neue Reihe."};
        QTest::newRow("Computer on a decided game")
            << lost << Step([](Program& p) { p.click(role::closeTurn); }) << over << noBox;
        QTest::newRow("Enter on a decided game") << lost << Step(key(Qt::Key_Return)) << over << noBox;
        QTest::newRow("the cheat word on a decided game") << Step([](Program& p) {
            p.leaveTheLastStickToTheUser();
            p.takeFromLeft(1);
            p.in(role::closeTurn)->setFocus();
        }) << Step([](Program& p) { QTest::keyClicks(p.in(role::closeTurn), QStringLiteral("ZOT")); })
                                                          << over << noBox;
        QTest::newRow("a stick count confirmed") << nothing << Step([](Program& p) { p.confirmSettings(18); })
                                                 << QStringList{"Neue Reihe mit 18 Streichhölzern."} << noBox;
        QTest::newRow("a stick count confirmed in the middle of a row")
            << takeOne << Step([](Program& p) { p.confirmSettings(18); })
            << QStringList{"Die nächste Reihe hat 18 Streichhölzer."} << noBox;
        QTest::newRow("Verloren")
            << Step(&Program::leaveTheLastStickToTheUser) << takeOne
            << QStringList{"Spiel vorbei: Du hast das letzte Streichholz genommen. Stand: Computer 1, "
                           "Anwender 0. „Weiter“ legt eine neue Reihe."}
            << "Verloren";
        QTest::newRow("Gewonnen")
            << Step(&Program::leaveTheLastStickToTheComputer)
            << Step([](Program& p) { p.click(role::closeTurn); })
            << QStringList{"Spiel vorbei: Der Computer hat das letzte Streichholz genommen. Stand: "
                           "Computer 0, Anwender 1. „Weiter“ legt eine neue Reihe."}
            << "Gewonnen";

        QTest::newRow("who begins: Computer")
            << nothing << Step([](Program& p) { p.action(role::computerStarts)->trigger(); })
            << QStringList{"Wer fängt an: Computer. Das gilt ab der nächsten Reihe."} << noBox;
        QTest::newRow("who begins: Anwender, already chosen")
            << nothing << Step([](Program& p) { p.action(role::userStarts)->trigger(); })
            << QStringList{"Wer fängt an: Anwender. Das gilt ab der nächsten Reihe."} << noBox;

        QTest::newRow("two players named")
            << nothing << Step(nameThePlayers) << QStringList{"Anna ist dran."} << noBox;
        QTest::newRow("two players, a stick taken")
            << Step(nameThePlayers) << takeOne << QStringList{"Noch 14 Streichhölzer."} << noBox;
        QTest::newRow("two players, a hand-over") << Step([](Program& p) {
            nameThePlayers(p);
            p.takeFromLeft(1);
        }) << Step([](Program& p) { p.click(role::handOverToTwo); })
                                                  << QStringList{"Bert ist dran."} << noBox;
        QTest::newRow("two players, Geschummelt")
            << Step(nameThePlayers) << Step([](Program& p) { p.click(role::handOverToTwo); })
            << QStringList{"Neue Reihe mit 15 Streichhölzern. Anna ist dran."} << "Geschummelt";
        QTest::newRow("two players, Weiter")
            << Step(nameThePlayers) << Step([](Program& p) { p.click(role::newRow); })
            << QStringList{"Neue Reihe mit 15 Streichhölzern. Anna ist dran."} << noBox;
        QTest::newRow("two players, the last stick")
            << Step([](Program& p) {
                   nameThePlayers(p);
                   p.takeFromLeft(14);
               })
            << takeOne
            << QStringList{"Spiel vorbei: Anna hat das letzte Streichholz genommen. Stand: Anna 0, "
                           "Bert 1. „Weiter“ legt eine neue Reihe."}
            << "Verloren";
        QTest::newRow("two players, a hand-over on a decided game") << Step([](Program& p) {
            nameThePlayers(p);
            p.takeFromLeft(15);
        }) << Step([](Program& p) { p.click(role::handOverToTwo); }) << over
                                                                    << noBox;
        QTest::newRow("two players, the computer's move by the menu")
            << Step([](Program& p) {
                   nameThePlayers(p);
                   p.takeFromLeft(1);
               })
            << Step([](Program& p) { p.action(controls::window::Computer1)->trigger(); })
            << QStringList{"Computer nimmt 1 Streichholz. Noch 13 Streichhölzer. Anna ist dran."} << noBox;
        QTest::newRow("two players, a stick count confirmed")
            << Step(nameThePlayers)
            << Step([](Program& p) { p.confirmSettings(17, trelvo::Mode::TwoPlayers); })
            << QStringList{"Neue Reihe mit 17 Streichhölzern. Anna ist dran."} << noBox;
        QTest::newRow("two players named, with a new stick count") << nothing << Step([](Program& p) {
            p.confirmSettings(17, trelvo::Mode::TwoPlayers, [](TFr* names) {
                names->findChild<QLineEdit*>("Edit1")->setText("Anna");
                QTest::mouseClick(names->findChild<QPushButton*>("Button1"), Qt::LeftButton);
            });
        }) << QStringList{"Neue Reihe mit 17 Streichhölzern. Anna ist dran."}
                                                                   << noBox;
        // Asked where the game stands, and for the last announcement again: told as any other, changing
        // nothing in play (the turn closed after asking has still taken its stick).
        const QString midTurn =
            QStringLiteral("14 Streichhölzer auf dem Tisch. Du bist dran und hast in diesem "
                           "Zug 1 Streichholz genommen. Stand: Computer 0, Anwender 0.");
        QTest::newRow("F2, mid-turn") << takeOne << Step(key(Qt::Key_F2)) << QStringList{midTurn} << noBox;
        QTest::newRow("F2 twice, the menu's item") << takeOne << Step([](Program& p) {
            typeKey(Qt::Key_F2);
            QTRY_COMPARE(Listener::notifications().size(), 1);
            p.action(controls::window::standingItem)->trigger();
        }) << QStringList{midTurn, midTurn} << noBox;
        QTest::newRow("F3 after a take")
            << takeOne << Step(key(Qt::Key_F3)) << QStringList{"Noch 14 Streichhölzer."} << noBox;
        // The row's moves, the turn under way last; told, F3 still tells the game's own news.
        QTest::newRow("F4 mid-turn")
            << Step([](Program& p) {
                   p.takeFromLeft(1);
                   p.click(role::closeTurn);
                   QTRY_COMPARE(toldLast(p),
                                QStringLiteral("Computer nimmt 1 Streichholz. Noch 13 Streichhölzer."));
                   p.takeFromLeft(1);
                   QTRY_COMPARE(toldLast(p), QStringLiteral("Noch 12 Streichhölzer."));
               })
            << Step(key(Qt::Key_F4))
            << QStringList{"Reihe mit 15: du 1, Computer 1, du 1. Noch 12 Streichhölzer."} << noBox;
        QTest::newRow("F3 after F4") << Step([](Program& p) {
            p.takeFromLeft(1);
            QTRY_COMPARE(toldLast(p), QStringLiteral("Noch 14 Streichhölzer."));
            typeKey(Qt::Key_F4);
            QTRY_COMPARE(toldLast(p), QStringLiteral("Reihe mit 15: du 1. Noch 14 Streichhölzer."));
        }) << Step(key(Qt::Key_F3)) << QStringList{"Noch 14 Streichhölzer."}
                                     << noBox;
        // F3 tells the game's last news, not the answer to the question before it.
        QTest::newRow("F3 after F2") << Step([midTurn](Program& p) {
            p.takeFromLeft(1);
            QTRY_COMPARE(toldLast(p), QStringLiteral("Noch 14 Streichhölzer."));
            typeKey(Qt::Key_F2);
            QTRY_COMPARE(toldLast(p), midTurn);
        }) << Step(key(Qt::Key_F3)) << QStringList{"Noch 14 Streichhölzer."}
                                     << noBox;
        // Asked while the news of a move still waits for the window to be active again (the menu's items
        // are at hand then, if not their keys): the news first, then the answer, once; nothing is left over
        // for later.
        const auto whileAway = [](const char* item) {
            return Step([item](Program& p) {
                QWidget elsewhere;
                elsewhere.show();
                elsewhere.activateWindow();
                QTRY_VERIFY(elsewhere.isActiveWindow());
                p.action(controls::window::Computer1)->trigger();
                p.action(item)->trigger();
                elsewhere.close();
                p.Form1.activateWindow();
            });
        };
        QTest::newRow("F2 before the news was told")
            << takeOne << whileAway("standingItem")
            << QStringList{"Computer nimmt 1 Streichholz. Noch 13 Streichhölzer. 13 Streichhölzer auf dem "
                           "Tisch. Du bist dran. Stand: Computer 0, Anwender 0."}
            << noBox;
        QTest::newRow("F3 before the news was told")
            << takeOne << whileAway("lastNewsItem")
            << QStringList{"Computer nimmt 1 Streichholz. Noch 13 Streichhölzer."} << noBox;
        QTest::newRow("a turn closed after asking") << Step([](Program& p) {
            p.takeFromLeft(1);
            QTRY_COMPARE(toldLast(p), QStringLiteral("Noch 14 Streichhölzer."));
            typeKey(Qt::Key_F2);
            typeKey(Qt::Key_F3);
        }) << Step([](Program& p) { p.click(role::closeTurn); })
                                                    << QStringList{"Computer nimmt 1 Streichholz. Noch 13 "
                                                                   "Streichhölzer."}
                                                    << noBox;
        QTest::newRow("F2, two players")
            << Step([](Program& p) {
                   nameThePlayers(p);
                   p.takeFromLeft(2);
                   p.click(role::handOverToTwo);
               })
            << Step(key(Qt::Key_F2))
            << QStringList{"13 Streichhölzer auf dem Tisch. Bert ist dran. Stand: "
                           "Anna 0, Bert 0."}
            << noBox;
        // Between two players Enter and Space on the table itself press nothing: they say what does.
        for (const Qt::Key pressed : {Qt::Key_Return, Qt::Key_Space})
            QTest::addRow("%s on the table, two players", pressed == Qt::Key_Space ? "Space" : "Enter")
                << Step([](Program& p) {
                       nameThePlayers(p);
                       p.in(controls::window::surface)->setFocus();
                   })
                << Step(key(pressed))
                << QStringList{"Zu zweit beendet die Schaltfläche mit dem Namen des nächsten Spielers den "
                               "Zug."}
                << noBox;
        // The sounds switched in the menu: said as the mark moves, and nothing else.
        const Step sounds([](Program& p) { p.action(controls::window::soundsItem)->trigger(); });
        QTest::newRow("sounds on") << nothing << sounds << QStringList{"Töne an."} << noBox;
        QTest::newRow("sounds on and off") << sounds << sounds << QStringList{"Töne aus."} << noBox;
        // The shorter voice, chosen in the menu: the same news, and the answers, in fewer words.
        const Step brief([](Program& p) { p.action(controls::window::briefVoiceItem)->trigger(); });
        QTest::newRow("briefly, chosen") << nothing << brief << QStringList{"Knappe Ansagen."} << noBox;
        QTest::newRow("briefly, a take")
            << brief << Step([](Program& p) { p.takeFromLeft(1); }) << QStringList{"Noch 14."} << noBox;
        QTest::newRow("briefly, the computer's answer and F2")
            << brief << Step([](Program& p) {
                   p.takeFromLeft(1);
                   p.click(role::closeTurn);
                   QTRY_COMPARE(toldLast(p), QStringLiteral("Computer 1. Noch 13."));
                   typeKey(Qt::Key_F2);
               })
            << QStringList{"Noch 14.", "Computer 1. Noch 13.",
                           "13 auf dem Tisch. Du dran. Computer 0, Anwender 0."}
            << noBox;
        QTest::newRow("briefly, then full again") << brief << Step([](Program& p) {
            p.action(controls::window::briefVoiceItem)->trigger();
            p.takeFromLeft(1);
        }) << QStringList{"Ansagen wieder ausführlich.", "Noch 14 Streichhölzer."}
                                                  << noBox;
        QTest::newRow("F4, two players") << Step([](Program& p) {
            nameThePlayers(p);
            p.takeFromLeft(2);
            p.click(role::handOverToTwo);
            p.takeFromLeft(3);
        }) << Step(key(Qt::Key_F4)) << QStringList{"Reihe mit 15: Anna: 2, Bert: 3. Noch 10 Streichhölzer."}
                                         << noBox;
        QTest::newRow("F2 on a decided game") << lost << Step(key(Qt::Key_F2))
                                              << QStringList{"Das Spiel ist vorbei. Stand: Computer 1, "
                                                             "Anwender 0. „Weiter“ legt eine neue Reihe."}
                                              << noBox;
        // Strg++ where the screen holds no larger window, and Strg+- at the designed size: the window stays
        // as it is, and says why.
        const Step largest = [](Program& p) {
            for (QSize before; before != p.Form1.size();) {
                before = p.Form1.size();
                p.action(controls::window::largerItem)->trigger();
            }
        };
        QTest::newRow("Strg++ where the screen holds no more")
            << largest << Step(key(Qt::Key_Plus, Qt::ControlModifier))
            << QStringList{"Größer geht es nicht: Der Bildschirm reicht nicht."} << noBox;
        QTest::newRow("Strg+- at the designed size")
            << nothing << Step(key(Qt::Key_Minus, Qt::ControlModifier))
            << QStringList{"Kleiner geht es nicht: Das ist die ursprüngliche Größe."} << noBox;
        QTest::newRow("Strg+- a step above it")
            << Step([](Program& p) { p.action(controls::window::largerItem)->trigger(); })
            << Step(key(Qt::Key_Minus, Qt::ControlModifier)) << QStringList{} << noBox;
        // A score is the score of the sides it stands under: another line-up's starts at 0 to 0.
        const Step gameOfTwo = [](Program& p) {
            nameThePlayers(p);
            p.takeFromLeft(15);
        };
        QTest::newRow("back to the computer at 0 to 0")
            << Step([](Program& p) { nameThePlayers(p); })
            << Step([](Program& p) { p.confirmSettings(15, trelvo::Mode::Computer); })
            << QStringList{"Gegen den Computer. Stand: Computer 0, Anwender 0."} << noBox;
        QTest::newRow("back to the computer after a game of two")
            << gameOfTwo << Step([](Program& p) { p.confirmSettings(15, trelvo::Mode::Computer); })
            << QStringList{"Der Spielstand beginnt wieder bei 0. Stand: Computer 0, Anwender 0."} << noBox;
        QTest::newRow("two players named anew after a game") << gameOfTwo << Step([](Program& p) {
            p.confirmSettings(15, trelvo::Mode::TwoPlayers, [](TFr* names) {
                names->findChild<QLineEdit*>("Edit1")->setText("Clara");
                QTest::mouseClick(names->findChild<QPushButton*>("Button1"), Qt::LeftButton);
            });
        }) << QStringList{"Der Spielstand beginnt wieder bei 0. Stand: Clara 0, Bert 0. Clara ist dran."}
                                                             << noBox;
        QTest::newRow("the same two named again after a game") << gameOfTwo << Step([](Program& p) {
            p.confirmSettings(15, trelvo::Mode::TwoPlayers, [](TFr* names) {
                QTest::mouseClick(names->findChild<QPushButton*>("Button1"), Qt::LeftButton);
            });
        }) << QStringList{"Anna ist dran."} << noBox;
    }

    void eachEventIsToldOnceWhenItHappens() {
        QFETCH(Step, setUp);
        QFETCH(Step, event);
        QFETCH(QStringList, told);
        QFETCH(QString, boxFirst);
        Program p;
        QVERIFY(startHeard(p));
        Listener listener;
        setUp(p);
        QTRY_VERIFY(activated(p));
        QVERIFY(waitUntilIdle());
        Listener::clear();
        p.boxes.seen.clear();
        event(p);
        QTRY_VERIFY2(Listener::notifications() == told, qPrintable(Listener::heard()));
        QVERIFY(waitUntilIdle());
        QCOMPARE(Listener::notifications(), told); // and nothing more
        if (!boxFirst.isEmpty()) {
            QCOMPARE(p.boxes.texts(), QStringList{boxFirst});
            const qsizetype alert = Listener::indexOf(QAccessible::Alert, QString());
            QVERIFY(alert >= 0);
            QVERIFY(Listener::indexOf(QAccessible::ObjectShow, "notification", alert) > alert);
        }
    }

    // The row is told once at the start, once the window is active: not before, and not again.
    void theStartIsToldOnce() {
        Listener listener;
        Program p;
        QVERIFY(activated(p));
        QTRY_VERIFY2(Listener::notifications({}) == QStringList{"15 Streichhölzer auf dem Tisch."},
                     qPrintable(Listener::heard()));
        // The events that carry it, as the README lists them: the label's text set while the
        // notification is hidden, then the notification shown.
        const qsizetype shown = Listener::indexOf(QAccessible::ObjectShow, "notification");
        const qsizetype named = Listener::indexOf(QAccessible::NameChanged, "text");
        QVERIFY(named >= 0 && named < shown);
        QCOMPARE(Listener::events()[std::size_t(shown)].role, QAccessible::Notification);
        // What Orca builds the braille line and its list of notifications from: no name of the
        // notification's own, one label inside it, never shown, with nothing it labels, and a status bar
        // around the notification, inside which Orca reads hidden labels.
        QAccessibleInterface* notification = QAccessible::queryAccessibleInterface(p.in("notification"));
        QCOMPARE(notification->text(QAccessible::Name), QString());
        QCOMPARE(notification->childCount(), 1);
        QAccessibleInterface* label = notification->child(0);
        QCOMPARE(label->role(), QAccessible::StaticText);
        QCOMPARE(label->text(QAccessible::Name), QStringLiteral("15 Streichhölzer auf dem Tisch."));
        QVERIFY(label->state().invisible);
        QVERIFY(label->relations().isEmpty());
        QCOMPARE(notification->parent()->role(), QAccessible::StatusBar);
        QCOMPARE(notification->parent()->childCount(), 1);
        QVERIFY(Listener::indexOf(QAccessible::Focus, "Button1") < shown);
        p.Form1.activateWindow();
        QVERIFY(waitUntilIdle());
        QCOMPARE(Listener::notifications({}), QStringList{"15 Streichhölzer auf dem Tisch."});
    }

    // The settings dialog's values are its accessible description, which a screen reader says with its
    // name as it opens; the focus stays on OK, and the dialog sends nothing more to be said.
    void theSettingsAreToldAsTheDialogOpens_data() {
        QTest::addColumn<bool>("twoPlayers");
        QTest::newRow("against the computer") << false;
        QTest::newRow("two players, 18 sticks") << true;
    }

    void theSettingsAreToldAsTheDialogOpens() {
        QFETCH(bool, twoPlayers);
        Program p;
        QVERIFY(startHeard(p));
        if (twoPlayers) {
            p.confirmSettings(18, trelvo::Mode::TwoPlayers);
            QVERIFY(activated(p));
            QTRY_COMPARE(toldLast(p),
                         QStringLiteral("Neue Reihe mit 18 Streichhölzern. Spieler 1 ist dran."));
        }
        Listener listener;
        QWidget* focused = nullptr;
        QStringList toldOpen;
        whenModal(controls::settings::self, [&](QWidget* dialog) {
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(dialog);
            QCOMPARE(iface->role(), QAccessible::Dialog);
            QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Einstellungen"));
            QCOMPARE(iface->text(QAccessible::Description), QString());
            QTRY_VERIFY(!Listener::notifications(controls::settings::values).isEmpty());
            toldOpen = Listener::notifications({});
            focused = QApplication::focusWidget();
            // Told after the focus came to OK, which a screen reader says first.
            QVERIFY(Listener::indexOf(QAccessible::Focus, controls::settings::OK) <
                    Listener::indexOf(QAccessible::ObjectShow, controls::settings::values));
            static_cast<QDialog*>(dialog)->reject();
        });
        p.action(controls::window::Einstellungn1)->trigger();
        QCOMPARE(toldOpen,
                 QStringList{twoPlayers
                                 ? QStringLiteral("Streichhölzer: 18. Spielart: SPIELER - SPIELER.")
                                 : QStringLiteral("Streichhölzer: 15. Spielart: COMPUTER - SPIELER.")});
        QCOMPARE(focused, p.E.findChild<QWidget*>(controls::settings::OK));
        QVERIFY(waitUntilIdle());
        QCOMPARE(Listener::notifications({}), toldOpen); // once, and nothing of the main window's
    }

    // Asked in every box and dialog, the game answers there, and the box or dialog stays as it was: where
    // the game stands (F2) and its last news (F3), told by the open window itself; the rules (F1), which
    // close back to it, and which asked for in the rules are there already.
    void theAskingKeysAnswerInEveryDialog_data() { addEveryDialogAt({1.0}); }

    void theAskingKeysAnswerInEveryDialog() {
        QFETCH(QString, dialog);
        Program p;
        p.boxes.answering = false;
        QVERIFY(startHeard(p));
        Listener listener;
        QStringList answers;
        QString toldThere;
        bool stayed = false;
        int rulesShown = 0;
        QVERIFY(p.openDialog(dialog, [&](QWidget* open) {
            QVERIFY(QTest::qWaitForWindowActive(open));
            QVERIFY(waitUntilIdle()); // what it tells as it opens is told
            const qsizetype before = Listener::notifications({}).size();
            QTest::keyClick(open->windowHandle(), Qt::Key_F2);
            QTest::keyClick(open->windowHandle(), Qt::Key_F3);
            QTRY_COMPARE(Listener::notifications({}).size(), before + 2);
            answers = Listener::notifications({}).mid(before);
            toldThere = Announcer::of(open)->told();
            whenModal("Spielregeln", [&](QWidget* rules) {
                ++rulesShown;
                static_cast<QDialog*>(rules)->reject();
            });
            QTest::keyClick(open->windowHandle(), Qt::Key_F1);
            QVERIFY(waitUntilIdle());
            stayed = open->isVisible() && QApplication::activeModalWidget() == open;
            static_cast<QDialog*>(open)->reject();
        }));
        QCOMPARE(answers.size(), 2);
        QVERIFY2(answers[0].startsWith(QStringLiteral("15 Streichhölzer auf dem Tisch. ")),
                 qPrintable(answers[0]));
        QCOMPARE(answers[1], QStringLiteral("15 Streichhölzer auf dem Tisch."));
        QCOMPARE(toldThere, answers[1]);
        QVERIFY(stayed);
        QCOMPARE(rulesShown, dialog == "Spielregeln" ? 0 : 1);
    }

    // Every window, and every control the focus can reach in it, has a name to be heard and shown by:
    // the main window (the table itself among them, which holds the focus in a taken stick's place) and
    // each dialog and box. A help text is the one exception, shown by its own lines and named by its
    // dialog alone (HilfeTest).
    void everythingTheFocusReachesHasAName_data() { addEveryDialogAt({1.0}); }

    void everythingTheFocusReachesHasAName() {
        QFETCH(QString, dialog);
        Program p;
        p.boxes.answering = false;
        QVERIFY(activated(p));
        const auto unnamed = [](QWidget* window) {
            QStringList out;
            QList<QWidget*> reached = window->findChildren<QWidget*>();
            reached.prepend(window);
            for (QWidget* widget : reached) {
                const bool focusable = widget == QApplication::focusWidget() ||
                                       (widget->isVisible() && widget->focusPolicy() != Qt::NoFocus &&
                                        !widget->focusProxy() && widget->isEnabled());
                const bool ownLines = qobject_cast<QTextEdit*>(widget) != nullptr;
                if ((widget == window || (focusable && !ownLines)) &&
                    QAccessible::queryAccessibleInterface(widget)
                        ->text(QAccessible::Name)
                        .trimmed()
                        .isEmpty())
                    out << widget->objectName() + u'/' + QLatin1String(widget->metaObject()->className());
            }
            return out;
        };
        QStringList inDialog{QStringLiteral("not opened")};
        QVERIFY(p.openDialog(dialog, [&](QWidget* open) {
            QVERIFY(QTest::qWaitForWindowActive(open));
            inDialog = unnamed(open);
            static_cast<QDialog*>(open)->reject();
        }));
        QVERIFY2(inDialog.isEmpty(), qPrintable(inDialog.join(u' ')));
        if (dialog.isEmpty()) { // the main window once, with the table's own focus
            QVERIFY(activated(p));
            p.stick(1)->setFocus();
            QTest::keyClick(p.stick(1), Qt::Key_Space);
            QTRY_COMPARE(QApplication::focusWidget(), p.in(controls::window::surface));
            QCOMPARE(unnamed(&p.Form1), QStringList());
        }
    }

    // What is said on asking is shown as well, in the table's line of news, in the same words and whole,
    // at the designed size and twice it, until the game moves on; readable on the table, in the designed
    // colours and at 7:1 or more in high contrast, as the picture shows it.
    void theAnswersAreShownInTheLineOfNews_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<qreal>("factor");
        QTest::addColumn<bool>("high");
        for (bool high : {false, true})
            for (qreal factor : {1.0, 2.0}) {
                const char* colours = high ? ", high contrast" : "";
                QTest::addRow("F2, factor %g%s", factor, colours) << int(Qt::Key_F2) << 0 << factor << high;
                QTest::addRow("F3, factor %g%s", factor, colours) << int(Qt::Key_F3) << 0 << factor << high;
                QTest::addRow("F4, factor %g%s", factor, colours) << int(Qt::Key_F4) << 0 << factor << high;
            }
        QTest::newRow("Strg+- at the designed size")
            << int(Qt::Key_Minus) << int(Qt::ControlModifier) << 1.0 << false;
    }

    void theAnswersAreShownInTheLineOfNews() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(qreal, factor);
        QFETCH(bool, high);
        Program p;
        if (factor > 1)
            p.zoomTable(factor);
        if (high)
            p.action(controls::window::highContrastItem)->setChecked(true);
        QVERIFY(startHeard(p));
        p.takeFromLeft(1);
        QTRY_COMPARE(toldLast(p), QStringLiteral("Noch 14 Streichhölzer."));
        typeKey(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTRY_VERIFY(toldLast(p) != QStringLiteral("Noch 14 Streichhölzer.") || key == Qt::Key_F3);
        auto* line = p.in<QLabel>(controls::window::narration);
        QTRY_COMPARE(line->text(), toldLast(p));
        QVERIFY(line->isVisible());
        QVERIFY2(line->heightForWidth(line->width()) <= line->height(), qPrintable(line->text()));
        const QImage shot = p.Form1.grab().toImage();
        const qreal pixel = shot.devicePixelRatio();
        // Where the words are: a short line leaves most of the label's room to the ground.
        const QRect words = line->fontMetrics().boundingRect(
            line->contentsRect(), int(line->alignment()) | Qt::TextWordWrap, line->text());
        const QRect drawn((line->mapTo(&p.Form1, words.topLeft())) * pixel, words.size() * pixel);
        const qreal seen = drawnContrast(shot, drawn);
        QVERIFY2(seen >= (high ? 7 : 4.5), qPrintable(QString::number(seen)));
        p.click(role::closeTurn); // the game moves on: the line tells the move
        QTRY_COMPARE(line->text(), QStringLiteral("Computer nimmt 1 Streichholz."));
    }

    // In an open menu too, where the menu takes every key: the menu stays open.
    void theAskingKeysAnswerInAnOpenMenu() {
        Program p;
        QVERIFY(startHeard(p));
        Listener listener;
        typeKey(Qt::Key_D, Qt::AltModifier);
        QWidget* menu = QApplication::activePopupWidget();
        QVERIFY(menu);
        QTest::keyClick(menu->windowHandle(), Qt::Key_F2);
        QTRY_COMPARE(
            Listener::notifications(),
            QStringList{"15 Streichhölzer auf dem Tisch. Du bist dran. Stand: Computer 0, Anwender 0."});
        QCOMPARE(QApplication::activePopupWidget(), menu);
        menu->close();
    }

    // A count stepped with the arrows is left selected in its field; cancelled and opened again, the
    // dialog loads the count in force, and nothing of the field's selection is sent as it opens, which
    // Orca 51 would say as news ("Text unselected") after the dialog's values.
    void theSettingsOpenWithoutNewsOfTheFieldLeftBefore() {
        Program p;
        QVERIFY(startHeard(p));
        whenModal(controls::settings::self, [&](QWidget* dialog) {
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            auto* count = dialog->findChild<QSpinBox*>(controls::settings::STR);
            count->setFocus(Qt::TabFocusReason);
            QTest::keyClick(count, Qt::Key_Up);
            QVERIFY(count->findChild<QLineEdit*>()->hasSelectedText());
            static_cast<QDialog*>(dialog)->reject();
        });
        p.action(controls::window::Einstellungn1)->trigger();
        QVERIFY(activated(p));
        Listener listener;
        QStringList selected;
        whenModal(controls::settings::self, [&](QWidget* dialog) {
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            QTRY_VERIFY(!Listener::notifications(controls::settings::values).isEmpty());
            QVERIFY(waitUntilIdle());
            for (const Heard& h : Listener::events())
                if (h.type == QAccessible::TextSelectionChanged)
                    selected << h.object + " " + h.name;
            static_cast<QDialog*>(dialog)->reject();
        });
        p.action(controls::window::Einstellungn1)->trigger();
        QCOMPARE(selected, QStringList{});
        QCOMPARE(Listener::notifications(controls::settings::values),
                 QStringList{QStringLiteral("Streichhölzer: 15. Spielart: COMPUTER - SPIELER.")});
    }

    // An arrow at the stick count's end says why nothing changed, each time; a step inside the range
    // says nothing of its own.
    void theStickCountSaysItsLimits() {
        Program p;
        QVERIFY(startHeard(p));
        QStringList told;
        whenModal(controls::settings::self, [&](QWidget* dialog) {
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            QTRY_VERIFY(!Listener::notifications(controls::settings::values).isEmpty());
            auto* count = dialog->findChild<QSpinBox*>(controls::settings::STR);
            count->setFocus(Qt::TabFocusReason);
            QVERIFY(waitUntilIdle());
            Listener::clear();
            QTest::keyClick(count, Qt::Key_Down);
            QTRY_COMPARE(Listener::notifications(controls::settings::values).size(), 1);
            for (int k = 0; k < 5; ++k)
                QTest::keyClick(count, Qt::Key_Up);
            QCOMPARE(count->value(), trelvo::maxRow);
            QTest::keyClick(count, Qt::Key_Up);
            QTRY_COMPARE(Listener::notifications(controls::settings::values).size(), 2);
            QVERIFY(waitUntilIdle());
            told = Listener::notifications(controls::settings::values);
            static_cast<QDialog*>(dialog)->reject();
        });
        Listener listener;
        p.action(controls::window::Einstellungn1)->trigger();
        QCOMPARE(told, (QStringList{"15 ist das Mindeste.", "20 ist das Höchste."}));
    }

    // The focused stick taken with Space: the focus lands on the playing surface, said by its one word,
    // and the count follows it; no hidden control gets the focus.
    void theFocusLandsWhereItIsTold() {
        Program p;
        QVERIFY(startHeard(p));
        p.stick(15)->setFocus();
        Listener listener;
        typeKey(Qt::Key_Space);
        QTRY_VERIFY2(Listener::notifications() == QStringList{"Noch 14 Streichhölzer."},
                     qPrintable(Listener::heard()));
        QStringList focused;
        for (const Heard& h : Listener::events())
            if (h.type == QAccessible::Focus)
                focused << h.object + ": " + h.name;
        QCOMPARE(focused, QStringList{"surface: Tisch"});
        QVERIFY(Listener::indexOf(QAccessible::ObjectShow, "notification") >
                Listener::indexOf(QAccessible::Focus, "surface"));
    }

    // Only what changed is sent: a redraw of the same state sends nothing, and a stick taken sends
    // nothing about the names and scores (of two players, the line of news tells the take).
    void aRedrawSendsOnlyWhatChanged() {
        Program p;
        QVERIFY(startHeard(p));
        nameThePlayers(p);
        QVERIFY(activated(p));
        QTRY_COMPARE(toldLast(p), QStringLiteral("Anna ist dran."));
        // What the naming still had to send (the top line's name, fitted once the window is laid out
        // again) is sent before the listening starts: on a loaded machine it came after.
        QVERIFY(waitUntilIdle());
        Listener listener;
        Listener::clear();
        p.action(role::userStarts)
            ->trigger(); // already checked: the window is redrawn as it is, and the choice told
        QVERIFY(waitUntilIdle());
        QCOMPARE(Listener::notifications(),
                 QStringList{"Wer fängt an: Anwender. Das gilt ab der nächsten Reihe."});
        for (const Heard& h : Listener::events())
            QVERIFY2(h.object == "notification" || h.object == "text",
                     qPrintable(QStringLiteral("%1: event 0x%2, \"%3\"")
                                    .arg(h.object, QString::number(int(h.type), 16), h.name)));
        Listener::clear();

        p.takeFromLeft(1);
        QTRY_COMPARE(Listener::notifications().size(), 1);
        QStringList others;
        for (const Heard& h : Listener::events())
            if (h.object != "Button15" && h.object != "surface" && h.object != "notification" &&
                h.object != "text" && h.object != controls::window::narration)
                others << h.object;
        QCOMPARE(others, QStringList{});
    }

    // What waited for a window that then closed is dropped: shown and active again, the window tells
    // nothing of it, and tells what comes next.
    void aClosedWindowDropsWhatItHadToTell() {
        Listener listener;
        QDialog window;
        int worded = 0;
        auto* announcer = new Announcer(&window);
        const auto words = [&worded] { return QStringLiteral("Gesagt %1.").arg(++worded); };
        announcer->tell(words); // the window is not up yet: it waits
        window.show();
        window.hide();
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QVERIFY(waitUntilIdle());
        QCOMPARE(Listener::notifications(), QStringList{});
        announcer->tell(words);
        QTRY_COMPARE(Listener::notifications(), QStringList{"Gesagt 1."});
    }
};

QTEST_MAIN(AnnouncementTest)
#include "AnnouncementTest.moc"
