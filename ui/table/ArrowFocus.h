#pragma once

#include "words/Wording.h"

#include <QRect>
#include <Qt>

#include <optional>
#include <vector>

// Where an arrow key takes the focus on a surface of controls, as the eye sees them: Left and Right to the
// nearest control beside the focused one (one that shares some of its height), Up and Down to the nearest
// above or below it, the nearer across counting twice. Nothing at the edge.

// The arrow a key is, pressed alone (on the keypad or not), if it is one.
std::optional<Direction> arrowOf(int key, Qt::KeyboardModifiers modifiers);

// Of the controls drawn at `places`, the index of the one the arrow takes the focus to from `from`, or
// none where nothing lies that way.
std::optional<std::size_t> arrowTarget(const std::vector<QRect>& places, std::size_t from, Direction arrow);
