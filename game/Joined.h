#pragma once

#include "Game.h"

namespace trelvo {

// What two operations did, one after the other, told as one, as to a listener who heard neither: the row
// laid out last, every stick the computer took, any take, hand-over or clearing of the scores; a press
// after the end while the game is still decided, the beginning where nothing followed it that moved, and
// a choice of who begins where no row was laid out after it; the message and the state of the later.
Outcome joined(const Outcome& first, const Outcome& then);

} // namespace trelvo
