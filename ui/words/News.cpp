/*
 * Boils a list of game events and the state they end in down to one News value. newsOf is the
 * entry: it finds the last row laid out first, because addComputersMoves needs that position, and
 * the helpers each fill their own fields. Positions are iterators into the same Events, and its
 * end() stands for "no such event". keepForNarration trims the list between calls.
 */
#include "words/News.h"

#include <algorithm>
#include <iterator>

using namespace trelvo;

namespace {

using Iterator = Events::const_iterator;

template <class E> bool is(const Event& e) {
    return std::holds_alternative<E>(e);
}

// Where in `events` the last event that `matches` stands; `events.end()` where there is none.
template <class Match> Iterator lastWhere(const Events& events, Match matches) {
    // The search runs backwards, and base() of a reverse iterator points one past the element it
    // stands for, so prev steps back onto the match: found at index 1, base() is at index 2.
    const auto found = std::ranges::find_if(events.rbegin(), events.rend(), matches);
    return found == events.rend() ? events.end() : std::prev(found.base());
}

template <class E> Iterator lastOf(const Events& events) {
    return lastWhere(events, is<E>);
}

template <class E> bool has(Iterator from, Iterator to) {
    return std::any_of(from, to, is<E>);
}

bool endsAGame(const Event& e) {
    const auto* told = std::get_if<Told>(&e);
    return told && endsTheGame(told->message);
}

void addEnd(News& news, const Events& events) {
    const auto end = lastWhere(events, endsAGame);
    if (end == events.end())
        return;
    news.end = std::get<Told>(*end).message;
    news.pressedAfterLastEnd = has<PressedAfterEnd>(end, events.end());
    news.lineUpAfterLastEnd = has<NewLineUp>(end, events.end());
}

void addComputersMoves(News& news, const Events& events, Iterator row) {
    for (const Event& e : events)
        if (const auto* took = std::get_if<ComputerTook>(&e)) {
            // The total runs over the whole list, while lastComputerTake below holds one take:
            // takes of 3 and 2 give 5 and 2.
            news.computerMoved = true;
            news.computerTook += took->sticks;
        }
    const auto move = lastOf<ComputerTook>(events);
    if (move == events.end())
        return;
    news.lastComputerTake = std::get<ComputerTook>(*move).sticks;
    // Both ranges stop short of `move`, so the take itself does not count against being the first.
    // A row, then a take by the computer, is an opening; with a StickTaken between them it is not.
    news.computerOpenedTheRow =
        row != events.end() && row < move && !has<StickTaken>(row, move) && !has<ComputerTook>(row, move);
}

// The players' own moves since the row was laid out or the computer moved: a hand-over with nothing
// taken before it (the players just named) is no move.
void addPlayersMoves(News& news, const Events& events) {
    const auto moved =
        lastWhere(events, [](const Event& e) { return is<RowLaidOut>(e) || is<ComputerTook>(e); });
    const auto since = moved == events.end() ? events.begin() : moved;
    news.playersTook = has<StickTaken>(since, events.end());
    const auto last =
        lastWhere(events, [](const Event& e) { return is<StickTaken>(e) || is<HandedOver>(e); });
    // A take or hand-over older than the last row or computer's move is stale and leaves
    // TurnMove::None.
    if (last == events.end() || (moved != events.end() && last < moved))
        return;
    // HandedOver is set even where nothing was taken, so a reader has to check playersTook as
    // well, as twoPlayerTurn does.
    news.lastTurnMove = is<HandedOver>(*last) ? News::TurnMove::HandedOver : News::TurnMove::Taken;
}

// Since `from`, where there is one, no row was laid out.
bool stillForTheNextRow(const Events& events, Iterator from) {
    return from != events.end() && !has<RowLaidOut>(from, events.end());
}

} // namespace

News newsOf(const Events& events, const State& state) {
    News news;
    // Taken from the state, not the events: a game may have ended in them and a new row followed.
    news.decided = state.isDecided();
    if (const auto told = std::ranges::find_if(events, is<Told>); told != events.end())
        news.told = std::get<Told>(*told).message;
    addEnd(news, events);
    news.pressedAfterEnd = has<PressedAfterEnd>(events.begin(), events.end());
    const auto row = lastOf<RowLaidOut>(events);
    if (row != events.end())
        news.laidOut = std::get<RowLaidOut>(*row).sticks;
    addComputersMoves(news, events, row);
    news.stickTaken = has<StickTaken>(events.begin(), events.end());
    news.handedOver = has<HandedOver>(events.begin(), events.end());
    addPlayersMoves(news, events);
    if (const auto begun = lastOf<Begun>(events); begun != events.end())
        news.begunAlone = !has<RowLaidOut>(begun, events.end()) && !has<ComputerTook>(begun, events.end()) &&
                          !has<StickTaken>(begun, events.end()) && !has<HandedOver>(begun, events.end());
    news.newLineUp = has<NewLineUp>(events.begin(), events.end());
    if (const auto cleared = lastOf<ScoresCleared>(events); cleared != events.end())
        news.cleared = std::get<ScoresCleared>(*cleared);
    // A count set before the last row is spent: StickCountSet, then RowLaidOut, leaves nextRow
    // empty.
    if (const auto set = lastOf<StickCountSet>(events); stillForTheNextRow(events, set))
        news.nextRow = std::get<StickCountSet>(*set).sticks;
    news.starterChosen = stillForTheNextRow(events, lastOf<StarterChosen>(events));
    return news;
}

void keepForNarration(Events& recent, const Events& added) {
    recent.insert(recent.end(), added.begin(), added.end());
    // Searched only after the insert, which may invalidate iterators. The row itself stays as the
    // first event; with no row laid out, nothing is dropped.
    if (const auto row = lastOf<RowLaidOut>(recent); row != recent.end())
        recent.erase(recent.begin(), row);
}
