#pragma once

#include <QIcon>

#include <initializer_list>

class QString;

namespace pictures {

// One of the project's pictures ("trelvo", "computer", ...) as an icon, at the given sizes it was drawn in
// (":/pictures/<name>-<size>.png"). Nothing is read until the icon is first painted.
QIcon icon(const QString& name, std::initializer_list<int> sizes);

} // namespace pictures
