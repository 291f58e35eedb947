#pragma once

class QWidget;

// The help menu's two texts, each in a modal dialog that Enter and Esc close, shown whole on any screen:
// wrapped to its width, and scrolled where taller.
namespace Hilfe {

// The rules, with the keys of the menu items of `parent`'s window.
void showRules(QWidget* parent);
// The version, what the game is, and buttons for the whole licence and the toolkit's about box.
void showAbout(QWidget* parent);

} // namespace Hilfe
