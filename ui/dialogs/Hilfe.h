#pragma once

#include "words/Commands.h"

#include <QKeySequence>

#include <functional>

class QWidget;

// The help menu's two texts, each in a modal dialog that Enter and Esc close, drawn at the table's factor
// and shown whole on any screen: wrapped to its width, and scrolled where taller. The dialogs they lead to
// are drawn at the same factor.
namespace Hilfe {

// The rules, naming the keys of the menu's items (`keyOf` a command, as the menu has it: the items own
// them) as the menu shows them.
void showRules(QWidget* parent, const std::function<QKeySequence(Command)>& keyOf, qreal factor);
// The version, what the game is, and buttons for the whole licence and the toolkit's about box.
void showAbout(QWidget* parent, qreal factor);

} // namespace Hilfe
