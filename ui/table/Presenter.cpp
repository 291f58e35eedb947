/*
 * Sorts each outcome's events into two lists, one worded for the narration line, the other growing
 * until takeAnnouncement empties it. Texts are worded only when asked for, so they carry the names
 * held at that moment, not those held when the event was recorded.
 */
#include "table/Presenter.h"

#include <utility>

void Presenter::record(const trelvo::Outcome& outcome) {
    if (outcome.state.mode == trelvo::Mode::Computer && named_) {
        names_ = {defaultName(trelvo::Player::One), defaultName(trelvo::Player::Two)};
        named_ = false;
    }
    keepForNarration(recent_, outcome.events);
    untold_.insert(untold_.end(), outcome.events.begin(), outcome.events.end());
}

trelvo::Names Presenter::namePlayers(const QString& first, const QString& second) {
    // Read before names_ and named_ change, as scoreCaption depends on both; read later, the
    // comparison would find no difference.
    const std::array<QString, 2> before{scoreCaption(0), scoreCaption(1)};
    names_ = {shownName(first, trelvo::Player::One), shownName(second, trelvo::Player::Two)};
    named_ = true;
    return before == std::array{scoreCaption(0), scoreCaption(1)} ? trelvo::Names::Kept
                                                                  : trelvo::Names::Changed;
}

const QString& Presenter::nameOf(trelvo::Player player) const {
    return names_[player == trelvo::Player::One ? 0 : 1];
}

QString Presenter::scoreCaption(int lineIndex) const {
    return ::scoreCaption(lineIndex, names_, named_);
}

NamedText Presenter::narration(const trelvo::State& state) const {
    return narrationText(recent_, state, names_);
}

QString Presenter::standing(const trelvo::State& state) const {
    return standingText(state, names_, {scoreCaption(0), scoreCaption(1)});
}

QString Presenter::takeAnnouncement(const trelvo::State& state, const std::array<QString, 2>& starters) {
    // The exchange empties untold_ as it hands the events over, so none is announced twice.
    QString text = announcementText(std::exchange(untold_, {}), state, names_,
                                    {{scoreCaption(0), scoreCaption(1)}, starters});
    // An empty text leaves the previous announcement available.
    if (!text.isEmpty())
        lastAnnouncement_ = text;
    return text;
}
