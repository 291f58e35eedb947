#pragma once

#include "Event.h"
#include "table/TableView.h"
#include "words/Wording.h"

#include <QString>

#include <array>
#include <string>

// What the main window shows of a game beyond the rules' state, kept between the rules and the widgets so
// that the widgets only show: the players' names in words, what the game has done lately (for the
// narration line), what it has done that the screen reader has not been told yet, and the last news told;
// from them the one view a redraw draws, the announcements and the answers to the asking keys. The line-up,
// names and all, is the rules' (`State::players`).
class NewsLog {
public:
    // Takes in what an operation did, for the narration line and for the next announcement.
    void record(const trelvo::Outcome& outcome);

    // The names dialog's texts as the names are shown, for the rules to take: each on one line, and a
    // name left empty the place's own ("Spieler 1", "Spieler 2").
    static trelvo::PlayerNames namePlayers(const QString& first, const QString& second);
    // The names on the hand-over buttons in `state`; "Spieler 1" and "Spieler 2" where none were given
    // since two players began.
    static std::array<QString, 2> names(const trelvo::State& state);
    // What score line 0 (the computer's or player 1's) or 1 (the user's or player 2's) is headed with:
    // "Computer" and "Anwender" until the players are named.
    static QString scoreCaption(const trelvo::State& state, int lineIndex);

    // What the table shows in `state`, with the cheat word's letters typed so far.
    TableView view(const trelvo::State& state, const std::string& cheatLetters) const;
    // What the screen reader is to be told of everything recorded since it was last told, worded now, in
    // `state`, with the starters' captions as the menu shows them; and forgotten. Empty: nothing to tell.
    QString takeAnnouncement(const trelvo::State& state, const std::array<QString, 2>& starters,
                             Voice voice = Voice::Full);
    // What the player asks with the asking keys.
    enum class Question {
        Standing, // where the game stands
        LastNews, // the last announcement of the game's own news, word for word; never an earlier answer
        RowMoves, // the moves of the row on the table
    };
    // The answer to `question` in `state`, after the news not told yet (which a telling still waiting
    // would otherwise take along unsaid), worded as takeAnnouncement words it; the news told so is the
    // last news.
    QString answer(Question question, const trelvo::State& state, const std::array<QString, 2>& starters,
                   Voice voice = Voice::Full);
    // What the screen reader has yet to be told, forgotten unworded.
    void forgetUntold() { untold_.clear(); }

private:
    trelvo::Events recent_; // what the narration line still tells of
    trelvo::Events untold_; // what the screen reader has yet to be told
    QString lastAnnouncement_;
};
