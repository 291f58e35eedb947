#pragma once

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <vector>

// A designed length drawn larger by `factor`, in whole pixels: the one rounding the surface and the
// controls that draw themselves use.
int scaledLength(int length, qreal factor);

// The playing surface drawn larger by one factor: every control at its designed geometry times the
// factor, and every font the surface shows at its designed pixel size times the factor. The designed
// geometries and fonts are read once, from the surface as built, at factor 1; the surface keeps real
// controls at every size, so the mouse, the keyboard and a screen reader meet them where they are drawn.
class SurfaceScale {
public:
    // Reads the designed layout of `surface` and of every control on it.
    void record(QWidget* surface);

    // The largest factor, 1 or more, at which the surface fits into `room`.
    qreal fitting(QSize room) const;
    // Lays the surface and its controls out at `factor`; nothing is done when that is the factor already.
    // True if anything moved.
    bool apply(qreal factor);

    qreal factor() const { return factor_; }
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

    QPointer<QWidget> surface_;
    QSize designedSize_;
    QFont designedFont_;
    std::vector<Designed> controls_;
    qreal factor_ = 1;
};
