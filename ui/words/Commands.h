#pragma once

#include <array>

// What each item of the main window's menu does, named once: the menu's table gives each its item, the
// window binds each to its handler, and the rules text names the keys of some.
enum class Command {
    NewGame,
    FreshRow,
    CloseTurn,
    Quit,
    UserBegins,
    ComputerBegins,
    Settings,
    Larger,
    Smaller,
    DesignedSize,
    HighContrast,
    Sounds,
    BriefVoice,
    Rules,
    Standing,
    LastNews,
    RowMoves,
    About,
};

// The commands whose keys the rules text names, in the order it names them.
inline constexpr std::array ruleCommands{Command::NewGame,  Command::Quit,     Command::Rules,
                                         Command::Larger,   Command::Smaller,  Command::DesignedSize,
                                         Command::Standing, Command::LastNews, Command::RowMoves};
