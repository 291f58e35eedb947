#pragma once

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <functional>
#include <vector>

// A designed length drawn larger by `factor`, in whole pixels: the one rounding the surface and the
// controls that draw themselves use.
int scaledLength(int length, qreal factor);
// A designed place and size drawn larger by `factor`: each edge is scaled, not the size, so that neighbours
// that touch at the designed size touch at any.
QRect scaledRect(const QRect& geometry, qreal factor);
// A designed font drawn larger by `factor`: a pixel size in whole pixels, a point size as it comes.
QFont scaledFont(const QFont& font, qreal factor);

// The factor a window or control is drawn at, kept on the widget drawn at it alone: the one set on it or
// on the nearest of its parents that has one (the playing surface, a dialog), else 1. The style, the
// controls that draw themselves and whoever opens a dialog at the table's size read it here.
qreal drawnFactor(const QWidget* widget);
void setDrawnFactor(QWidget* widget, qreal factor);

// The one way a window is drawn larger: at `wanted`, or, where it would not fit its room on the screen
// frame and all, at the largest factor at which it does, never below 1. `layOut` lays the window out at a
// factor, which is set on the window first, and gives the size it then takes.
void drawFitting(QWidget* window, qreal wanted, const std::function<QSize(qreal)>& layOut);

// A surface of controls at designed places (the playing surface, the settings and names dialogs) drawn
// larger by one factor: every control at its designed geometry times the factor, and every font at its
// designed size times the factor. The designed geometries and fonts are read once, from the surface as
// built, at factor 1; the surface keeps real controls at every size, so the mouse, the keyboard and a
// screen reader meet them where they are drawn. The factor is the surface's drawn factor, read and set
// here, kept nowhere else.
class SurfaceScale {
public:
    // Reads the designed layout of `surface` and of every control on it, and on the controls that hold
    // others at designed places (a group box); not the parts a control places itself (a spin box's field).
    void record(QWidget* surface);

    // The largest factor, 1 or more, at which the surface fits into `room`.
    qreal fitting(QSize room) const;
    // Lays the surface and its controls out at `factor`; nothing is done when that is the factor already.
    // True if anything moved.
    bool apply(qreal factor);
    // For a window of fixed size (a dialog): lays it out at `wanted`, or at the largest factor its screen
    // holds it at, frame and all, where that is less; never below 1, its designed size.
    void applyToWindow(qreal wanted);

    qreal factor() const { return drawnFactor(surface_); }
    QSize designedSize() const { return designedSize_; }
    // A designed length, place or size at the current factor.
    int scaled(int length) const;
    QPoint scaled(QPoint place) const { return {scaled(place.x()), scaled(place.y())}; }
    QRect scaled(const QRect& geometry) const;
    QFont scaled(const QFont& font) const;

private:
    struct Designed {
        QPointer<QWidget> control; // null once deleted: a control the surface no longer holds
        QRect geometry;
        QFont font;
        bool ownFont; // set on the control itself, not inherited from the surface
    };

    void recordControlsOf(const QWidget* parent);
    void layOutAt(qreal factor);

    QPointer<QWidget> surface_;
    QSize designedSize_;
    QFont designedFont_;
    std::vector<Designed> controls_;
};
