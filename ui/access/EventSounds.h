#pragma once

#include "Event.h"
#include "words/News.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

// The short sounds that tell what happened faster than words.
enum class Sound {
    StickTaken,
    TurnClosed, // handed over to the other player
    ComputerMoved,
    RowWon,
    RowLost,
    Cheated,
    RowLaidOut,
    CannotAct, // a key or press that changes nothing: a zoom limit, a turn closed after the end
};

// The event of the freedesktop sound theme that plays `sound`, as the desktop's theme names its sounds.
const char* soundEventId(Sound sound);

// The one sound an operation makes: that of its most telling news (the message, a fresh row, the
// computer's move, a hand-over, a take, a press after the end, in that order), so that its sounds never
// overlap. None where it did nothing worth a sound.
std::optional<Sound> soundOf(const News& news);

// Where sounds go.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    virtual void play(Sound sound) = 0;
};

// The desktop's event sounds, played by libcanberra in the role "event", so that the desktop's volume for
// event sounds and its switch that turns them off govern them. The library and its context are loaded at
// the first sound, not before: a player who never hears one pays nothing for them at start. Without the
// library, a sound server or the theme's sound, it plays nothing and says so once on the standard error
// output.
std::unique_ptr<SoundOutput> desktopSounds();

// Asks the desktop's accessibility bus, without waiting, whether a screen reader runs, and calls `answer`
// with true in the context of `receiver` if one does; never where it cannot tell.
void askWhetherAScreenReaderRuns(QObject* receiver, std::function<void()> answer);
