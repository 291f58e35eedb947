#include "Announcer.h"

#include <utility>

namespace {

// What two operations did, one after the other, as one: the row laid out last, every stick the computer
// took, any take, hand-over or clearing of the scores; a press after the end while the game is still
// decided, and the beginning where nothing followed it; the message and state of the later.
trelvo::Outcome joined(const trelvo::Outcome& first, const trelvo::Outcome& then) {
    const trelvo::Happened& a = first.happened;
    const trelvo::Happened& b = then.happened;
    const bool nothingMoved = b.laidOut == 0 && b.computerTook == 0 && !b.stickTaken && !b.handedOver;
    return {then.told,
            then.state,
            {.laidOut = b.laidOut > 0 ? b.laidOut : a.laidOut,
             .computerTook = a.computerTook + b.computerTook,
             .stickTaken = a.stickTaken || b.stickTaken,
             .handedOver = a.handedOver || b.handedOver,
             .scoresCleared = a.scoresCleared || b.scoresCleared,
             .pressedAfterEnd = (a.pressedAfterEnd || b.pressedAfterEnd) && then.state.remaining < 1,
             .begun = b.begun || (a.begun && nothingMoved)}};
}

} // namespace

Announcer::Announcer(QWidget* parent, Wording wording) : Notice(parent), wording_(std::move(wording)) {
    setObjectName(QStringLiteral("announcer"));
}

void Announcer::tell(const trelvo::Outcome& outcome) {
    waiting_ = waiting_ ? joined(*waiting_, outcome) : outcome;
    tellWhenHeard();
}

QString Announcer::takeText() {
    return waiting_ ? wording_(*std::exchange(waiting_, std::nullopt)) : QString();
}
