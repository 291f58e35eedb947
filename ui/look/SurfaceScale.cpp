#include "look/SurfaceScale.h"

#include "look/Placement.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// Whether `widget` places its own parts: a spin box its field, a scroll area its viewport and bars, a
// widget with a layout what the layout holds. Their places are theirs to keep at every size; taken as
// designed, they would be what they were before the widget was first shown and laid itself out.
bool placesItsParts(const QWidget* widget) {
    return widget->layout() != nullptr || qobject_cast<const QAbstractSpinBox*>(widget) ||
           qobject_cast<const QAbstractScrollArea*>(widget) || qobject_cast<const QComboBox*>(widget);
}

// A field's label drawn larger can need a pixel or two beyond its designed room scaled, as its font rounds
// to whole pixels and its glyphs' advances with it: it grows to the left, towards the window's edge, and
// still ends where it did, by its field.
QRect roomForText(const QWidget* control, QRect room) {
    const auto* label = qobject_cast<const QLabel*>(control);
    if (!label || !label->buddy() || label->wordWrap())
        return room;
    if (const int needed = label->sizeHint().width(); needed > room.width())
        room.setLeft(std::max(0, room.right() + 1 - needed));
    return room;
}

} // namespace

void SurfaceScale::record(QWidget* surface) {
    surface_ = surface;
    designedSize_ = surface->size();
    designedFont_ = surface->font();
    controls_.clear();
    recordControlsOf(surface);
    setDrawnFactor(surface, 1);
}

void SurfaceScale::recordControlsOf(const QWidget* parent) {
    for (QWidget* control : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        controls_.push_back(
            {control, control->geometry(), control->font(), control->testAttribute(Qt::WA_SetFont)});
        if (!placesItsParts(control))
            recordControlsOf(control);
    }
}

qreal SurfaceScale::fitting(QSize room) const {
    if (designedSize_.isEmpty())
        return 1;
    // The tighter direction decides: a 400 by 200 design in a room of 800 by 300 gives min(2, 1.5)
    // = 1.5.
    return std::max<qreal>(1, std::min(qreal(room.width()) / designedSize_.width(),
                                       qreal(room.height()) / designedSize_.height()));
}

int scaledLength(int length, qreal factor) {
    return int(std::lround(length * factor));
}

int SurfaceScale::scaled(int length) const {
    return scaledLength(length, factor());
}

QRect scaledRect(const QRect& geometry, qreal factor) {
    const QPoint topLeft(scaledLength(geometry.left(), factor), scaledLength(geometry.top(), factor));
    const QPoint end(scaledLength(geometry.left() + geometry.width(), factor),
                     scaledLength(geometry.top() + geometry.height(), factor));
    return {topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y())};
}

QRect SurfaceScale::scaled(const QRect& geometry) const {
    return scaledRect(geometry, factor());
}

QFont scaledFont(const QFont& font, qreal factor) {
    QFont out = font;
    // A font set in points reports a pixel size of -1.
    if (font.pixelSize() > 0)
        out.setPixelSize(std::max(1, scaledLength(font.pixelSize(), factor)));
    else
        out.setPointSizeF(font.pointSizeF() * factor);
    return out;
}

QFont SurfaceScale::scaled(const QFont& font) const {
    return scaledFont(font, factor());
}

namespace {

constexpr const char* drawnFactorProperty = "trelvoDrawnFactor";

} // namespace

qreal drawnFactor(const QWidget* widget) {
    for (; widget != nullptr; widget = widget->parentWidget())
        if (const QVariant factor = widget->property(drawnFactorProperty); factor.isValid())
            return factor.toReal();
    return 1;
}

void setDrawnFactor(QWidget* widget, qreal factor) {
    widget->setProperty(drawnFactorProperty, factor);
}

bool SurfaceScale::apply(qreal factor) {
    if (!surface_ || std::abs(factor - this->factor()) < 1e-9)
        return false;
    layOutAt(factor);
    return true;
}

void SurfaceScale::layOutAt(qreal factor) {
    setDrawnFactor(surface_, factor);
    // The fonts first: a control sized to its text is sized in the font it is drawn in.
    if (const QFont font = scaled(designedFont_); surface_->font() != font)
        surface_->setFont(font);
    for (const Designed& d : controls_)
        if (d.control && d.ownFont)
            if (const QFont font = scaled(d.font); d.control->font() != font)
                d.control->setFont(font);
    surface_->resize(scaled(QRect(QPoint(), designedSize_)).size());
    for (const Designed& d : controls_)
        if (d.control)
            d.control->setGeometry(roomForText(d.control, scaled(d.geometry)));
}

void drawFitting(QWidget* window, qreal wanted, const std::function<QSize(qreal)>& layOut) {
    const auto at = [&](qreal factor) {
        setDrawnFactor(window, factor);
        return layOut(factor);
    };
    // Laid out a second time only where the size at `wanted` proves too large.
    if (const qreal fits = placement::fittingFactor(window, at(wanted), wanted); fits < wanted)
        at(fits);
}

void SurfaceScale::applyToWindow(qreal wanted) {
    if (!surface_)
        return;
    const auto layOut = [this](qreal factor) {
        layOutAt(factor);
        // Computed, not read from the surface, whose resize is held back by the fixed size of an
        // earlier call.
        return scaled(QRect(QPoint(), designedSize_)).size();
    };
    drawFitting(surface_, wanted, layOut);
    surface_->setFixedSize(scaled(QRect(QPoint(), designedSize_)).size());
}
