#include "look/HighContrastParts.h"

#include "look/SurfaceScale.h"

#include <QAbstractSpinBox>
#include <QPainter>
#include <QStyleOption>

#include <algorithm>
#include <tuple>
#include <utility>

namespace {

// The width of a high-contrast edge at `widget`'s factor.
int edgeWidth(const QWidget* widget) {
    return std::max(1, scaledLength(1, drawnFactor(widget)));
}

// A frame along the inside of `area`, `width` pixels wide.
void drawEdge(QPainter& painter, const QRect& area, const QColor& colour, int width) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    const QRegion inside = QRegion(area) - QRegion(area.adjusted(width, width, -width, -width));
    for (const QRect& part : inside)
        painter.drawRect(part);
    painter.restore();
}

// A solid arrow in the middle of `area`, pointing `towards`.
void drawArrow(QPainter& painter, const QRect& area, Qt::ArrowType towards, const QColor& colour) {
    const qreal half = std::min(area.width(), area.height()) / 3.0;
    const QPointF centre = QRectF(area).center();
    QPolygonF arrow;
    switch (towards) {
    case Qt::UpArrow:
        arrow << centre + QPointF(-half, half / 2) << centre + QPointF(half, half / 2)
              << centre + QPointF(0, -half / 2);
        break;
    case Qt::DownArrow:
        arrow << centre + QPointF(-half, -half / 2) << centre + QPointF(half, -half / 2)
              << centre + QPointF(0, half / 2);
        break;
    case Qt::LeftArrow:
        arrow << centre + QPointF(half / 2, -half) << centre + QPointF(half / 2, half)
              << centre + QPointF(-half / 2, 0);
        break;
    default:
        arrow << centre + QPointF(-half / 2, -half) << centre + QPointF(-half / 2, half)
              << centre + QPointF(half / 2, 0);
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(arrow);
    painter.restore();
}

} // namespace

namespace highContrast {

// In high contrast: a button's face in the button colour, a field's and a text area's ground in the base
// colour, each inside an edge of text colour; a choice's indicator as an edge, filled where it is on; a
// menu's and a group's frame as an edge. True where it was drawn so.
bool drawPrimitive(QStyle::PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) {
    const QPalette& palette = option->palette;
    const int width = edgeWidth(widget);
    const bool pressed = (option->state & (QStyle::State_Sunken | QStyle::State_On)) != 0;
    switch (element) {
    case QStyle::PE_PanelButtonCommand:
    case QStyle::PE_PanelButtonBevel:
    case QStyle::PE_PanelButtonTool:
        painter->fillRect(option->rect, palette.button());
        drawEdge(*painter, option->rect, palette.color(QPalette::ButtonText), pressed ? 2 * width : width);
        return true;
    case QStyle::PE_PanelLineEdit: {
        painter->fillRect(option->rect, palette.base());
        // A field without a frame of its own (the stick count's, inside the spin box's edge) gets none.
        const auto* panel = qstyleoption_cast<const QStyleOptionFrame*>(option);
        if (panel == nullptr || panel->lineWidth > 0)
            drawEdge(*painter, option->rect, palette.color(QPalette::Text), width);
        return true;
    }
    case QStyle::PE_FrameLineEdit:
    case QStyle::PE_Frame:
    case QStyle::PE_FrameMenu:
    case QStyle::PE_PanelMenu:
    case QStyle::PE_FrameGroupBox:
    case QStyle::PE_PanelTipLabel:
        if (element == QStyle::PE_PanelTipLabel || element == QStyle::PE_PanelMenu)
            painter->fillRect(option->rect,
                              element == QStyle::PE_PanelMenu ? palette.window() : palette.toolTipBase());
        drawEdge(*painter, option->rect, palette.color(QPalette::WindowText), width);
        return true;
    case QStyle::PE_IndicatorRadioButton:
    case QStyle::PE_IndicatorCheckBox: {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const QRectF box =
            QRectF(option->rect).adjusted(width / 2.0, width / 2.0, -width / 2.0, -width / 2.0);
        painter->setPen(QPen(palette.color(QPalette::Text), width));
        painter->setBrush(palette.base());
        const bool round = element == QStyle::PE_IndicatorRadioButton;
        round ? painter->drawEllipse(box) : painter->drawRect(box);
        if ((option->state & QStyle::State_On) != 0) {
            const qreal inset = box.width() / 4;
            const QRectF mark = box.adjusted(inset, inset, -inset, -inset);
            painter->setPen(Qt::NoPen);
            painter->setBrush(palette.color(QPalette::Text));
            round ? painter->drawEllipse(mark) : painter->drawRect(mark);
        }
        painter->restore();
        return true;
    }
    default:
        return false;
    }
}

// In high contrast: the groove in the base colour inside an edge, the slider filled with text colour, and
// each arrow button with its arrow inside an edge of it.
void drawScrollBar(const QStyle* style, const QStyleOptionComplex* option, QPainter* painter,
                   const QWidget* widget) {
    const QColor ink = option->palette.color(QPalette::ButtonText);
    const int width = edgeWidth(widget);
    painter->fillRect(option->rect, option->palette.base());
    drawEdge(*painter, option->rect, ink, width);
    // The slider clear of the edges around it, so that it reads as a shape of its own.
    painter->fillRect(style->subControlRect(QStyle::CC_ScrollBar, option, QStyle::SC_ScrollBarSlider, widget)
                          .adjusted(2 * width, 2 * width, -2 * width, -2 * width),
                      ink);
    const bool horizontal = (option->state & QStyle::State_Horizontal) != 0;
    const std::pair<QStyle::SubControl, Qt::ArrowType> arrows[]{
        {QStyle::SC_ScrollBarSubLine, horizontal ? Qt::LeftArrow : Qt::UpArrow},
        {QStyle::SC_ScrollBarAddLine, horizontal ? Qt::RightArrow : Qt::DownArrow}};
    for (const auto& [part, towards] : arrows) {
        const QRect place = style->subControlRect(QStyle::CC_ScrollBar, option, part, widget);
        if (place.isEmpty())
            continue;
        drawEdge(*painter, place, ink, width);
        drawArrow(*painter, place, towards, ink);
    }
}

// In high contrast: the field's ground in the base colour inside an edge of text colour, and each arrow
// button inside an edge of it, its arrow in text colour, or in the colour of what cannot be used where it
// is at its end.
void drawSpinBox(const QStyle* style, const QStyleOptionComplex* option, QPainter* painter,
                 const QWidget* widget) {
    const auto* spinBox = qstyleoption_cast<const QStyleOptionSpinBox*>(option);
    const QPalette& palette = option->palette;
    const int width = edgeWidth(widget);
    painter->fillRect(option->rect, palette.base());
    drawEdge(*painter, option->rect, palette.color(QPalette::Text), width);
    if (spinBox == nullptr || spinBox->buttonSymbols == QAbstractSpinBox::NoButtons)
        return;
    const std::tuple<QStyle::SubControl, Qt::ArrowType, QAbstractSpinBox::StepEnabledFlag> arrows[]{
        {QStyle::SC_SpinBoxUp, Qt::UpArrow, QAbstractSpinBox::StepUpEnabled},
        {QStyle::SC_SpinBoxDown, Qt::DownArrow, QAbstractSpinBox::StepDownEnabled}};
    for (const auto& [part, towards, enabled] : arrows) {
        const QRect place = style->subControlRect(QStyle::CC_SpinBox, option, part, widget);
        drawEdge(*painter, place, palette.color(QPalette::Text), width);
        const bool usable =
            (spinBox->stepEnabled & enabled) != 0 && (option->state & QStyle::State_Enabled) != 0;
        drawArrow(*painter, place, towards,
                  palette.color(usable ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    }
}

} // namespace highContrast
