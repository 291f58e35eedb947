/*
 * Turns an arrow key into a direction and picks the control it leads to by comparing the centres
 * of the controls' rectangles. arrowTarget measures every other rectangle with distance, which
 * rejects those not lying the arrow's way, and keeps the lowest score.
 */
#include "table/ArrowFocus.h"

#include <cstdlib>

std::optional<Direction> arrowOf(int key, Qt::KeyboardModifiers modifiers) {
    // The keypad flag is masked out first; a modifier left over, as in Ctrl+Left, makes the key no
    // arrow.
    if ((modifiers & ~Qt::KeypadModifier) != Qt::NoModifier)
        return std::nullopt;
    switch (key) {
    case Qt::Key_Left:
        return Direction::Left;
    case Qt::Key_Right:
        return Direction::Right;
    case Qt::Key_Up:
        return Direction::Up;
    case Qt::Key_Down:
        return Direction::Down;
    default:
        return std::nullopt;
    }
}

namespace {

// How far `to` lies from `from` the arrow's way, and across it; none where it does not lie that way.
struct Distance {
    int along;
    int across;
};

std::optional<Distance> distance(const QRect& from, const QRect& to, Direction arrow) {
    const QPoint a = from.center();
    const QPoint b = to.center();
    const int dx = b.x() - a.x();
    const int dy = b.y() - a.y();
    switch (arrow) {
    case Direction::Left:
    case Direction::Right: {
        // QRect's bottom is its last row inside: a control with top 0 and height 20 ends at 19, so
        // one starting at 20 is not beside it.
        const bool beside = to.top() <= from.bottom() && to.bottom() >= from.top();
        const int along = arrow == Direction::Right ? dx : -dx;
        if (!beside || along <= 0)
            return std::nullopt;
        return Distance{along, std::abs(dy)};
    }
    case Direction::Up:
    case Direction::Down: {
        const int along = arrow == Direction::Down ? dy : -dy;
        if (along <= 0)
            return std::nullopt;
        return Distance{along, std::abs(dx)};
    }
    }
    return std::nullopt;
}

} // namespace

std::optional<std::size_t> arrowTarget(const std::vector<QRect>& places, std::size_t from, Direction arrow) {
    std::optional<std::size_t> best;
    int bestScore = 0;
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (i == from)
            continue;
        const std::optional<Distance> d = distance(places[from], places[i], arrow);
        if (!d)
            continue;
        // With Down, a control 40 below and 30 across scores 100 and loses to one 90 straight
        // below.
        const int score = d->along + 2 * d->across;
        // On equal scores the lower index stays.
        if (!best || score < bestScore) {
            best = i;
            bestScore = score;
        }
    }
    return best;
}
