/*
 * Weighs each press against the last press and release, so events must be handed in as they
 * arrive.
 */
#include "input/HeldKeys.h"

bool within(const Moment& earlier, const Moment& later, std::uint64_t span) {
    const bool stamped = earlier.stamp != 0 && later.stamp != 0;
    const bool close = !stamped || (later.stamp >= earlier.stamp && later.stamp - earlier.stamp < span);
    const std::int64_t apart = later.arrived - earlier.arrived;
    // With a span of 2000, arrivals 3999 apart pass and 4000 fail.
    return close && apart >= 0 && apart < std::int64_t(2 * span);
}

HeldKeys::Signs HeldKeys::press(const Event& event) {
    Signs signs;
    signs.marked = event.marked;
    signs.stillDown = down_ && pressed_ && within(pressed_->moment(), event.moment(), repeatsWithin);
    // Two missing stamps are both 0 and would match, hence the test for 0.
    signs.pairedByStamp = released_ && event.stamp != 0 && event.stamp == released_->stamp;
    if (released_ && event.stamp == 0 && released_->stamp == 0)
        signs.pairedByArrival =
            event.arrived >= released_->arrived && event.arrived - released_->arrived <= pairArrivedWithin;
    // Recorded only after the signs are read, or the press would be compared with itself.
    down_ = true;
    pressed_ = event;
    return signs;
}

void HeldKeys::release(const Event& event) {
    released_ = event;
    if (!event.marked)
        down_ = false;
}
