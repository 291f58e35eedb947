#include "Wording.h"

#include <QStringList>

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

QString narrationText(const trelvo::Narration& narration) {
    QStringList sentences;
    if (narration.laidOut > 0)
        sentences << QStringLiteral("Neue Reihe mit %1 Streichhölzern.").arg(narration.laidOut);
    if (narration.computerTook > 0)
        sentences << (narration.computerTook == 1
                          ? QStringLiteral("Computer nimmt 1 Streichholz.")
                          : QStringLiteral("Computer nimmt %1 Streichhölzer.").arg(narration.computerTook));
    return sentences.join(u' ');
}
