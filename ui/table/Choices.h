#pragma once

#include "access/EventSounds.h"
#include "words/Wording.h"

#include <memory>

// The player's choices of the View menu, one value the main window owns and reads, with what each does
// beyond the main window: high contrast in every window, the event sounds, the voice. The menu's check
// marks only show it. None is kept between runs: each starts as the members below stand.
class Choices {
public:
    bool highContrast() const { return highContrast_; }
    // Every window follows at once; returns whether it changed.
    bool setHighContrast(bool high);

    bool sounds() const { return sounds_; }
    // Chosen by the player, the sounds stay as chosen, whatever the desktop says later of a screen reader.
    void chooseSounds(bool on);
    // A screen reader runs: the sounds go on unless the player chose; returns whether they did.
    bool soundsForAScreenReader();
    // Plays `sound` where the sounds are on.
    void play(Sound sound) const;
    // Where the sounds go: the desktop's event sounds unless told otherwise (a test's recorder).
    void setSoundOutput(std::unique_ptr<SoundOutput> output) { output_ = std::move(output); }

    Voice voice() const { return voice_; }
    void setVoice(Voice voice) { voice_ = voice; }

private:
    bool highContrast_ = false;
    bool sounds_ = false;
    bool soundsChosen_ = false; // by the player: the desktop no longer decides
    Voice voice_ = Voice::Full;
    std::unique_ptr<SoundOutput> output_ = desktopSounds();
};
