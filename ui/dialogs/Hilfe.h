#pragma once

#include <QKeySequence>

class QWidget;

// The help menu's two texts, each in a modal dialog that Enter and Esc close, drawn at the table's factor
// and shown whole on any screen: wrapped to its width, and scrolled where taller. The dialogs they lead to
// are drawn at the same factor.
namespace Hilfe {

// The keys of the menu items the rules name, as the menu has them: the items own them.
struct MenuKeys {
    QKeySequence newGame, quit, rules, larger, smaller, original, standing, again, row;
};

// The rules, naming the menu's `keys` as the menu shows them.
void showRules(QWidget* parent, const MenuKeys& keys, qreal factor);
// The version, what the game is, and buttons for the whole licence and the toolkit's about box.
void showAbout(QWidget* parent, qreal factor);

} // namespace Hilfe
