/*
 * Merges two operations' results field by field; the order of the arguments matters, as a message
 * in the first is dropped even when the second has none.
 */
#include "Joined.h"

namespace trelvo {

Outcome joined(const Outcome& first, const Outcome& then) {
    const Happened& a = first.happened;
    const Happened& b = then.happened;
    // Decides whether an earlier beginning is still told: cleared scores, a choice of starter or a
    // press after the end do not count as movement.
    const bool nothingMoved = b.laidOut == 0 && b.computerTook == 0 && !b.stickTaken && !b.handedOver;
    return {then.told,
            then.state,
            {.laidOut = b.laidOut > 0 ? b.laidOut : a.laidOut,
             .computerTook = a.computerTook + b.computerTook,
             .stickTaken = a.stickTaken || b.stickTaken,
             .handedOver = a.handedOver || b.handedOver,
             .scoresCleared = a.scoresCleared || b.scoresCleared,
             .pressedAfterEnd = (a.pressedAfterEnd || b.pressedAfterEnd) && then.state.remaining < 1,
             .begun = b.begun || (a.begun && nothingMoved),
             .starterChosen = b.starterChosen || (a.starterChosen && b.laidOut == 0)}};
}

} // namespace trelvo
