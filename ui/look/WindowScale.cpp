#include "look/WindowScale.h"

#include "look/Placement.h"
#include "look/SurfaceScale.h"

#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScopedValueRollback>

#include <algorithm>
#include <cmath>

namespace {

// A factor within this of a step counts as the step: the window's size, and so the table's factor taken
// from it, is whole pixels.
constexpr qreal nearStep = 0.01;

} // namespace

WindowScale::WindowScale(QMainWindow* window, const QWidget* surface, QSize designedTable)
    : window_(window), surface_(surface), designedTable_(designedTable),
      designedMenuHeight_(window->menuBar()->sizeHint().height()) {
    QMenuBar* bar = window->menuBar();
    designedMenuFonts_.emplace_back(bar, bar->font());
    for (QMenu* menu : bar->findChildren<QMenu*>())
        designedMenuFonts_.emplace_back(menu, menu->font());
}

// Ctrl+= as well: where plus is a shifted key, that is the key plus is on.
QList<QKeySequence> WindowScale::growKeys() {
    return {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)};
}

QList<QKeySequence> WindowScale::shrinkKeys() {
    return {QKeySequence(Qt::CTRL | Qt::Key_Minus)};
}

QList<QKeySequence> WindowScale::designedKeys() {
    return {QKeySequence(Qt::CTRL | Qt::Key_0)};
}

QSize WindowScale::designedWindowSize() const {
    return designedTable_ + QSize(0, designedMenuHeight_);
}

qreal WindowScale::factor() const {
    return drawnFactor(surface_);
}

bool WindowScale::atDesignedSize() const {
    return factor() < 1 + nearStep && !window_->isMaximized();
}

bool WindowScale::canGrow() {
    return fitsAt(largerStep());
}

qreal WindowScale::largerStep() const {
    return (std::floor(factor() / step + nearStep) + 1) * step;
}

qreal WindowScale::smallerStep() const {
    return std::max(1.0, (std::ceil(factor() / step - nearStep) - 1) * step);
}

QSize WindowScale::tableSizeAt(qreal factor) const {
    return {scaledLength(designedTable_.width(), factor), scaledLength(designedTable_.height(), factor)};
}

// The menu bar's height drawn at a zoom step's `factor`, measured once for each step: its fonts round
// to whole pixels, so no product of the designed height tells it. Measured on a menu bar of the same
// titles that is never shown, as the window's own changes nothing while its menu opens.
int WindowScale::menuHeightAt(qreal factor) {
    if (const auto known = menuHeights_.find(factor); known != menuHeights_.end())
        return known->second;
    QMenuBar measured;
    setDrawnFactor(&measured, factor);
    measured.setFont(scaledFont(designedMenuFonts_.front().second, factor));
    for (const QAction* title : window_->menuBar()->actions())
        measured.addAction(title->text());
    const int height = measured.sizeHint().height();
    menuHeights_.emplace(factor, height);
    return height;
}

bool WindowScale::fitsAt(qreal factor) {
    const QSize window = tableSizeAt(factor) + QSize(0, menuHeightAt(factor));
    const QSize room = placement::roomOnScreen(window_);
    return window.width() <= room.width() && window.height() <= room.height();
}

// The menu bar and its menus at `factor`: their fonts, and through the style their margins and pictures.
void WindowScale::scaleMenus(qreal factor) {
    QMenuBar* bar = window_->menuBar();
    if (std::abs(drawnFactor(bar) - factor) < 1e-9)
        return;
    setDrawnFactor(bar, factor);
    for (const auto& [menu, font] : designedMenuFonts_)
        if (menu)
            menu->setFont(scaledFont(font, factor));
    // The table takes the room the menu bar leaves it at once, not at a later turn of the event loop: a
    // window resized is laid out whole before anything sees its size.
    window_->layout()->activate();
}

// The factor the whole window holds, menu bar and table, as designed: the menu bar is drawn at it. Taken
// from the window's size alone, never from the table's, which the menu bar's own height takes from.
qreal WindowScale::menuFactor() const {
    const QSize designed = designedWindowSize();
    return std::max<qreal>(1, std::min(qreal(window_->width()) / designed.width(),
                                       qreal(window_->height()) / designed.height()));
}

void WindowScale::followResize() {
    if (!zooming_)
        scaleMenus(menuFactor());
}

// A maximised window is restored to the step's size, at the place it had before. Back at the designed
// size, the window stands where it stood before it first grew from it (moved as far as a larger window
// had to be to stay on the screen), every time.
bool WindowScale::zoomTo(qreal factor) {
    if (!fitsAt(factor))
        return false;
    // The menu bar as tall as it is drawn at the factor; the sizes the window passes through meanwhile
    // leave it as it is.
    const QScopedValueRollback zooming(zooming_, true);
    scaleMenus(factor);
    const QSize window = tableSizeAt(factor) + QSize(0, window_->menuBar()->sizeHint().height());
    const bool designed = factor < 1 + nearStep;
    const bool maximised = window_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
    if (!designed && !maximised && this->factor() < 1 + nearStep)
        placeAtDesignedSize_ = window_->pos();
    if (maximised) {
        // Back where it stood before it was maximised, in the new size.
        const QRect inside(window_->normalGeometry().topLeft(), window);
        window_->setWindowState(window_->windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
        window_->setGeometry(placement::placedOnScreen(window_, inside));
    } else {
        window_->resize(window);
        if (designed && placeAtDesignedSize_)
            window_->move(*placeAtDesignedSize_);
        placement::moveOnScreen(window_);
    }
    return true;
}
