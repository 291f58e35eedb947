#include "words/Wording.h"

#include <QStringList>

#include <optional>

using namespace trelvo;

QString messageText(trelvo::Message message) {
    switch (message) {
    case trelvo::Message::Lost:
        return QStringLiteral("Verloren");
    case trelvo::Message::Won:
        return QStringLiteral("Gewonnen");
    case trelvo::Message::Cheated:
        return QStringLiteral("Geschummelt");
    }
    return {};
}

namespace {

const QString& onTurnName(const State& state, const std::array<QString, 2>& names) {
    return names[state.onTurn == Player::One ? 0 : 1];
}

QString sticks(int count) {
    return count == 1 ? QStringLiteral("1 Streichholz") : QStringLiteral("%1 Streichhölzer").arg(count);
}

// The words of `full`, or of `brief` where the player chose the shorter voice.
QString pick(Voice length, const char16_t* full, const char16_t* brief) {
    return QString::fromUtf16(length == Voice::Full ? full : brief);
}

// "Noch 14 Streichhölzer.", briefly "Noch 14."
QString sticksLeft(int count, Voice length) {
    return QStringLiteral("Noch %1.").arg(length == Voice::Full ? sticks(count) : QString::number(count));
}

// What the game did on its own, in the sentences the narration line and the screen reader share: the row
// it laid out, and what the computer took. Heard, the computer's move on a row just laid out is told as
// its opening.
enum class Opening { AsAMove, AsTheOpening };
QStringList ownMoves(int laidOut, int computerTook, Opening opening, Voice length = Voice::Full) {
    const bool full = length == Voice::Full;
    QStringList sentences;
    if (laidOut > 0)
        sentences << pick(length, u"Neue Reihe mit %1 Streichhölzern.", u"Neue Reihe, %1.").arg(laidOut);
    if (computerTook > 0) {
        const QString taken = full ? sticks(computerTook) : QString::number(computerTook);
        sentences << (laidOut > 0 && opening == Opening::AsTheOpening
                          ? pick(length, u"Der Computer fängt an und nimmt %1.", u"Computer fängt an, %1.")
                          : pick(length, u"Computer nimmt %1.", u"Computer %1."))
                         .arg(taken);
    }
    return sentences;
}

// That the game is over, and who took the last stick.
NamedText gameOver(const State& state, const std::array<QString, 2>& names, Message end,
                   Voice length = Voice::Full) {
    NamedText text{pick(length, u"Spiel vorbei: ", u"Vorbei, "),
                   {},
                   pick(length, u" das letzte Streichholz genommen.", u" das letzte.")};
    if (end == Message::Won)
        text.before += pick(length, u"Der Computer hat", u"Computer hat");
    else if (state.mode == Mode::Computer)
        text.before += pick(length, u"Du hast", u"du hast");
    else {
        text.name = onTurnName(state, names);
        text.after.prepend(QStringLiteral(" hat"));
    }
    return text;
}

// What to do once a game is decided.
QString goOn(Voice length = Voice::Full) {
    return pick(length, u"„Weiter“ legt eine neue Reihe.", u"Weiter: neue Reihe.");
}

QString score(const State& state, const std::array<QString, 2>& scoreCaptions, Voice length = Voice::Full) {
    return pick(length, u"Stand: %1 %2, %3 %4.", u"%1 %2, %3 %4.")
        .arg(scoreCaptions[0], QString::number(state.computerOrPlayerOneWins), scoreCaptions[1],
             QString::number(state.userOrPlayerTwoWins));
}

} // namespace

namespace {

// Of two players, after a take or a hand-over that came last of what moved: who took how many this turn,
// or whose turn it is now, with the sticks left. Nothing where something else moved last.
std::optional<NamedText> twoPlayerTurn(const News& news, const State& state,
                                       const std::array<QString, 2>& names) {
    if (state.mode != Mode::TwoPlayers || !news.playersTook)
        return std::nullopt;
    const QString left = QStringLiteral("Noch %1.").arg(sticks(state.remaining));
    if (news.lastTurnMove == News::TurnMove::HandedOver)
        return NamedText{left + u' ', onTurnName(state, names), QStringLiteral(" ist dran.")};
    if (news.lastTurnMove == News::TurnMove::Taken && state.takenThisTurn() > 0)
        return NamedText{{},
                         onTurnName(state, names),
                         QStringLiteral(" hat %1 genommen. %2").arg(sticks(state.takenThisTurn()), left)};
    return std::nullopt;
}

} // namespace

// The line tells the end of a game until a new row, but only under the line-up of players it was taken
// under; else the row laid out, and the computer's last move, with the row it opened where it was the
// first move on it. Against the computer a take leaves it as it is; of two players, a take and a hand-over
// tell whose turn it is and what it has taken.
NamedText narrationText(const News& news, const State& state, const std::array<QString, 2>& names) {
    if (news.end) {
        if (news.lineUpAfterLastEnd)
            return NamedText::plain(news.pressedAfterLastEnd ? QStringLiteral("Spiel vorbei. ") + goOn()
                                                             : QString());
        NamedText text = gameOver(state, names, *news.end);
        text.after += u' ' + goOn();
        return text;
    }
    if (std::optional<NamedText> turn = twoPlayerTurn(news, state, names))
        return *turn;
    if (!news.computerMoved)
        return NamedText::plain(ownMoves(news.laidOut, 0, Opening::AsAMove).join(u' '));
    return NamedText::plain(
        ownMoves(news.computerOpenedTheRow ? news.laidOut : 0, news.lastComputerTake, Opening::AsAMove)
            .join(u' '));
}

// Of several operations told as one: the row laid out last, every stick the computer took, any take,
// hand-over or clearing of the scores; the end of a game and a press after it while the game is still
// decided; the beginning where nothing moved after it, and a choice of who begins where no row was laid
// out after it.
QString announcementText(const News& news, const State& state, const std::array<QString, 2>& names,
                         const Captions& captions, Voice length) {
    const bool full = length == Voice::Full;
    // "Verloren" and "Gewonnen" end a game; the box has said which, this says who, the score and what to
    // do next.
    if (news.end && news.decided)
        return QStringList{gameOver(state, names, *news.end, length).whole(),
                           score(state, captions.scores, length), goOn(length)}
            .join(u' ');
    if (news.decided && news.pressedAfterEnd)
        return pick(length, u"Das Spiel ist vorbei. ", u"Vorbei. ") + goOn(length);
    if (news.begunAlone)
        return QStringLiteral("%1 auf dem Tisch.")
            .arg(full ? sticks(state.remaining) : QString::number(state.remaining));
    QStringList sentences;
    // Back to the computer with the score at 0 already: no clearing says so.
    if (news.newLineUp && !news.cleared && state.mode == Mode::Computer)
        sentences << pick(length, u"Gegen den Computer.", u"Gegen Computer.")
                  << score(state, captions.scores, length);
    if (news.cleared) {
        sentences << (news.cleared->forNewLineUp
                          ? pick(length, u"Der Spielstand beginnt wieder bei 0.", u"Stand wieder 0.")
                          : QStringLiteral("Neues Spiel."));
        sentences << score(state, captions.scores, length);
    }
    sentences << ownMoves(news.laidOut, news.computerTook, Opening::AsTheOpening, length);
    if (news.stickTaken || news.computerTook > 0)
        sentences << sticksLeft(state.remaining, length);
    if (news.nextRow)
        sentences << pick(length, u"Die nächste Reihe hat %1.", u"Nächste Reihe %1.")
                         .arg(full ? sticks(*news.nextRow) : QString::number(*news.nextRow));
    const bool turnChanged = news.laidOut > 0 || news.handedOver || news.computerTook > 0;
    if (state.mode == Mode::TwoPlayers && turnChanged)
        sentences << pick(length, u"%1 ist dran.", u"%1 dran.").arg(onTurnName(state, names));
    if (news.starterChosen)
        sentences << pick(length, u"Wer fängt an: %1. Das gilt ab der nächsten Reihe.",
                          u"Ab nächster Reihe fängt an: %1.")
                         .arg(captions.starters[state.starter == Starter::User ? 0 : 1]);
    return sentences.join(u' ');
}

// Against the computer the user is always on turn: the computer's move comes with the turn that closed.
QString standingText(const State& state, const std::array<QString, 2>& names,
                     const std::array<QString, 2>& scoreCaptions, Voice length) {
    const bool full = length == Voice::Full;
    if (state.isDecided())
        return pick(length, u"Das Spiel ist vorbei. %1 %2", u"Vorbei. %1 %2")
            .arg(score(state, scoreCaptions, length), goOn(length));
    const bool user = state.mode == Mode::Computer;
    QString onTurn = user ? pick(length, u"Du bist dran", u"Du dran")
                          : onTurnName(state, names) + pick(length, u" ist dran", u" dran");
    if (const int taken = state.takenThisTurn(); taken > 0)
        onTurn += full ? QStringLiteral(" und %1 in diesem Zug %2 genommen")
                             .arg(user ? QStringLiteral("hast") : QStringLiteral("hat"), sticks(taken))
                       : QStringLiteral(", %1 genommen").arg(taken);
    return QStringLiteral("%1 auf dem Tisch. %2. %3")
        .arg(full ? sticks(state.remaining) : QString::number(state.remaining), onTurn,
             score(state, scoreCaptions, length));
}

// "Reihe mit 17: du 2, Computer 3, du 1. Noch 11 Streichhölzer."
QString rowText(const State& state, const std::array<QString, 2>& names, Voice length) {
    const auto moverName = [&names](Mover by) {
        switch (by) {
        case Mover::User:
            return QStringLiteral("du");
        case Mover::Computer:
            return QStringLiteral("Computer");
        case Mover::PlayerOne:
            return names[0];
        case Mover::PlayerTwo:
            return names[1];
        }
        return QString();
    };
    QStringList moves;
    // A player's name and the count apart, as a name may end in a digit ("Spieler 2: 2").
    for (const Move& move : state.rowMoves()) {
        const bool named = move.by == Mover::PlayerOne || move.by == Mover::PlayerTwo;
        moves << (named ? QStringLiteral("%1: %2") : QStringLiteral("%1 %2"))
                     .arg(moverName(move.by), QString::number(move.sticks));
    }
    const QString so = moves.isEmpty() ? QStringLiteral("noch kein Zug") : moves.join(QStringLiteral(", "));
    const QString now = state.isDecided() ? pick(length, u"Das Spiel ist vorbei.", u"Vorbei.")
                                          : sticksLeft(state.remaining, length);
    return pick(length, u"Reihe mit %1: %2. %3", u"Reihe %1: %2. %3")
        .arg(QString::number(state.rowStart), so, now);
}

QString voiceChosenText(Voice length) {
    return pick(length, u"Ansagen wieder ausführlich.", u"Knappe Ansagen.");
}

QString rowLengthLimitText(int count, bool longest) {
    return (longest ? QStringLiteral("%1 ist das Höchste.") : QStringLiteral("%1 ist das Mindeste."))
        .arg(count);
}

QString howTwoPlayersCloseATurnText() {
    return QStringLiteral("Zu zweit beendet die Schaltfläche mit dem Namen des nächsten Spielers den Zug.");
}

QString soundsChosenText(bool on) {
    return on ? QStringLiteral("Töne an.") : QStringLiteral("Töne aus.");
}

QString sizeLimitText(SizeLimit limit) {
    return limit == SizeLimit::Largest
               ? QStringLiteral("Größer geht es nicht: Der Bildschirm reicht nicht.")
               : QStringLiteral("Kleiner geht es nicht: Das ist die ursprüngliche Größe.");
}

QString settingsText(int rowLength, const QString& mode) {
    return QStringLiteral("Streichhölzer: %1. Spielart: %2.").arg(rowLength).arg(mode);
}

QString edgeText(Direction towards) {
    switch (towards) {
    case Direction::Left:
        return QStringLiteral("Ganz links.");
    case Direction::Right:
        return QStringLiteral("Ganz rechts.");
    case Direction::Up:
        return QStringLiteral("Ganz oben.");
    case Direction::Down:
        return QStringLiteral("Ganz unten.");
    }
    return {};
}

namespace {

// A name as one line of text: control characters (tab, line breaks, NUL, ...) become blanks; all else,
// markup and ampersands included, stays as typed.
QString singleLine(const QString& text) {
    QString line = text;
    for (QChar& c : line)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = u' ';
    return line;
}

} // namespace

QString defaultName(Player player) {
    return player == Player::One ? QStringLiteral("Spieler 1") : QStringLiteral("Spieler 2");
}

QString shownName(const QString& typed, Player player) {
    const QString name = singleLine(typed);
    return name.trimmed().isEmpty() ? defaultName(player) : name;
}

QString scoreCaption(int lineIndex, const std::array<QString, 2>& names, bool named) {
    if (named)
        return names[std::size_t(lineIndex)];
    return lineIndex == 0 ? QStringLiteral("Computer") : QStringLiteral("Anwender");
}
