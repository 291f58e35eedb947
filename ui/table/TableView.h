#pragma once

#include "State.h"
#include "words/Wording.h"

#include <QString>

#include <array>
#include <cstddef>

// What the table shows of one state, worked out once for a redraw; the surface draws it as it stands.
struct TableView {
    std::array<bool, trelvo::stickCount> standing{}; // standing[k - 1] for stick k
    bool againstComputer = true;                     // the Computer button shown, else the hand-over buttons
    std::array<QString, 2> names;                    // as the hand-over buttons show them, player 1's first
    std::size_t onTurn = 0;                          // whose name of `names` the top line shows
    std::array<QString, 2> scoreCaptions;            // the score lines' captions, without their colons
    std::array<int, 2> wins{};                       // the score lines' counts
    QString cheatLetters;                            // the cheat word typed so far, in its hidden label
    NamedText narration;                             // the line of news
};
