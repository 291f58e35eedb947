/*
 * Keeps the View menu's choices and passes on only real changes of contrast.
 */
#include "table/Choices.h"

#include "look/GameStyle.h"

bool Choices::setHighContrast(bool high) {
    if (high == highContrast_)
        return false;
    highContrast_ = high;
    useContrast(high ? look::Contrast::High : look::Contrast::Designed);
    return true;
}

void Choices::chooseSounds(bool on) {
    sounds_ = on;
    soundsChosen_ = true;
}

bool Choices::soundsForAScreenReader() {
    // Choosing the sounds off counts as a choice too, so a screen reader cannot turn them on
    // again.
    if (soundsChosen_ || sounds_)
        return false;
    sounds_ = true;
    return true;
}

void Choices::play(Sound sound) const {
    if (sounds_)
        output_->play(sound);
}
