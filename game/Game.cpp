#include "Game.h"

#include "Computer.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace trelvo {

namespace {

int clampRow(int setting) {
    return std::clamp(setting, minRow, maxRow);
}

// Sticks whose button vanishes before the end check; the others still stand while the loss is told. As
// designed: which stick is still seen under "Verloren" depends on its number, not on a rule of play.
bool hidesBeforeCheck(int stick) {
    return stick == 12 || stick >= 15;
}

} // namespace

State State::initial() {
    State s;
    std::fill_n(s.standing.begin(), minRow, true);
    return s;
}

bool State::stands(int stick) const {
    return stick >= 1 && stick <= stickCount && standing[static_cast<std::size_t>(stick - 1)];
}

int State::standingCount() const {
    return static_cast<int>(std::ranges::count(standing, true));
}

int State::takenThisTurn() const {
    return turnStart - remaining;
}

Mover State::mover() const {
    if (mode == Mode::Computer)
        return Mover::User;
    return onTurn == Player::One ? Mover::PlayerOne : Mover::PlayerTwo;
}

std::vector<Move> State::rowMoves() const {
    std::vector<Move> all = moves;
    if (const int taken = std::max(0, takenThisTurn()); taken > 0)
        all.push_back({mover(), taken});
    return all;
}

std::optional<Told> Outcome::told() const {
    for (const Event& event : events)
        if (const auto* told = std::get_if<Told>(&event))
            return *told;
    return std::nullopt;
}

// No rule tells two things in one operation: a decided game stands still, and a penalty moves nothing.
void Game::report(Message message) {
    assert(std::ranges::none_of(events_, [](const Event& e) { return std::holds_alternative<Told>(e); }) &&
           "one operation, one message at most");
    events_.emplace_back(Told{message, state_});
}

Outcome Game::outcome() {
    return {std::exchange(events_, {}), state_};
}

void Game::layOut(int count) {
    state_.remaining = count;
    state_.turnStart = count;
    for (int k = 1; k <= stickCount; ++k)
        state_.standing[static_cast<std::size_t>(k - 1)] = k <= count;
    state_.rowStart = count;
    state_.moves.clear();
    events_.emplace_back(RowLaidOut{count});
}

void Game::clearScores(ScoresCleared cleared) {
    state_.computerOrPlayerOneWins = 0;
    state_.userOrPlayerTwoWins = 0;
    events_.emplace_back(cleared);
}

void Game::startLineUp(bool another) {
    events_.emplace_back(NewLineUp{});
    if (another && (state_.computerOrPlayerOneWins != 0 || state_.userOrPlayerTwoWins != 0))
        clearScores({.forNewLineUp = true});
}

void Game::openRow(bool clearsScores) {
    layOut(clampRow(state_.stickSetting));
    if (clearsScores)
        clearScores({});
    if (state_.starter == Starter::Computer)
        computerMove();
}

Outcome Game::begin() {
    events_.emplace_back(Begun{});
    return outcome();
}

Outcome Game::freshRow() {
    openRow(false);
    return outcome();
}

Outcome Game::newSeries() {
    openRow(true);
    return outcome();
}

Outcome Game::confirmSettings(int stickSetting, Mode mode) {
    setMode(mode);
    const int shown = clampRow(std::exchange(state_.stickSetting, stickSetting));
    const int count = clampRow(stickSetting);
    if (count != shown && state_.rowUntouched() && count != state_.remaining)
        openRow(false);
    else if (count != shown)
        events_.emplace_back(StickCountSet{count});
    return outcome();
}

Outcome Game::setStarter(Starter starter) {
    state_.starter = starter;
    events_.emplace_back(StarterChosen{starter});
    return outcome();
}

Outcome Game::takeStick(int stick) {
    if (!stands(stick))
        return outcome();
    const bool hideFirst = hidesBeforeCheck(stick);
    if (hideFirst)
        hide(stick);
    --state_.remaining;
    events_.emplace_back(StickTaken{stick});
    if (state_.isDecided()) {
        report(Message::Lost);
        scoreLastStickTaken();
    }
    if (!hideFirst)
        hide(stick);
    return outcome();
}

void Game::scoreLastStickTaken() {
    // Whoever took the last stick has lost; the point goes to the other side's line.
    if (state_.mode == Mode::TwoPlayers && state_.onTurn == Player::One)
        ++state_.userOrPlayerTwoWins;
    else
        ++state_.computerOrPlayerOneWins;
}

// A score counts the games of the sides it stands under: won against the computer, it is no person's in a
// game of two, nor theirs another pair's. Another line-up starts its series at 0 to 0, with player 1.
void Game::setMode(Mode mode) {
    if (mode == state_.mode)
        return;
    state_.mode = mode;
    state_.onTurn = Player::One;
    state_.players = {};
    startLineUp(true);
}

// Player 1's turn begins here: the turn under way before the players were named ends with what it took.
Outcome Game::confirmPlayers(PlayerNames names) {
    endTurn();
    state_.onTurn = Player::One;
    const bool another = names != state_.players;
    state_.players = std::move(names);
    startLineUp(another);
    events_.emplace_back(HandedOver{});
    return outcome();
}

bool Game::turnIsLegal() const {
    return state_.remaining >= state_.turnStart - maxTake && state_.remaining != state_.turnStart;
}

void Game::penalty() {
    report(Message::Cheated);
    layOut(penaltyRow);
}

bool Game::checkTurn() {
    if (turnIsLegal())
        return true;
    penalty();
    return false;
}

Outcome Game::handOver(Player next) {
    if (isDecided()) {
        events_.emplace_back(PressedAfterEnd{});
    } else if (checkTurn()) {
        endTurn();
        state_.onTurn = next;
        events_.emplace_back(HandedOver{});
    }
    return outcome();
}

Outcome Game::closeTurn() {
    if (isDecided())
        events_.emplace_back(PressedAfterEnd{});
    else if (checkTurn())
        computerMove();
    return outcome();
}

Outcome Game::cheatKey(char32_t character) {
    if (!cheat_.type(character))
        return outcome();
    if (isDecided())
        events_.emplace_back(PressedAfterEnd{});
    else
        computerMove();
    return outcome();
}

Outcome Game::ComputerZug() {
    computerMove();
    return outcome();
}

void Game::endTurn() {
    if (const int taken = state_.takenThisTurn(); taken > 0)
        state_.moves.push_back({state_.mover(), taken});
    state_.turnStart = state_.remaining;
}

void Game::computerMove() {
    endTurn();
    const unsigned move = computerChoice(state_.remaining, random_);
    const auto take = static_cast<std::int32_t>(move);
    const bool takesLastStick = state_.remaining - take < 1;
    if (takesLastStick) {
        report(Message::Won);
        ++state_.userOrPlayerTwoWins;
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
    state_.moves.push_back({Mover::Computer, static_cast<int>(hidden)});
    events_.emplace_back(ComputerTook{static_cast<int>(hidden)});
}

} // namespace trelvo
