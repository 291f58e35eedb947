#include "input/HeldKeys.h"

namespace {

// `later` follows `earlier` within `span` milliseconds by their time stamps where both have one, and
// arrived within twice that, with room for a loaded event queue.
bool within(const HeldKeys::Event& earlier, const HeldKeys::Event& later, std::uint64_t span) {
    const bool stamped = earlier.stamp != 0 && later.stamp != 0;
    const bool close = !stamped || (later.stamp >= earlier.stamp && later.stamp - earlier.stamp < span);
    return close && later.arrived - earlier.arrived < std::int64_t(2 * span);
}

} // namespace

HeldKeys::Signs HeldKeys::press(const Event& event) {
    Signs signs;
    signs.marked = event.marked;
    signs.stillDown = down_ && pressed_ && within(*pressed_, event, repeatsWithin);
    signs.pairedByStamp = released_ && event.stamp != 0 && event.stamp == released_->stamp;
    if (released_ && event.stamp == 0 && released_->stamp == 0)
        signs.pairedByArrival =
            event.arrived >= released_->arrived && event.arrived - released_->arrived <= pairArrivedWithin;
    down_ = true;
    pressed_ = event;
    return signs;
}

void HeldKeys::release(const Event& event) {
    released_ = event;
    if (!event.marked)
        down_ = false;
}
