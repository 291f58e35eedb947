#pragma once

#include "words/Wording.h"

#include <QString>

class QFontMetrics;
class QLabel;
class QWidget;

// Texts fitted to the room they are shown in, in the font of the control that shows them. Where a text is
// cut short, it is given whole as the control's tooltip and to a screen reader.

// As much of `name` as `room` holds in `metrics`, cut short with "…" where it does not fit; a name cut
// short keeps its first letters however small the room, since a "…" alone names nobody.
QString elidedName(const QFontMetrics& metrics, const QString& name, int room);

// As elidedName, but never shown as `other`, the other player's name, would be in the same room: where
// both would be cut alike, the name is cut in its middle, keeping its start and end, or keeps its end, or
// is shown from where the two differ.
QString elidedApart(const QFontMetrics& metrics, const QString& name, const QString& other, int room);

// Shows as much of `name` as `room` holds in `control`'s font, cut short with "…" where it does not fit
// (never as `other` would be, as elidedApart), and then gives it whole, with `suffix`, as the tooltip. A
// screen reader gets it whole in any case. Returns the text to show, `suffix` after it.
QString fitName(QWidget* control, const QString& name, int room, const QString& suffix = {},
                const QString& other = {});

// Shows `text` in `label`, word-wrapped in the label's height. Where it is longer, the name in it is cut
// short with "…", so that the sentence around it stays whole; the whole text is then the tooltip, and
// what a screen reader reads.
void showFitted(QLabel* label, const NamedText& text);
