/*
 * Collects the events of play and turns them, with the current state, into the texts the window
 * shows and speaks. record feeds two lists: recent_ supplies the narration in view, while untold_
 * is emptied by each announcement. answer takes the pending announcement before it replies, so
 * news still untold comes ahead of the standing or the row.
 */
#include "table/NewsLog.h"

#include <utility>

void NewsLog::record(const trelvo::Outcome& outcome) {
    keepForNarration(recent_, outcome.events);
    untold_.insert(untold_.end(), outcome.events.begin(), outcome.events.end());
}

trelvo::PlayerNames NewsLog::namePlayers(const QString& first, const QString& second) {
    return {shownName(first, trelvo::Player::One).toStdU16String(),
            shownName(second, trelvo::Player::Two).toStdU16String()};
}

namespace {

bool named(const trelvo::State& state) {
    // The first name alone decides for both players: while it is empty, names gives both defaults.
    return !state.players[0].empty();
}

} // namespace

std::array<QString, 2> NewsLog::names(const trelvo::State& state) {
    if (!named(state))
        return {defaultName(trelvo::Player::One), defaultName(trelvo::Player::Two)};
    return {QString::fromStdU16String(state.players[0]), QString::fromStdU16String(state.players[1])};
}

QString NewsLog::scoreCaption(const trelvo::State& state, int lineIndex) {
    // Without the leading ::, the name would find this member, which takes other arguments.
    return ::scoreCaption(lineIndex, names(state), named(state));
}

TableView NewsLog::view(const trelvo::State& state, const std::string& cheatLetters) const {
    TableView view;
    view.standing = state.standing;
    view.againstComputer = state.mode == trelvo::Mode::Computer;
    view.names = names(state);
    view.onTurn = state.onTurn == trelvo::Player::One ? 0 : 1;
    view.scoreCaptions = {::scoreCaption(0, view.names, named(state)),
                          ::scoreCaption(1, view.names, named(state))};
    view.wins = {state.computerOrPlayerOneWins, state.userOrPlayerTwoWins};
    view.cheatLetters = QString::fromStdString(cheatLetters);
    view.narration = narrationText(newsOf(recent_, state), state, view.names);
    return view;
}

QString NewsLog::answer(Question question, const trelvo::State& state, const std::array<QString, 2>& starters,
                        Voice voice) {
    // Taken before the question is looked at: for LastNews any untold events have then already
    // become lastAnnouncement_, and are returned once rather than twice.
    const QString untold = takeAnnouncement(state, starters, voice);
    if (question == Question::LastNews)
        return lastAnnouncement_;
    const QString asked =
        question == Question::Standing
            ? standingText(state, names(state), {scoreCaption(state, 0), scoreCaption(state, 1)}, voice)
            : rowText(state, names(state), voice);
    return untold.isEmpty() ? asked : untold + u' ' + asked;
}

QString NewsLog::takeAnnouncement(const trelvo::State& state, const std::array<QString, 2>& starters,
                                  Voice voice) {
    // The exchange empties untold_ even when no text results, so no event is announced a second
    // time.
    QString text = announcementText(newsOf(std::exchange(untold_, {}), state), state, names(state),
                                    {{scoreCaption(state, 0), scoreCaption(state, 1)}, starters}, voice);
    // An empty text leaves the previous announcement in place, for LastNews to repeat.
    if (!text.isEmpty())
        lastAnnouncement_ = text;
    return text;
}
