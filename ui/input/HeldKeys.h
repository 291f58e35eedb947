#pragma once

#include <cstdint>
#include <optional>

// When an input event happened: the window system's time stamp (0 where it gives none), and when it
// arrived by the program's own clock.
struct Moment {
    std::uint64_t stamp = 0;
    std::int64_t arrived = 0;
};

// `later` comes within `span` milliseconds of `earlier` by their time stamps where both have one, and
// arrived within twice that, with room for a loaded event queue. Time stamps are the window system's; an
// event made up elsewhere (by a test tool, say) may bear another clock, so the arrival counts too. Without
// time stamps the arrival alone tells.
bool within(const Moment& earlier, const Moment& later, std::uint64_t span);

// Tells, for the presses of one key, a new press from a repeat of a key still held, from the events alone
// as they reach the program: no toolkit, no clock of its own. A repeat is known by any one of four signs,
// since no window system, and no relay in between, gives one of them reliably:
//
// - the toolkit marks it as a repeat;
// - the key is still down: no release came since the last press, and the last press was recent (or came
//   without a time stamp, so that nothing tells how long ago it was);
// - it carries the very time stamp of the release just before it: X11 sends each repeat as a release and
//   a press of one moment, and the toolkit marks only those pairs it finds together in its queue;
// - it comes without a time stamp, within a few milliseconds of a release that came without one: a screen
//   reader's relay (the toolkit hands each key to it and delivers a copy once it answers) strips the time
//   stamps and the marks, and delivers the X11 pairs one straight after the other. No hand lets go of a
//   key and presses it again that fast.
//
// A key whose release may have been lost is forgotten as down (`forgetDown`); its last release still
// pairs with a repeat that follows it.
class HeldKeys {
public:
    // One key event as it arrived: the window system's time stamp (0 where it gives none), when it arrived
    // by the program's own clock, and the toolkit's mark of a repeat.
    struct Event {
        std::uint64_t stamp = 0;
        std::int64_t arrived = 0;
        bool marked = false;
        Moment moment() const { return {stamp, arrived}; }
    };

    // Longer than the delay before a held key's first repeat, and than the time between two repeats.
    static constexpr std::uint64_t repeatsWithin = 2000; // milliseconds
    // The most between the arrival of the release and that of the press of one repeat, where neither has
    // a time stamp.
    static constexpr std::int64_t pairArrivedWithin = 25;

    // The signs a press showed; a repeat where any of them holds.
    struct Signs {
        bool marked = false;
        bool stillDown = false;
        bool pairedByStamp = false;
        bool pairedByArrival = false;
        bool repeat() const { return marked || stillDown || pairedByStamp || pairedByArrival; }
    };

    // A press of the key: its signs; from now on the key is down.
    Signs press(const Event& event);
    // A release of the key; a marked one leaves it down.
    void release(const Event& event);
    void forgetDown() { down_ = false; }

private:
    bool down_ = false;
    std::optional<Event> pressed_;  // the last press or repeat
    std::optional<Event> released_; // the last release
};
