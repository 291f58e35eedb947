#include "look/GameStyle.h"

#include "look/SurfaceScale.h"

#include <QPainter>
#include <QPushButton>
#include <QStyleOption>

#include <algorithm>

namespace {

constexpr int buttonInset = 3; // from a button's edge to its mark: inside the face, clear of its border

bool isScaledMetric(QStyle::PixelMetric metric) {
    switch (metric) {
    case QStyle::PM_LayoutLeftMargin:
    case QStyle::PM_LayoutTopMargin:
    case QStyle::PM_LayoutRightMargin:
    case QStyle::PM_LayoutBottomMargin:
    case QStyle::PM_LayoutHorizontalSpacing:
    case QStyle::PM_LayoutVerticalSpacing:
    case QStyle::PM_ExclusiveIndicatorWidth:
    case QStyle::PM_ExclusiveIndicatorHeight:
    case QStyle::PM_IndicatorWidth:
    case QStyle::PM_IndicatorHeight:
    case QStyle::PM_RadioButtonLabelSpacing:
    case QStyle::PM_CheckBoxLabelSpacing:
    case QStyle::PM_ScrollBarExtent:
    case QStyle::PM_ScrollBarSliderMin:
    case QStyle::PM_ButtonIconSize:
        return true;
    default:
        return false;
    }
}

// A menu bar's title that holds the keyboard with its menu closed (after Alt and a letter, then Esc): the
// desktop's style marks a title only while its menu is open, or under the mouse.
bool holdsTheKeyboard(const QStyleOption* option, const QWidget* menuBar) {
    return (option->state & QStyle::State_Selected) != 0 && (option->state & QStyle::State_Sunken) == 0 &&
           menuBar != nullptr && menuBar->hasFocus();
}

} // namespace

GameStyle::GameStyle() = default;

void drawFocusMark(QPainter& painter, const QRect& area, const QColor& colour, FocusMark mark,
                   const QWidget* widget) {
    struct Line {
        int designedWidth;
        Qt::PenStyle style;
        Qt::PenCapStyle cap; // the dashes' ends reach half the width past them, as the dots' do not
    };
    const Line line = mark == FocusMark::Dotted  ? Line{1, Qt::DotLine, Qt::FlatCap}
                      : mark == FocusMark::Solid ? Line{2, Qt::SolidLine, Qt::FlatCap}
                                                 : Line{2, Qt::DashLine, Qt::SquareCap};
    const int width = std::max(line.designedWidth, scaledLength(line.designedWidth, drawnFactor(widget)));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(colour, width, line.style);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(line.cap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const qreal half = width / 2.0;
    painter.drawRect(QRectF(area).adjusted(half, half, -half, -half));
    painter.restore();
}

int GameStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    const int designed = QProxyStyle::pixelMetric(metric, option, widget);
    // A negative length means "ask the layout spacing": that is scaled where it is asked.
    return isScaledMetric(metric) && designed > 0 ? scaledLength(designed, drawnFactor(widget)) : designed;
}

int GameStyle::layoutSpacing(QSizePolicy::ControlType control1, QSizePolicy::ControlType control2,
                             Qt::Orientation orientation, const QStyleOption* option,
                             const QWidget* widget) const {
    const int designed = QProxyStyle::layoutSpacing(control1, control2, orientation, option, widget);
    return designed > 0 ? scaledLength(designed, drawnFactor(widget)) : designed;
}

// A push button's padding round its label grows with the factor, and so does the least width the style
// gives it.
QSize GameStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                  const QWidget* widget) const {
    const QSize designed = QProxyStyle::sizeFromContents(type, option, size, widget);
    const qreal factor = drawnFactor(widget);
    if (type != CT_PushButton || factor <= 1)
        return designed;
    const QSize padding = designed - size;
    const int least = QProxyStyle::sizeFromContents(type, option, QSize(), widget).width();
    return {std::max(size.width() + scaledLength(padding.width(), factor), scaledLength(least, factor)),
            size.height() + scaledLength(padding.height(), factor)};
}

QRect GameStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const {
    if (element == SE_PushButtonFocusRect) {
        const int inset = scaledLength(buttonInset, drawnFactor(widget));
        return option->rect.adjusted(inset, inset, -inset, -inset);
    }
    return QProxyStyle::subElementRect(element, option, widget);
}

void GameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
    const bool focused = (option->state & State_HasFocus) != 0;
    switch (element) {
    case PE_FrameFocusRect:
        // The desktop's style marks the focus only once the keyboard has moved it; this marks it always.
        // A push button's is drawn with the button, inside its face.
        if (focused && qobject_cast<const QPushButton*>(widget) == nullptr)
            drawFocusMark(*painter, option->rect, option->palette.color(QPalette::WindowText),
                          FocusMark::Dotted, widget);
        return;
    case PE_PanelLineEdit: {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        const auto* panel = qstyleoption_cast<const QStyleOptionFrame*>(option);
        if (focused && panel != nullptr && panel->lineWidth > 0)
            drawFocusMark(*painter, option->rect, option->palette.color(QPalette::Text), FocusMark::Solid,
                          widget);
        return;
    }
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

void GameStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const {
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element == CE_PushButton && (option->state & State_HasFocus) != 0)
        drawFocusMark(*painter, subElementRect(SE_PushButtonFocusRect, option, widget),
                      option->palette.color(QPalette::ButtonText), FocusMark::Dotted, widget);
    if (element == CE_MenuBarItem && holdsTheKeyboard(option, widget))
        drawFocusMark(*painter, option->rect, option->palette.color(QPalette::ButtonText), FocusMark::Dotted,
                      widget);
}

void GameStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                   QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control == CC_SpinBox && (option->state & State_HasFocus) != 0)
        drawFocusMark(*painter, option->rect, option->palette.color(QPalette::Text), FocusMark::Solid,
                      widget);
}
