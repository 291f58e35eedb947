#pragma once

#include "words/Commands.h"

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <map>
#include <vector>

class QAction;
class QMenuBar;

// The main window's menu as the player meets it: its menus and items in order, with their object names,
// captions, keys and pictures, built from one table by one loop. What an item does is the window's: it
// binds each command to a handler. The check marks only show the window's own values: the window sets
// them, and nothing reads them back.
class GameMenu : public QObject {
    Q_OBJECT

public:
    // What the window binds to the commands.
    struct Bindings {
        // Chosen: every item but those checked on and off.
        std::map<Command, std::function<void()>> chosen;
        // Checked or unchecked by the player, with the mark's new state.
        std::map<Command, std::function<void(bool)>> switched;
        // Asked as the item's menu opens, where it cannot always act: whether it is offered.
        std::map<Command, std::function<bool()>> offered;
    };

    // Builds the menu into `bar`, owned by it.
    GameMenu(QMenuBar* bar, Bindings bindings);

    // Shows the item's check mark as `checked`, without running its handler.
    void showChecked(Command command, bool checked);
    // Gives the items their pictures; none is seen before a menu opens.
    void addPictures();
    // The items of the commands that ask: the rules, the standing, the last news and the row's moves.
    std::vector<QAction*> askingItems() const;

    // A command's caption as an announcement quotes it: without the mark of the letter that picks it.
    static QString captionOf(Command command);
    // The "Wer fängt an" items' captions, the user's and the computer's, as the announcements quote them.
    static std::array<QString, 2> starterCaptions();
    // A command's first key, as the rules text names it; none where it has no key.
    static QKeySequence keyOf(Command command);

private:
    struct Entry;
    static const std::vector<Entry>& entries();
    static const Entry& entryOf(Command command);
    void addItem(class QMenu* menu, const Entry& entry, class QActionGroup*& oneOf);

    Bindings bindings_;
    std::map<Command, QAction*> items_;
};
