/*
 * Checks the German sentences that the wording functions build from a game's events and state,
 * against literal texts. Events pass through newsOf together with the state, and the resulting
 * news goes to narrationText for the window's standing line or to announcementText for what is
 * told once. standingText and rowText need the state alone. The narration also depends on what was
 * told before, so its tests first fold events into a kept list with keepForNarration, either in
 * one go or outcome by outcome through a real Game. Where a sentence also has a brief form,
 * sameFactsShorter compares the two by the facts they name, not by their wording.
 */
#include "words/Wording.h"

#include "Game.h"
#include "look/Look.h"
#include "Row.h"

#include <QFontMetrics>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QToolTip>

#include <string_view>

using namespace trelvo;

// The test tables pass their cells through Qt's meta-type system, so the game's own types that
// serve as columns, a whole event list and a move list among them, are declared to it before
// addColumn and QFETCH use them.
Q_DECLARE_METATYPE(Mode)
Q_DECLARE_METATYPE(Player)
Q_DECLARE_METATYPE(trelvo::Events)
Q_DECLARE_METATYPE(std::vector<trelvo::Move>)

namespace {

// `who` brings its own verb, since the verb changes with the person: "Du hast", but "Der Computer
// hat" and "Ben hat". A bare name would leave the sentence without its "hat".
QString over(const QString& who) {
    return QStringLiteral("Spiel vorbei: %1 das letzte Streichholz genommen. „Weiter“ legt eine neue Reihe.")
        .arg(who);
}

// The narration line after each operation, as the main window keeps what the line tells of.
class Narrated {
public:
    // The kept events start empty even when `start` is a row already lying there, so the first
    // line tells only what the first operation did.
    explicit Narrated(const State& start = State::initial()) : game_(start) {}
    // Handed out by reference: the tests run operations on this very game and pass each outcome to
    // after(), so that game and line move on together.
    Game& game() { return game_; }
    // Folds the new events into the kept ones before wording them, so a line can outlast the
    // operation it came from: after freshRow and then takeStick(18) it still tells of the new row.
    // Outcomes have to be passed in the order they happened, also those whose line nobody
    // compares, or the kept events lag behind the game.
    QString after(const Outcome& outcome) {
        keepForNarration(recent_, outcome.events);
        return narrationText(newsOf(recent_, outcome.state), outcome.state,
                             {QStringLiteral("Anna"), QStringLiteral("Ben")})
            .whole();
    }

private:
    // after() takes the state from the outcome it is given and does not read this game.
    Game game_;
    // What the line still tells of, carried from one after() to the next; keepForNarration decides
    // what stays in it.
    Events recent_;
};

// The announcement and the narration line of `events`, ending in `state`, as the window words them.
QString announced(const Events& events, const State& state, const std::array<QString, 2>& names,
                  const Captions& captions, Voice length = Voice::Full) {
    // The events go to newsOf as they are, without keepForNarration: an announcement tells one
    // batch of events and remembers nothing of earlier ones.
    return announcementText(newsOf(events, state), state, names, captions, length);
}

// Returns the sentence in its parts instead of whole, so that a test can look at the name by
// itself. The events are not folded first, so this suits a list that is already what the line
// would keep.
NamedText narrated(const Events& events, const State& state, const std::array<QString, 2>& names) {
    return narrationText(newsOf(events, state), state, names);
}

// A row of one stick, stick `k`.
State onlyStick(int k) {
    // `k` counts from 1 while `standing` is indexed from 0: onlyStick(4) sets standing[3]. It has
    // to be at least 1 and within the row, as the index is not checked.
    State s;
    s.standing[std::size_t(k - 1)] = true;
    // Both counts are 1, so the turn starts on this stick with nothing taken yet, and taking it
    // ends the game.
    s.remaining = s.turnStart = 1;
    return s;
}

} // namespace

// The facts a sentence tells, in order: its numbers, the names and sides it names, and the key it points
// to; "Du" and "du" alike.
QStringList factsOf(const QString& text) {
    // Only "du" is held to whole words; the other words also match inside longer ones, so
    // "Alexander" yields "al". That does no harm as long as both sentences hold the same name.
    // Digits are taken as one number: "Noch 12 Streichhölzer." gives the single fact "12". A test
    // that uses a new name has to add it here, or a sentence that drops the name would still pass.
    static const QRegularExpression fact(
        QStringLiteral("\\d+|Anna|Ben|Al|<b>Bo</b>|Computer|Anwender|\\b[Dd]u\\b|Weiter|vorbei|Vorbei"));
    // Order and repeats are kept: "Computer nimmt 3 Streichhölzer. Noch 11 Streichhölzer." gives
    // computer, 3, 11, and so does "Computer 3. Noch 11."
    QStringList facts;
    // The matches come from left to right and do not overlap, which gives the facts their order.
    // Lower case makes "Spiel vorbei" and a sentence that opens with "Vorbei" count as the same
    // fact.
    for (const QRegularExpressionMatch& match : fact.globalMatch(text))
        facts << match.captured().toLower();
    return facts;
}

// The brief words tell what the full ones tell, in the same order, in fewer characters; nothing is
// nothing either way.
bool sameFactsShorter(const QString& full, const QString& brief) {
    // Has to come before the length test: two empty texts are equally long and would fail there,
    // though telling nothing in both voices is right. One empty text beside a filled one fails.
    if (full.isEmpty() || brief.isEmpty())
        return full.isEmpty() == brief.isEmpty();
    // The lists have to agree in order and number, not only in content, and a brief text of equal
    // length is not brief enough.
    if (factsOf(full) != factsOf(brief) || brief.size() >= full.size()) {
        // The caller's QVERIFY would report only that the check was false, so both sentences are
        // printed here.
        qWarning("full: %s\nbrief: %s", qPrintable(full), qPrintable(brief));
        return false;
    }
    return true;
}

// Qt Test runs the private slots as tests. A slot with a partner of the same name ending in _data
// runs once for each row of that partner's table, fetching the columns by the names given there;
// the names in addColumn and QFETCH therefore have to match.
class WordingTest : public QObject {
    Q_OBJECT

private slots:
    void messagesReadAsTheGameShowsThem() {
        // The words speak from the user's side: in the tables below, Lost goes with the user
        // taking the last stick and Won with the computer taking it.
        QCOMPARE(messageText(Message::Lost), QStringLiteral("Verloren"));
        QCOMPARE(messageText(Message::Won), QStringLiteral("Gewonnen"));
        QCOMPARE(messageText(Message::Cheated), QStringLiteral("Geschummelt"));
    }

    // Each row gives the events in the order they happened, then the mode and the player on turn,
    // which decide whom the end of a game names.
    void narrationTellsWhatTheGameDid_data() {
        QTest::addColumn<Events>("recent");
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<Player>("onTurn");
        QTest::addColumn<QString>("text");
        const State at; // a message's state, not read by the line
        QTest::newRow("nothing") << Events{} << Mode::Computer << Player::One << "";
        QTest::newRow("a row") << Events{RowLaidOut{15}} << Mode::Computer << Player::One
                               << QStringLiteral("Neue Reihe mit 15 Streichhölzern.");
        // Takes and hand-overs add nothing to the line and push nothing out of it.
        QTest::newRow("a row, then takes")
            << Events{RowLaidOut{15}, StickTaken{1}, HandedOver{}} << Mode::Computer << Player::One
            << QStringLiteral("Neue Reihe mit 15 Streichhölzern.");
        QTest::newRow("one stick") << Events{ComputerTook{1}} << Mode::Computer << Player::One
                                   << QStringLiteral("Computer nimmt 1 Streichholz.");
        // The take in between makes the difference to the next row: here the computer answers on a
        // row already played on, so the row drops out of the line, while a move straight after the
        // row is told together with it.
        QTest::newRow("three sticks, after a take")
            << Events{RowLaidOut{15}, StickTaken{1}, ComputerTook{3}} << Mode::TwoPlayers << Player::Two
            << QStringLiteral("Computer nimmt 3 Streichhölzer.");
        QTest::newRow("a row the computer opened")
            << Events{RowLaidOut{18}, ComputerTook{1}} << Mode::Computer << Player::One
            << QStringLiteral("Neue Reihe mit 18 Streichhölzern. Computer nimmt 1 Streichholz.");
        QTest::newRow("a row the computer opened, then a take")
            << Events{RowLaidOut{18}, ComputerTook{1}, StickTaken{4}} << Mode::Computer << Player::One
            << QStringLiteral("Neue Reihe mit 18 Streichhölzern. Computer nimmt 1 Streichholz.");
        // Only the first move on a row shares the line with it; the second replaces both, and the
        // two moves are not added up as an announcement would add them.
        QTest::newRow("the computer's second move")
            << Events{RowLaidOut{18}, ComputerTook{1}, ComputerTook{2}} << Mode::Computer << Player::One
            << QStringLiteral("Computer nimmt 2 Streichhölzer.");
        QTest::newRow("the user took the last stick") << Events{StickTaken{1}, Told{Message::Lost, at}}
                                                      << Mode::Computer << Player::One << over("Du hast");
        // The message comes before the computer's take in the list, yet the line is the end's
        // sentence alone; the move itself is not told.
        QTest::newRow("the computer had to take it")
            << Events{Told{Message::Won, at}, ComputerTook{1}} << Mode::Computer << Player::One
            << over("Der Computer hat");
        // Between two players Lost does not say who lost: the name is that of the player on turn,
        // Anna here and Ben in the next row.
        QTest::newRow("player 1 took it")
            << Events{Told{Message::Lost, at}} << Mode::TwoPlayers << Player::One << over("Anna hat");
        QTest::newRow("player 2 took it")
            << Events{Told{Message::Lost, at}} << Mode::TwoPlayers << Player::Two << over("Ben hat");
        // Won means the computer took the last stick in this mode too, so the player on turn is
        // not named.
        QTest::newRow("the computer, between two players")
            << Events{Told{Message::Won, at}, ComputerTook{2}} << Mode::TwoPlayers << Player::Two
            << over("Der Computer hat");
        QTest::newRow("the end, then a press after it") << Events{Told{Message::Lost, at}, PressedAfterEnd{}}
                                                        << Mode::Computer << Player::One << over("Du hast");
        // After a change of mode or new names, an end of a game that names who took the last stick no
        // longer fits: nothing of it is told, whoever took it; a turn closed on it still tells how to go on.
        QTest::newRow("the end, then another line-up")
            << Events{Told{Message::Lost, at}, NewLineUp{}} << Mode::TwoPlayers << Player::One << "";
        QTest::newRow("the computer's end, then another line-up")
            << Events{Told{Message::Won, at}, ComputerTook{1}, NewLineUp{}, HandedOver{}} << Mode::TwoPlayers
            << Player::One << "";
        // This row and the next hold the same events in both orders: whether the press comes
        // before or after the new line-up, what is left is how to go on, without who took the last
        // stick.
        QTest::newRow("the end, another line-up, a press")
            << Events{Told{Message::Won, at}, NewLineUp{}, PressedAfterEnd{}} << Mode::Computer << Player::One
            << QStringLiteral("Spiel vorbei. „Weiter“ legt eine neue Reihe.");
        QTest::newRow("the end, a press, another line-up")
            << Events{Told{Message::Lost, at}, PressedAfterEnd{}, NewLineUp{}} << Mode::Computer
            << Player::One << QStringLiteral("Spiel vorbei. „Weiter“ legt eine neue Reihe.");
        // A new row clears the end of the game before it.
        QTest::newRow("an end before the row")
            << Events{Told{Message::Lost, at}, RowLaidOut{16}} << Mode::Computer << Player::One
            << QStringLiteral("Neue Reihe mit 16 Streichhölzern.");
        // A new line-up takes only an end out of the line; a row that was laid out stays.
        QTest::newRow("a new line-up without an end")
            << Events{RowLaidOut{15}, NewLineUp{}, HandedOver{}} << Mode::TwoPlayers << Player::One
            << QStringLiteral("Neue Reihe mit 15 Streichhölzern.");
        // Of two players, a take and a hand-over tell whose turn it is: the row, the computer's move and a
        // hand-over with nothing taken before it do not.
    }

    void narrationTellsWhatTheGameDid() {
        QFETCH(Events, recent);
        QFETCH(Mode, mode);
        QFETCH(Player, onTurn);
        QFETCH(QString, text);
        // Only the fields that a row of the table varies are set; the rest keep the defaults of
        // State.
        State state;
        state.mode = mode;
        state.onTurn = onTurn;
        Events kept;
        // The whole list is folded in one call here; narrationFollowsTheGame folds outcome by
        // outcome, as play does.
        keepForNarration(kept, recent);
        QCOMPARE(narrationText(newsOf(kept, state), state, {QStringLiteral("Anna"), QStringLiteral("Ben")})
                     .whole(),
                 text);
    }

    // The line as the game's own operations move it on.
    void narrationFollowsTheGame() {
        // The outcome comes from a second, separate Narrated, which works because after() reads
        // nothing but the outcome and its own kept events.
        QCOMPARE(Narrated().after(Narrated().game().begin()), QString()); // nothing to tell at start
        // Every row from 1 to 20 sticks: with a single one the computer has to take the last and
        // the line tells the end; from 2 on it has to leave at least one, or the expected sentence
        // would not fit.
        for (int count = 1; count <= 20; ++count) {
            Narrated n(firstSticks(count));
            const Outcome moved = n.game().ComputerZug();
            // `remaining` can lie below zero in a decided game, as a row of
            // theRowIsToldFromItsStart_data shows. Without the limit, 1 stick and a remaining of
            // -1 would count as 2 taken.
            const int taken = count - std::max(moved.state.remaining, 0);
            // The count chooses the ending behind "Streichh": 1 gives "Streichholz", 2 or 3 give
            // "Streichhölzer".
            QCOMPARE(n.after(moved), count == 1 ? over(QStringLiteral("Der Computer hat"))
                                                : QStringLiteral("Computer nimmt %1 Streichh%2.")
                                                      .arg(taken)
                                                      .arg(taken == 1 ? "olz" : "ölzer"));
        }
        // The setting holds for the next row only, so freshRow has to run before 18 sticks lie on
        // the table.
        State eighteen = State::initial();
        eighteen.stickSetting = 18;
        Narrated h(eighteen);
        Game& g = h.game();
        // Laid out from the setting of 18, not from the count the game began with.
        QCOMPARE(h.after(g.freshRow()), QStringLiteral("Neue Reihe mit 18 Streichhölzern."));
        QCOMPARE(h.after(g.takeStick(18)), QStringLiteral("Neue Reihe mit 18 Streichhölzern."));
        QCOMPARE(h.after(g.closeTurn()), QStringLiteral("Computer nimmt 1 Streichholz.")); // 17: a coin flip
        // No stick was taken since the computer's move, so closing the turn again is what brings
        // the penalty. The line then tells a row of 15, although the setting was 18.
        QCOMPARE(h.after(g.closeTurn()), QStringLiteral("Neue Reihe mit 15 Streichhölzern.")); // the penalty
        (void)h.after(g.setStarter(Starter::Computer));
        (void)h.after(g.confirmSettings(20, Mode::Computer));
        // Both changes before this go through after() without a comparison and show their effect
        // only now: the row has the confirmed 20 sticks, and the computer opens it by taking 3,
        // which leaves 17.
        QCOMPARE(h.after(g.freshRow()),
                 QStringLiteral("Neue Reihe mit 20 Streichhölzern. Computer nimmt 3 Streichhölzer."));
        // The computer's move as the first on a row keeps the row it was made on: Weiter, then the cheat
        // word, and 15 leaves the winning move of 2. A second move tells only itself.
        Narrated w;
        (void)w.after(w.game().freshRow());
        // Overwritten with each letter, so that the comparison sees the line after the last one,
        // when the word is complete and the computer has moved.
        QString line;
        for (char32_t letter : std::u32string_view(U"ZOT"))
            line = w.after(w.game().cheatKey(letter));
        // Taking 2 of 15 leaves 13. The letters before the last must not have pushed the row out
        // of the kept events, or its sentence would be missing here.
        QCOMPARE(line, QStringLiteral("Neue Reihe mit 15 Streichhölzern. Computer nimmt 2 Streichhölzer."));
        QCOMPARE(w.after(w.game().ComputerZug()), QStringLiteral("Computer nimmt 1 Streichholz."));
    }

    // The end of a game is told under the line-up it was taken under, until a new row; a change of mode
    // or new names are a new line-up, and the same mode confirmed is none.
    void theEndOfAGameIsToldUnderItsLineUp() {
        // A row of one stick lets a single take end the game. The checks that follow build on one
        // another, since the kept events carry over from each to the next.
        Narrated n(onlyStick(4));
        Game& g = n.game();
        // The default mode is against the computer, so the one who took the last stick is
        // addressed as "Du".
        const QString end = over(QStringLiteral("Du hast"));
        QCOMPARE(n.after(g.takeStick(4)), end);
        QCOMPARE(n.after(g.closeTurn()), end); // a decided game stands still, and so does its line
        QCOMPARE(n.after(g.confirmSettings(g.state().stickSetting, Mode::Computer)), end);
        // The turn closed on it tells how to go on; the rest no longer fits.
        const QString goOn = QStringLiteral("Spiel vorbei. „Weiter“ legt eine neue Reihe.");
        // The closeTurn above left a press after the end in the kept events; that is why something
        // remains to be told here, while `l` below, without the press, is left with an empty line.
        QCOMPARE(n.after(g.confirmSettings(g.state().stickSetting, Mode::TwoPlayers)), goOn);
        // Going back to the first mode does not bring the old sentence back: once the line-up has
        // changed, who took the last stick is dropped for good.
        QCOMPARE(n.after(g.confirmSettings(g.state().stickSetting, Mode::Computer)), goOn);
        QCOMPARE(n.after(g.freshRow()), QStringLiteral("Neue Reihe mit 15 Streichhölzern."));
        // Confirming the players touches only the end of a game, so the row just laid out stays in
        // the line.
        QCOMPARE(n.after(g.confirmPlayers(g.state().players)),
                 QStringLiteral("Neue Reihe mit 15 Streichhölzern."));

        Narrated m(onlyStick(2));
        (void)m.after(m.game().takeStick(2));
        // The names handed in are the ones the game already holds, and the end still goes:
        // confirming the players here is a new line-up in itself.
        QCOMPARE(m.after(m.game().confirmPlayers(m.game().state().players)), QString());
        Narrated l(onlyStick(3));
        (void)l.after(l.game().takeStick(3));
        // The other way to a new line-up, by the mode alone, with no turn closed after the end.
        QCOMPARE(l.after(l.game().confirmSettings(15, Mode::TwoPlayers)), QString());
    }

    // A name in the line stands apart, so that a short line can cut it and keep the rest whole.
    void theNameOnTheLineStandsApart() {
        State state;
        state.mode = Mode::TwoPlayers;
        state.onTurn = Player::Two;
        // Lost between two players names the one on turn, here the second, so Ben is the part that
        // may be cut.
        const NamedText text =
            narrated({Told{Message::Lost, state}}, state, {QStringLiteral("Anna"), QStringLiteral("Ben")});
        QCOMPARE(text.name, QStringLiteral("Ben"));
        // The blank before the name belongs to this part, so the parts join into the whole
        // sentence without anything added between them.
        QCOMPARE(text.before, QStringLiteral("Spiel vorbei: "));
        QCOMPARE(text.whole(), over(QStringLiteral("Ben hat")));
    }

    // The place matters only when nothing readable was typed; the player column is what tells
    // "Spieler 1" from "Spieler 2".
    void emptyNamesShowAsTheirPlace_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Player>("player");
        QTest::addColumn<QString>("shown");
        QTest::newRow("empty, first") << "" << Player::One << "Spieler 1";
        QTest::newRow("empty, second") << "" << Player::Two << "Spieler 2";
        QTest::newRow("blanks") << "   " << Player::One << "Spieler 1";
        QTest::newRow("tab and newline") << "\t\n" << Player::Two << "Spieler 2";
        // Blanks decide only whether a name counts as empty; around a real name they are kept, not
        // trimmed.
        QTest::newRow("a name with blanks") << " Anna " << Player::One << " Anna ";
        // A line break becomes one blank, so that a name stays on one line. The two Unicode
        // separators below break lines too and are treated alike.
        QTest::newRow("a line break inside") << "An\nna" << Player::Two << "An na";
        QTest::newRow("a line separator inside") << QStringLiteral("An\u2028na") << Player::One << "An na";
        QTest::newRow("a paragraph separator inside")
            << QStringLiteral("An\u2029na") << Player::Two << "An na";
    }

    void emptyNamesShowAsTheirPlace() {
        QFETCH(QString, typed);
        QFETCH(Player, player);
        QFETCH(QString, shown);
        QCOMPARE(shownName(typed, player), shown);
    }

    // What is told after an operation: the singular where one stick is meant, the names as shown, and
    // nothing where nothing changed.
    void announcementsTellWhatChanged_data() {
        // The table has no column for the player on turn or the scores: the test sets the second
        // player and 3 to 4 for every row, which is why each "ist dran" names <b>Bo</b> and each
        // score reads the same.
        QTest::addColumn<Events>("events");
        QTest::addColumn<int>("remaining");
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<QString>("text");
        const State at;
        QTest::newRow("nothing") << Events{} << 12 << Mode::Computer << QString();
        QTest::newRow("one stick left")
            << Events{StickTaken{3}} << 1 << Mode::Computer << "Noch 1 Streichholz.";
        QTest::newRow("the computer takes one") << Events{ComputerTook{1}} << 16 << Mode::Computer
                                                << "Computer nimmt 1 Streichholz. Noch 16 Streichhölzer.";
        QTest::newRow("the computer opens")
            << Events{RowLaidOut{20}, ComputerTook{3}} << 17 << Mode::Computer
            << "Neue Reihe mit 20 Streichhölzern. Der Computer fängt an und nimmt 3 Streichhölzer. Noch 17 "
               "Streichhölzer.";
        // The name looks like markup on purpose: it has to come out exactly as typed, neither
        // escaped nor stripped.
        QTest::newRow("a hand-over, the name as typed")
            << Events{HandedOver{}} << 9 << Mode::TwoPlayers << "<b>Bo</b> ist dran.";
        // A decided game tells its end, the score and how to go on; "Noch 0" is not told.
        QTest::newRow("the last stick, two players")
            << Events{StickTaken{2}, Told{Message::Lost, at}} << 0 << Mode::TwoPlayers
            << "Spiel vorbei: <b>Bo</b> hat das letzte Streichholz genommen. Stand: Al 3, <b>Bo</b> 4. "
               "„Weiter“ "
               "legt eine neue Reihe.";
        QTest::newRow("a press after the end") << Events{PressedAfterEnd{}} << 0 << Mode::Computer
                                               << "Das Spiel ist vorbei. „Weiter“ legt eine neue Reihe.";
        QTest::newRow("the beginning")
            << Events{Begun{}} << 15 << Mode::Computer << "15 Streichhölzer auf dem Tisch.";
        // The sentences have an order of their own, whatever the order of the events: the cleared
        // score is told before the row, though it comes after it in the list.
        QTest::newRow("a new series")
            << Events{RowLaidOut{15}, ScoresCleared{}} << 15 << Mode::TwoPlayers
            << "Neues Spiel. Stand: Al 3, <b>Bo</b> 4. Neue Reihe mit 15 Streichhölzern. <b>Bo</b> ist dran.";
        // What the settings' OK changed: the next row's count where the row on the table stays, and a score
        // begun anew for another line-up.
        QTest::newRow("the next row's count")
            << Events{StickCountSet{18}} << 12 << Mode::Computer << "Die nächste Reihe hat 18 Streichhölzer.";
        // Once a row with the new count lies on the table, the count is no longer news about the
        // next one.
        QTest::newRow("the next row's count, then that row")
            << Events{StickCountSet{18}, RowLaidOut{18}} << 18 << Mode::Computer
            << "Neue Reihe mit 18 Streichhölzern.";
        // The flag in ScoresCleared separates a score begun anew for another line-up from a new
        // series, which reads "Neues Spiel.". The score itself is read from the state, so it shows
        // the 3 and 4 set by the test.
        QTest::newRow("a new line-up's score")
            << Events{NewLineUp{}, ScoresCleared{true}, HandedOver{}} << 12 << Mode::TwoPlayers
            << "Der Spielstand beginnt wieder bei 0. Stand: Al 3, <b>Bo</b> 4. <b>Bo</b> ist dran.";
        QTest::newRow("the computer's move, two players")
            << Events{ComputerTook{2}} << 7 << Mode::TwoPlayers
            << "Computer nimmt 2 Streichhölzer. Noch 7 Streichhölzer. <b>Bo</b> ist dran.";
        // Two operations told as one, as to a listener who heard neither: everything either did that
        // still holds once the second has ended.
        QTest::newRow("a take, then the computer's answer")
            << Events{StickTaken{1}, ComputerTook{1}} << 13 << Mode::Computer
            << "Computer nimmt 1 Streichholz. Noch 13 Streichhölzer.";
        QTest::newRow("a row the computer opened, then the players named")
            << Events{RowLaidOut{17}, ComputerTook{2}, NewLineUp{}, HandedOver{}} << 15 << Mode::TwoPlayers
            << "Neue Reihe mit 17 Streichhölzern. Der Computer fängt an und nimmt 2 Streichhölzer. Noch 15 "
               "Streichhölzer. <b>Bo</b> ist dran.";
        // Moves of the computer within one announcement are added up: 2 and 1 are told as 3, and
        // the remaining count is told once.
        QTest::newRow("two moves of the computer")
            << Events{ComputerTook{2}, ComputerTook{1}} << 9 << Mode::Computer
            << "Computer nimmt 3 Streichhölzer. Noch 9 Streichhölzer.";
        QTest::newRow("two rows: the later lies") << Events{RowLaidOut{15}, RowLaidOut{17}} << 17
                                                  << Mode::Computer << "Neue Reihe mit 17 Streichhölzern.";
        QTest::newRow("the scores cleared, then a take")
            << Events{RowLaidOut{16}, ScoresCleared{}, StickTaken{1}} << 15 << Mode::Computer
            << "Neues Spiel. Stand: Al 3, <b>Bo</b> 4. Neue Reihe mit 16 Streichhölzern. Noch 15 "
               "Streichhölzer.";
        QTest::newRow("a press after the end, then a fresh row")
            << Events{PressedAfterEnd{}, RowLaidOut{15}} << 15 << Mode::Computer
            << "Neue Reihe mit 15 Streichhölzern.";
        // The press still holds, because nothing after it laid out a row; compare the row above,
        // where a fresh one makes it old news.
        QTest::newRow("a press after the end, then nothing")
            << Events{PressedAfterEnd{}, StarterChosen{}} << 0 << Mode::Computer
            << "Das Spiel ist vorbei. „Weiter“ legt eine neue Reihe.";
        QTest::newRow("the end, then a fresh row") << Events{Told{Message::Lost, at}, RowLaidOut{15}} << 15
                                                   << Mode::Computer << "Neue Reihe mit 15 Streichhölzern.";
        // Unlike the narration line, an announcement keeps who took the last stick when a new
        // line-up follows, as it tells what happened in this batch.
        QTest::newRow("the end, then something that moved nothing")
            << Events{Told{Message::Lost, at}, NewLineUp{}} << 0 << Mode::Computer
            << "Spiel vorbei: Du hast das letzte Streichholz genommen. Stand: Al 3, <b>Bo</b> 4. „Weiter“ "
               "legt eine neue Reihe.";
        // The beginning is told only while nothing else has happened; the rows below show it
        // giving way to a row, a move, a take and a hand-over.
        QTest::newRow("the beginning, then nothing that moved")
            << Events{Begun{}, ScoresCleared{}} << 15 << Mode::Computer << "15 Streichhölzer auf dem Tisch.";
        QTest::newRow("the beginning, then a row")
            << Events{Begun{}, RowLaidOut{17}} << 17 << Mode::Computer << "Neue Reihe mit 17 Streichhölzern.";
        QTest::newRow("the beginning, then the computer's move")
            << Events{Begun{}, ComputerTook{2}} << 13 << Mode::Computer
            << "Computer nimmt 2 Streichhölzer. Noch 13 Streichhölzer.";
        QTest::newRow("the beginning, then a take")
            << Events{Begun{}, StickTaken{1}} << 14 << Mode::Computer << "Noch 14 Streichhölzer.";
        QTest::newRow("the beginning, then a hand-over")
            << Events{Begun{}, NewLineUp{}, HandedOver{}} << 15 << Mode::TwoPlayers << "<b>Bo</b> ist dran.";
        QTest::newRow("nothing, then the beginning")
            << Events{StarterChosen{}, Begun{}} << 15 << Mode::Computer << "15 Streichhölzer auf dem Tisch.";
        // The penalty itself gets no sentence; the row it laid out and the count after the take
        // say what now holds.
        QTest::newRow("a penalty, then a take")
            << Events{Told{Message::Cheated, at}, RowLaidOut{15}, StickTaken{1}} << 14 << Mode::Computer
            << "Neue Reihe mit 15 Streichhölzern. Noch 14 Streichhölzer.";
    }

    void announcementsTellWhatChanged() {
        QFETCH(Events, events);
        QFETCH(int, remaining);
        QFETCH(Mode, mode);
        QFETCH(QString, text);
        State state;
        state.remaining = remaining;
        state.mode = mode;
        // Fixed for all rows, so a hand-over names the second player.
        state.onTurn = Player::Two;
        state.computerOrPlayerOneWins = 3;
        state.userOrPlayerTwoWins = 4;
        // The same names also serve as captions, so the score reads "Al 3, <b>Bo</b> 4" against
        // the computer too.
        const std::array<QString, 2> names{QStringLiteral("Al"), QStringLiteral("<b>Bo</b>")};
        QCOMPARE(announced(events, state, names, {names, names}), text);
        // The same events in the brief voice are held only to the facts of the full text; the
        // exact brief words are checked by the next test.
        const QString brief = announced(events, state, names, {names, names}, Voice::Brief);
        QVERIFY(sameFactsShorter(text, brief));
    }

    // Briefly, as few words as tell the same facts: one of each kind of sentence against its words.
    void theBriefVoiceSaysEachSentenceShort_data() {
        // The expected texts drop verbs and the word for the sticks but keep each number and name
        // in its place: "Computer nimmt 3 Streichhölzer. Noch 11 Streichhölzer." becomes "Computer
        // 3. Noch 11."
        QTest::addColumn<Events>("events");
        QTest::addColumn<int>("remaining");
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<QString>("brief");
        const State at;
        QTest::newRow("a take") << Events{StickTaken{3}} << 12 << Mode::Computer << "Noch 12.";
        QTest::newRow("the computer's answer")
            << Events{StickTaken{1}, ComputerTook{3}} << 11 << Mode::Computer << "Computer 3. Noch 11.";
        QTest::newRow("the computer opens") << Events{RowLaidOut{20}, ComputerTook{3}} << 17 << Mode::Computer
                                            << "Neue Reihe, 20. Computer fängt an, 3. Noch 17.";
        QTest::newRow("a hand-over") << Events{HandedOver{}} << 9 << Mode::TwoPlayers << "<b>Bo</b> dran.";
        QTest::newRow("the last stick")
            << Events{StickTaken{2}, Told{Message::Lost, at}} << 0 << Mode::Computer
            << "Vorbei, du hast das letzte. Al 3, <b>Bo</b> 4. Weiter: neue Reihe.";
        QTest::newRow("the computer took the last")
            << Events{Told{Message::Won, at}, ComputerTook{1}} << 0 << Mode::Computer
            << "Vorbei, Computer hat das letzte. Al 3, <b>Bo</b> 4. Weiter: neue Reihe.";
        QTest::newRow("a press after the end")
            << Events{PressedAfterEnd{}} << 0 << Mode::Computer << "Vorbei. Weiter: neue Reihe.";
        QTest::newRow("the beginning") << Events{Begun{}} << 15 << Mode::Computer << "15 auf dem Tisch.";
        QTest::newRow("a new series") << Events{RowLaidOut{15}, ScoresCleared{}} << 15 << Mode::Computer
                                      << "Neues Spiel. Al 3, <b>Bo</b> 4. Neue Reihe, 15.";
        QTest::newRow("a new line-up's score")
            << Events{NewLineUp{}, ScoresCleared{true}, HandedOver{}} << 12 << Mode::TwoPlayers
            << "Stand wieder 0. Al 3, <b>Bo</b> 4. <b>Bo</b> dran.";
        // No ScoresCleared here, so the score is told as it stands and not as begun anew.
        QTest::newRow("back to the computer, the score kept")
            << Events{NewLineUp{}} << 12 << Mode::Computer << "Gegen Computer. Al 3, <b>Bo</b> 4.";
        QTest::newRow("the next row's count")
            << Events{StickCountSet{18}} << 12 << Mode::Computer << "Nächste Reihe 18.";
        QTest::newRow("who begins") << Events{StarterChosen{Starter::Computer}} << 12 << Mode::Computer
                                    << "Ab nächster Reihe fängt an: Computer.";
    }

    void theBriefVoiceSaysEachSentenceShort() {
        QFETCH(Events, events);
        QFETCH(int, remaining);
        QFETCH(Mode, mode);
        QFETCH(QString, brief);
        State state;
        state.remaining = remaining;
        state.mode = mode;
        state.onTurn = Player::Two;
        // Agrees with the starter in the table's last row, as it would after a real choice.
        state.starter = Starter::Computer;
        state.computerOrPlayerOneWins = 3;
        state.userOrPlayerTwoWins = 4;
        const std::array<QString, 2> names{QStringLiteral("Al"), QStringLiteral("<b>Bo</b>")};
        const Captions captions{names, {QStringLiteral("Anwender"), QStringLiteral("Computer")}};
        QCOMPARE(announced(events, state, names, captions, Voice::Brief), brief);
        // The full voice has no literal text in this table; it only has to carry the same facts in
        // more characters.
        QVERIFY(sameFactsShorter(announced(events, state, names, captions), brief));
    }

    // A choice of who begins is told with the chosen item's caption, and with a move it comes last; a row
    // laid out after it has made the choice, which is then no news.
    void aChoiceOfWhoBeginsIsToldWithItsCaption() {
        // The two pairs run in opposite orders: the first labels the scores, with the computer's
        // first, the second names who begins, with the user first. Swapping them would tell the
        // wrong starter.
        const Captions captions{{QStringLiteral("Computer"), QStringLiteral("Anwender")},
                                {QStringLiteral("Anwender"), QStringLiteral("Computer")}};
        State state;
        state.starter = Starter::Computer;
        const Events chosen{StarterChosen{Starter::Computer}};
        QCOMPARE(announced(chosen, state, {}, captions),
                 QStringLiteral("Wer fängt an: Computer. Das gilt ab der nächsten Reihe."));
        // The state still has 15 sticks although the events tell of 2 taken: the remaining count
        // comes from the state and is never worked out from the events.
        QCOMPARE(announced({StarterChosen{Starter::Computer}, RowLaidOut{15}, ComputerTook{2}}, state, {},
                           captions),
                 QStringLiteral("Neue Reihe mit 15 Streichhölzern. Der Computer fängt an und nimmt 2 "
                                "Streichhölzer. Noch 15 Streichhölzer."));
        state.starter = Starter::User;
        state.remaining = 12;
        // This check and the next hold the same two events in both orders and expect one text, so
        // the choice comes last however it happened.
        QCOMPARE(
            announced({StickTaken{3}, StarterChosen{Starter::User}}, state, {}, captions),
            QStringLiteral("Noch 12 Streichhölzer. Wer fängt an: Anwender. Das gilt ab der nächsten Reihe."));
        QCOMPARE(
            announced({StarterChosen{Starter::User}, StickTaken{3}}, state, {}, captions),
            QStringLiteral("Noch 12 Streichhölzer. Wer fängt an: Anwender. Das gilt ab der nächsten Reihe."));
    }

    // What was taken in the turn under way is turnStart less remaining: 13 and 12 give "1
    // Streichholz", 4 and 1 give 3, and equal counts leave that part out.
    void theStandingIsToldAsItIs_data() {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<int>("turnStart");
        QTest::addColumn<int>("remaining");
        QTest::addColumn<Player>("onTurn");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("text");
        // Fits the scores of 2 and 1 that the test sets for every row.
        const QString computer = QStringLiteral("Stand: Computer 2, Anwender 1.");
        const QString players = QStringLiteral("Stand: Anna 2, Ben 1.");
        QTest::newRow("a fresh row") << Mode::Computer << 15 << 15 << Player::One << "Anna"
                                     << "15 Streichhölzer auf dem Tisch. Du bist dran. " + computer;
        QTest::newRow("one taken") << Mode::Computer << 13 << 12 << Player::One << "Anna"
                                   << "12 Streichhölzer auf dem Tisch. Du bist dran und hast in diesem Zug "
                                      "1 Streichholz genommen. " +
                                          computer;
        QTest::newRow("three taken, one left")
            << Mode::Computer << 4 << 1 << Player::One << "Anna"
            << "1 Streichholz auf dem Tisch. Du bist dran und hast in diesem Zug 3 Streichhölzer genommen. " +
                   computer;
        QTest::newRow("player 2, at the start of the turn")
            << Mode::TwoPlayers << 9 << 9 << Player::Two << "Anna"
            << "9 Streichhölzer auf dem Tisch. Ben ist dran. " + players;
        QTest::newRow("player 1, two taken") << Mode::TwoPlayers << 9 << 7 << Player::One << "Anna"
                                             << "7 Streichhölzer auf dem Tisch. Anna ist dran und hat in "
                                                "diesem Zug 2 Streichhölzer genommen. " +
                                                    players;
        // QString::arg would take a "%1" inside an inserted name for the next place to fill, so a
        // sentence built by chained calls would put the following words into the name.
        const QString longName = QStringLiteral("Maximilian Alexander von Hohenstein-Lichtenberg %1");
        // Whole, and as typed: a "%1" in it is no place for the words that follow.
        QTest::newRow("a long name, whole")
            << Mode::TwoPlayers << 9 << 8 << Player::One << longName
            << "8 Streichhölzer auf dem Tisch. " + longName +
                   " ist dran und hat in diesem Zug 1 Streichholz genommen. Stand: " + longName +
                   " 2, Ben 1.";
        // In a decided game neither the turn nor what was taken in it is told, although turnStart
        // and remaining differ by 2.
        QTest::newRow("decided against the computer")
            << Mode::Computer << 2 << 0 << Player::One << "Anna"
            << "Das Spiel ist vorbei. " + computer + " „Weiter“ legt eine neue Reihe.";
        QTest::newRow("decided between two")
            << Mode::TwoPlayers << 1 << 0 << Player::Two << "Anna"
            << "Das Spiel ist vorbei. " + players + " „Weiter“ legt eine neue Reihe.";
    }

    // Asked, the game tells in one go what the table shows: a state against its sentence.
    void theStandingIsToldAsItIs() {
        QFETCH(Mode, mode);
        QFETCH(int, turnStart);
        QFETCH(int, remaining);
        QFETCH(Player, onTurn);
        QFETCH(QString, first);
        QFETCH(QString, text);
        State s = State::initial();
        s.mode = mode;
        s.turnStart = turnStart;
        s.remaining = remaining;
        s.onTurn = onTurn;
        s.computerOrPlayerOneWins = 2;
        s.userOrPlayerTwoWins = 1;
        const std::array<QString, 2> names{first, QStringLiteral("Ben")};
        // Against the computer the score has fixed captions; between two players the names serve,
        // so the long name has to appear whole in the score as well.
        const std::array<QString, 2> captions =
            mode == Mode::Computer
                ? std::array<QString, 2>{QStringLiteral("Computer"), QStringLiteral("Anwender")}
                : names;
        QCOMPARE(standingText(s, names, captions), text);
        QVERIFY(sameFactsShorter(text, standingText(s, names, captions, Voice::Brief)));
    }

    // `moves` holds the closed turns only; the turn under way is told from turnStart less
    // remaining and put last.
    void theRowIsToldFromItsStart_data() {
        QTest::addColumn<int>("rowStart");
        QTest::addColumn<std::vector<Move>>("moves");
        QTest::addColumn<int>("turnStart");
        QTest::addColumn<int>("remaining");
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<Player>("onTurn");
        QTest::addColumn<QString>("text");
        QTest::newRow("nothing yet") << 17 << std::vector<Move>{} << 17 << 17 << Mode::Computer << Player::One
                                     << "Reihe mit 17: noch kein Zug. Noch 17 Streichhölzer.";
        // 17 less 2 and 3 is 12, where the turn began; 11 remain, so the closing "du 1" comes from
        // the counts and not from the list.
        QTest::newRow("against the computer, the turn under way last")
            << 17 << std::vector<Move>{{Mover::User, 2}, {Mover::Computer, 3}} << 12 << 11 << Mode::Computer
            << Player::One << "Reihe mit 17: du 2, Computer 3, du 1. Noch 11 Streichhölzer.";
        // The moves add up to 14 of 15, and turnStart equals remaining: nothing is taken in this
        // turn yet, so the list ends with the last closed move.
        QTest::newRow("the computer opened, one left")
            << 15 << std::vector<Move>{{Mover::Computer, 2}, {Mover::User, 3},     {Mover::Computer, 1},
                                       {Mover::User, 3},     {Mover::Computer, 3}, {Mover::User, 2}}
            << 1 << 1 << Mode::Computer << Player::One
            << "Reihe mit 15: Computer 2, du 3, Computer 1, du 3, Computer 3, du 2. Noch 1 Streichholz.";
        QTest::newRow("two players, by their names")
            << 15 << std::vector<Move>{{Mover::PlayerOne, 2}, {Mover::PlayerTwo, 3}} << 10 << 10
            << Mode::TwoPlayers << Player::One << "Reihe mit 15: Anna: 2, Ben: 3. Noch 10 Streichhölzer.";
        // The five closed turns take 14, and the last stick is Ben's, who is on turn: 1 less 0
        // gives "Ben: 1" though no such move is in the list.
        QTest::newRow("decided by player 2")
            << 15
            << std::vector<Move>{{Mover::PlayerOne, 3},
                                 {Mover::PlayerTwo, 3},
                                 {Mover::PlayerOne, 3},
                                 {Mover::PlayerTwo, 3},
                                 {Mover::PlayerOne, 2}}
            << 1 << 0 << Mode::TwoPlayers << Player::Two
            << "Reihe mit 15: Anna: 3, Ben: 3, Anna: 3, Ben: 3, Anna: 2, Ben: 1. Das Spiel ist vorbei.";
        // Below zero counts as over, just like zero. Both counts are -1, so nothing is added
        // behind the computer's closing move.
        QTest::newRow("decided by the computer, past the row's end")
            << 2 << std::vector<Move>{{Mover::User, 1}, {Mover::Computer, 1}} << -1 << -1 << Mode::Computer
            << Player::One << "Reihe mit 2: du 1, Computer 1. Das Spiel ist vorbei.";
    }

    // Asked, the row is told move by move from the count it was laid out with: a row against its sentence.
    void theRowIsToldFromItsStart() {
        QFETCH(int, rowStart);
        QFETCH(std::vector<Move>, moves);
        QFETCH(int, turnStart);
        QFETCH(int, remaining);
        QFETCH(Mode, mode);
        QFETCH(Player, onTurn);
        QFETCH(QString, text);
        State s = State::initial();
        s.rowStart = rowStart;
        // Has to agree with rowStart and turnStart as in real play; the table's rows are worked
        // out that way by hand.
        s.moves = moves;
        s.turnStart = turnStart;
        s.remaining = remaining;
        s.mode = mode;
        s.onTurn = onTurn;
        QCOMPARE(rowText(s, {QStringLiteral("Anna"), QStringLiteral("Ben")}), text);
        QVERIFY(sameFactsShorter(text,
                                 rowText(s, {QStringLiteral("Anna"), QStringLiteral("Ben")}, Voice::Brief)));
    }

    // One line up to half the screen's width, more lines beyond, broken between words, cut short at half its
    // height; never markup.
    void toolTipsKeepLongNamesOnFewLines() {
        QWidget where;
        // The limits are taken from the screen the widget is on, so the test does not depend on
        // one screen size.
        const QSize half = where.screen()->availableGeometry().size() / 2;
        const QFontMetrics metrics(QToolTip::font());
        // A tip breaks its lines with <br>, so a tip without one is a single line.
        const auto lines = [](const QString& tip) { return tip.count(QStringLiteral("<br>")) + 1; };

        const QString name1 = QStringLiteral("Maximiliane <b>&</b> Friederike von Hohenzollern-Sigmaringen");
        // Makes sure of the case: on a screen too narrow for this name the single line below could
        // not be expected.
        QVERIFY(metrics.horizontalAdvance(name1) < half.width());
        const QString tip1 = look::toolTip(name1, &where);
        QCOMPARE(lines(tip1), 1);
        // The name holds markup characters, which have to appear escaped; otherwise the tip would
        // show a bold "&" instead of what was typed.
        QVERIFY(tip1.contains(name1.toHtmlEscaped()));

        // One word with no blank to break at, three half-widths long: with a half-width of 400 and
        // a letter of 10 pixels it has 120 letters. Such a word has to be broken inside.
        const QString name2(3 * half.width() / metrics.horizontalAdvance(u'w'), u'w');
        QCOMPARE(lines(look::toolTip(name2, &where)), 3);

        // Words break between them, never inside one.
        QString name4;
        // Grows until the text is at least two half-widths long. As lines end at a blank before
        // they are quite full, it then needs a third one.
        while (metrics.horizontalAdvance(name4) < 2 * half.width())
            name4 += QStringLiteral("Friederike Maximiliane ");
        // Trimmed because the loop leaves a blank at the end.
        const QString tip4 = look::toolTip(name4.trimmed(), &where);
        QCOMPARE(lines(tip4), 3);
        // The words have a capital only at their start, so a blank before each break and a capital
        // right behind its four characters prove that no word was split.
        for (qsizetype at = tip4.indexOf(QStringLiteral("<br>")); at != -1;
             at = tip4.indexOf(QStringLiteral("<br>"), at + 1))
            QVERIFY2(tip4.at(at - 1) == u' ' && tip4.at(at + 4).isUpper(), qPrintable(tip4));

        // Far more letters than half a screen holds, so the tip has to be cut.
        const QString name3(10000, u'w');
        const QString tip3 = look::toolTip(name3, &where);
        // The number of lines times the font's line height gives the height of the tip; the "…"
        // checked next shows that text was left out.
        QVERIFY(lines(tip3) * metrics.height() <= half.height());
        QVERIFY(tip3.contains(u'…'));
    }
};

// Fonts, the screen and a widget are used above, so the test needs the application object that
// this main creates. The .moc file follows because the Q_OBJECT class is declared in this source
// file and not in a header.
QTEST_MAIN(WordingTest)
#include "WordingTest.moc"
