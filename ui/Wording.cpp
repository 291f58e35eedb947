#include "Wording.h"

#include <QStringList>

using trelvo::LastStick;
using trelvo::Player;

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

const QString& onTurnName(const trelvo::State& state, const std::array<QString, 2>& names) {
    return names[state.onTurn == Player::One ? 0 : 1];
}

QString sticks(int count) {
    return count == 1 ? QStringLiteral("1 Streichholz") : QStringLiteral("%1 Streichhölzer").arg(count);
}

// What the game did on its own, in the sentences the narration line and the screen reader share: the row
// it laid out, and what the computer took. Heard, the computer's move on a row just laid out is told as
// its opening.
enum class Opening { AsAMove, AsTheOpening };
QStringList ownMoves(int laidOut, int computerTook, Opening opening) {
    QStringList sentences;
    if (laidOut > 0)
        sentences << QStringLiteral("Neue Reihe mit %1 Streichhölzern.").arg(laidOut);
    if (computerTook > 0)
        sentences << (laidOut > 0 && opening == Opening::AsTheOpening
                          ? QStringLiteral("Der Computer fängt an und nimmt %1.").arg(sticks(computerTook))
                          : QStringLiteral("Computer nimmt %1.").arg(sticks(computerTook)));
    return sentences;
}

// That the game is over, and who took the last stick.
QString gameOver(const trelvo::State& state, const std::array<QString, 2>& names) {
    QString taker;
    if (state.narration.lastStick == LastStick::ByComputer)
        taker = QStringLiteral("Der Computer hat");
    else if (state.mode == trelvo::Mode::Computer)
        taker = QStringLiteral("Du hast");
    else
        taker = onTurnName(state, names) + QStringLiteral(" hat");
    return QStringLiteral("Spiel vorbei: %1 das letzte Streichholz genommen.").arg(taker);
}

// What to do once a game is decided.
const QString goOn = QStringLiteral("„Weiter“ legt eine neue Reihe.");

QString score(const trelvo::State& state, const std::array<QString, 2>& scoreCaptions) {
    return QStringLiteral("Stand: %1 %2, %3 %4.")
        .arg(scoreCaptions[0], QString::number(state.firstLineWins), scoreCaptions[1],
             QString::number(state.secondLineWins));
}

} // namespace

QString narrationText(const trelvo::State& state, const std::array<QString, 2>& names) {
    const trelvo::Narration& narration = state.narration;
    // The end of a game names who took the last stick; under another line-up of players it fits no more.
    if (narration.lastStick != LastStick::NotTaken && narration.lineUp != state.lineUp)
        return narration.pressedAfterEnd ? QStringLiteral("Spiel vorbei. ") + goOn : QString();
    if (narration.lastStick != LastStick::NotTaken)
        return gameOver(state, names) + u' ' + goOn;
    return ownMoves(narration.laidOut, narration.computerTook, Opening::AsAMove).join(u' ');
}

QString announcementText(const trelvo::Outcome& outcome, const std::array<QString, 2>& names,
                         const Captions& captions) {
    const trelvo::State& state = outcome.state;
    const trelvo::Happened& happened = outcome.happened;
    // "Verloren" and "Gewonnen" end a game; the box has said which, this says who, the score and what to
    // do next.
    if (outcome.told && trelvo::endsTheGame(outcome.told->message))
        return QStringList{gameOver(state, names), score(state, captions.scores), goOn}.join(u' ');
    if (happened.pressedAfterEnd)
        return QStringLiteral("Das Spiel ist vorbei. ") + goOn;
    if (happened.begun)
        return QStringLiteral("%1 auf dem Tisch.").arg(sticks(state.remaining));
    QStringList sentences;
    if (happened.scoresCleared)
        sentences << QStringLiteral("Neues Spiel.") << score(state, captions.scores);
    sentences << ownMoves(happened.laidOut, happened.computerTook, Opening::AsTheOpening);
    if (happened.stickTaken || happened.computerTook > 0)
        sentences << QStringLiteral("Noch %1.").arg(sticks(state.remaining));
    const bool turnChanged = happened.laidOut > 0 || happened.handedOver || happened.computerTook > 0;
    if (state.mode == trelvo::Mode::TwoPlayers && turnChanged)
        sentences << QStringLiteral("%1 ist dran.").arg(onTurnName(state, names));
    if (happened.starterChosen)
        sentences << QStringLiteral("Wer fängt an: %1. Das gilt ab der nächsten Reihe.")
                         .arg(captions.starters[state.starter == trelvo::Starter::User ? 0 : 1]);
    return sentences.join(u' ');
}

QString settingsText(int stickCount, const QString& mode) {
    return QStringLiteral("Streichhölzer: %1. Spielart: %2.").arg(stickCount).arg(mode);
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
