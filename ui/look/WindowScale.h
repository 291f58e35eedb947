#pragma once

#include <QFont>
#include <QKeySequence>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QSize>

#include <map>
#include <optional>
#include <utility>
#include <vector>

class QMainWindow;
class QWidget;

// The main window's size, counted in one way: as the factor its table is drawn at. This is where the
// zoom steps and their limits are decided, what size the window takes at a step (its table and its menu
// bar, drawn at the step), which factor the menu bar and its menus are drawn at as the window is resized
// by other means (maximised, or by its frame), and where the window stands when it comes back to its
// designed size. The table follows the window's size on its own (SurfaceScale: the largest factor that
// fits), and the dialogs and boxes open at the table's factor; both read it from the surface, where it is
// kept (drawnFactor), and so does this.
class WindowScale {
public:
    // What a zoom step adds to the factor and takes from it.
    static constexpr qreal step = 0.25;
    // The keys that take a step larger, a step smaller, and go back to the designed size.
    static QList<QKeySequence> growKeys();
    static QList<QKeySequence> shrinkKeys();
    static QList<QKeySequence> designedKeys();

    // For `window`, whose menu bar and menus are built, and whose table's `surface` is drawn at the
    // table's factor, `designedTable` large at factor 1.
    WindowScale(QMainWindow* window, const QWidget* surface, QSize designedTable);

    // The window's size at factor 1: the table and the menu bar as designed.
    QSize designedWindowSize() const;
    // The factor the table is drawn at now.
    qreal factor() const;
    // Whether the table is at its designed size and the window not maximised: nothing to shrink.
    bool atDesignedSize() const;
    // Whether a step larger fits the screen, with the window's frame; whether the window is larger than
    // designed. What decides whether a zoom step can be taken, and whether its item is offered.
    bool canGrow();
    bool canShrink() const { return !atDesignedSize(); }

    // The window made as large as its table a step larger, a step smaller, or designed, needs, where that
    // fits the screen with the frame; otherwise it stays as it is, and this returns false.
    bool grow() { return zoomTo(largerStep()); }
    bool shrink() { return zoomTo(smallerStep()); }
    bool backToDesigned() { return zoomTo(1); }

    // The window was resized: by a zoom step, or by other means, after which the menu bar is drawn at
    // the factor the whole window holds.
    void followResize();

private:
    qreal largerStep() const;
    qreal smallerStep() const;
    bool zoomTo(qreal factor);
    bool fitsAt(qreal factor);
    QSize tableSizeAt(qreal factor) const;
    int menuHeightAt(qreal factor);
    qreal menuFactor() const;
    void scaleMenus(qreal factor);

    QMainWindow* window_;
    QPointer<const QWidget> surface_;
    QSize designedTable_;
    int designedMenuHeight_ = 0;
    bool zooming_ = false;                      // sized by a zoom step, whose factor the menu bar is drawn at
    std::optional<QPoint> placeAtDesignedSize_; // where the window stood before a zoom step first grew it
    std::map<qreal, int> menuHeights_;          // the menu bar's at each zoom step measured
    std::vector<std::pair<QPointer<QWidget>, QFont>> designedMenuFonts_; // the menu bar's and each menu's
};
