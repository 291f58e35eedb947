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

// Who took the last stick, as the subject of a sentence with its verb.
QString lastStickTaker(const trelvo::State& state, const std::array<QString, 2>& names) {
    if (state.narration.lastStick == LastStick::ByComputer)
        return QStringLiteral("Der Computer hat");
    if (state.mode == trelvo::Mode::Computer)
        return QStringLiteral("Du hast");
    return onTurnName(state, names) + QStringLiteral(" hat");
}

} // namespace

QString narrationText(const trelvo::State& state, const std::array<QString, 2>& names) {
    const trelvo::Narration& narration = state.narration;
    // The end of a game names who took the last stick; under another line-up of players it fits no more.
    if (narration.lastStick != LastStick::NotTaken && narration.lineUp != state.lineUp)
        return {};
    if (narration.lastStick != LastStick::NotTaken)
        return QStringLiteral(
                   "Spiel vorbei: %1 das letzte Streichholz genommen. „Weiter“ legt eine neue Reihe.")
            .arg(lastStickTaker(state, names));
    QStringList sentences;
    if (narration.laidOut > 0)
        sentences << QStringLiteral("Neue Reihe mit %1 Streichhölzern.").arg(narration.laidOut);
    if (narration.computerTook > 0)
        sentences << (narration.computerTook == 1
                          ? QStringLiteral("Computer nimmt 1 Streichholz.")
                          : QStringLiteral("Computer nimmt %1 Streichhölzer.").arg(narration.computerTook));
    return sentences.join(u' ');
}

namespace {

QString sticks(int count) {
    return count == 1 ? QStringLiteral("1 Streichholz") : QStringLiteral("%1 Streichhölzer").arg(count);
}

} // namespace

QString announcementText(const trelvo::Outcome& outcome, const std::array<QString, 2>& names,
                         const std::array<QString, 2>& scoreCaptions) {
    const trelvo::State& state = outcome.state;
    const trelvo::Happened& happened = outcome.happened;
    if (state.narration.lastStick != LastStick::NotTaken &&
        (happened.stickTaken || happened.computerTook > 0))
        return QStringLiteral("Spiel vorbei: %1 das letzte Streichholz genommen. Stand: %2 %3, %4 %5.")
            .arg(lastStickTaker(state, names), scoreCaptions[0], QString::number(state.firstLineWins),
                 scoreCaptions[1], QString::number(state.secondLineWins));
    QStringList sentences;
    if (happened.laidOut > 0)
        sentences << QStringLiteral("Neue Reihe mit %1 Streichhölzern.").arg(happened.laidOut);
    if (happened.computerTook > 0)
        sentences << (happened.laidOut > 0 ? QStringLiteral("Der Computer fängt an und nimmt %1.")
                                           : QStringLiteral("Computer nimmt %1."))
                         .arg(sticks(happened.computerTook));
    if (happened.stickTaken || happened.computerTook > 0)
        sentences << QStringLiteral("Noch %1.").arg(sticks(state.remaining));
    if (state.mode == trelvo::Mode::TwoPlayers && (happened.laidOut > 0 || happened.handedOver))
        sentences << QStringLiteral("%1 ist dran.").arg(onTurnName(state, names));
    return sentences.join(u' ');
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

QString shownName(const QString& typed, Player player) {
    const QString name = singleLine(typed);
    if (!name.trimmed().isEmpty())
        return name;
    return player == Player::One ? QStringLiteral("Spieler 1") : QStringLiteral("Spieler 2");
}
