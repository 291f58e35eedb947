#include "Game.h"

#include <algorithm>

namespace trelvo {

namespace {

int clampRow(int setting) {
    return std::clamp(setting, minRow, maxRow);
}

// Counts of the form 4j + 1: leaving one of them to the opponent is the winning line.
bool isTarget(std::int32_t count) {
    return count == 17 || count == 13 || count == 9 || count == 5;
}

// Sticks whose button vanishes before the end check; the others still stand while "Verloren" is shown.
bool hidesBeforeCheck(int stick) {
    return stick == 12 || stick >= 15;
}

} // namespace

std::string_view messageText(Message message) {
    switch (message) {
    case Message::Verloren:
        return "Verloren";
    case Message::Gewonnen:
        return "Gewonnen";
    case Message::Geschummelt:
        return "Geschummelt";
    }
    return {};
}

std::string narrationText(const Narration& narration) {
    std::string text;
    if (narration.laidOut > 0)
        text = "Neue Reihe mit " + std::to_string(narration.laidOut) + " Streichhölzern.";
    if (narration.computerTook > 0) {
        if (!text.empty())
            text += ' ';
        text += "Computer nimmt " + std::to_string(narration.computerTook) +
                (narration.computerTook == 1 ? " Streichholz." : " Streichhölzer.");
    }
    return text;
}

State State::initial() {
    State s;
    std::fill_n(s.standing.begin(), minRow, true);
    return s;
}

Game::Game(MessageSink& sink, const State& start) : sink_(sink), state_(start) {}

bool Game::stands(int stick) const {
    return stick >= 1 && stick <= stickCount && state_.standing[static_cast<std::size_t>(stick - 1)];
}

int Game::standingCount() const {
    return static_cast<int>(std::ranges::count(state_.standing, true));
}

void Game::layOut(int count) {
    state_.remaining = count;
    state_.turnStart = count;
    for (int k = 1; k <= stickCount; ++k)
        state_.standing[static_cast<std::size_t>(k - 1)] = k <= count;
    state_.rowUntouched = true;
    state_.narration = {count, 0};
}

void Game::freshRow(int setting, Starter starter) {
    layOut(clampRow(setting));
    if (starter == Starter::Computer)
        ComputerZug();
}

void Game::newSeries(int setting, Starter starter) {
    layOut(clampRow(setting));
    state_.userWins = 0;
    state_.computerWins = 0;
    if (starter == Starter::Computer)
        ComputerZug();
}

bool Game::applyStickCount(int shown, int setting, Starter starter) {
    if (clampRow(setting) == clampRow(shown) || !state_.rowUntouched || clampRow(setting) == state_.remaining)
        return false;
    freshRow(setting, starter);
    return true;
}

void Game::takeStick(int stick) {
    if (!stands(stick))
        return;
    const bool hideFirst = hidesBeforeCheck(stick);
    if (hideFirst)
        hide(stick);
    --state_.remaining;
    state_.rowUntouched = false;
    if (state_.remaining < 1) {
        sink_.tell(Message::Verloren);
        scoreLastStickTaken();
    }
    if (!hideFirst)
        hide(stick);
}

void Game::scoreLastStickTaken() {
    // Whoever took the last stick has lost; the point goes to the other side's line.
    if (state_.mode == Mode::TwoPlayers && state_.onTurn == Player::One)
        ++state_.userWins; // player 2's line
    else
        ++state_.computerWins; // the computer's line, player 1's in two-player mode
}

bool Game::turnIsLegal() const {
    return state_.remaining >= state_.turnStart - 3 && state_.remaining != state_.turnStart;
}

void Game::penaltyReset() {
    sink_.tell(Message::Geschummelt);
    layOut(penaltyRow);
}

bool Game::checkTurn() {
    if (turnIsLegal())
        return true;
    penaltyReset();
    return false;
}

void Game::handOver(Player next) {
    if (isDecided() || !checkTurn())
        return;
    state_.turnStart = state_.remaining;
    state_.onTurn = next;
}

void Game::closeTurn() {
    if (isDecided() || !checkTurn())
        return;
    ComputerZug();
}

void Game::cheatKey(char32_t character) {
    if (cheat_.type(character) && !isDecided())
        ComputerZug();
}

void Game::ComputerZug() {
    constexpr unsigned none = 100; // no move can be 100
    unsigned move = none;
    for (unsigned i = 1; i <= 3; ++i)
        if (isTarget(state_.remaining - static_cast<std::int32_t>(i)))
            move = i;
    if (move == none)
        for (unsigned i = 1; i <= 3; ++i)
            if (state_.remaining - static_cast<std::int32_t>(i) == 1)
                move = i;
    if (move == none)
        move = 1 + random_.below(2);

    const auto take = static_cast<std::int32_t>(move);
    if (state_.remaining - take < 1) {
        sink_.tell(Message::Gewonnen);
        ++state_.userWins;
    }
    state_.remaining -= take;
    unsigned hidden = 0;
    for (int k = 1; k <= stickCount && hidden < move; ++k) {
        if (stands(k)) {
            hide(k);
            ++hidden;
        }
    }
    state_.turnStart = state_.remaining;
    // Tells the sticks that vanished, which is fewer than the move when the row runs out.
    state_.narration = {state_.rowUntouched ? state_.narration.laidOut : 0, static_cast<int>(hidden)};
    state_.rowUntouched = false;
}

} // namespace trelvo
