#pragma once

class QWidget;

// The help menu's two texts, each in a modal dialog that Enter and Esc close.
namespace Hilfe {

void showRules(QWidget* parent);
void showAbout(QWidget* parent);

} // namespace Hilfe
