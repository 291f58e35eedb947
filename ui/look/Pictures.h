#pragma once

#include <QIcon>

#include <limits>

class QString;

namespace pictures {

// One of the project's pictures ("trelvo", "computer", ...) as an icon, at every size it was drawn in up
// to `largest` (":/pictures/<name>-<size>.png", as resources/render.sh makes them). Nothing is read until
// the icon is first painted. A picture the program lacks is said on standard error, and its icon is null.
QIcon icon(const QString& name, int largest = std::numeric_limits<int>::max());

} // namespace pictures
