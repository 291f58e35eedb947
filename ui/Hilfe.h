#pragma once

class QWidget;

// The help menu's two texts, each in a modal dialog that Enter and Esc close.
namespace Hilfe {

void showRules(QWidget* parent);
// The version, what the game is, and buttons for the whole licence and the toolkit's about box.
void showAbout(QWidget* parent);
void showLicence(QWidget* parent);

} // namespace Hilfe
