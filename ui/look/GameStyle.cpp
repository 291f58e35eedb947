#include "look/GameStyle.h"

#include "look/SurfaceScale.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStyleOption>

#include <algorithm>
#include <tuple>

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
    case QStyle::PM_SmallIconSize:
    case QStyle::PM_MenuBarItemSpacing:
    case QStyle::PM_MenuBarHMargin:
    case QStyle::PM_MenuBarVMargin:
    case QStyle::PM_MenuBarPanelWidth:
    case QStyle::PM_MenuHMargin:
    case QStyle::PM_MenuVMargin:
    case QStyle::PM_MenuPanelWidth:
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

GameStyle::GameStyle() = default;

look::Contrast drawnContrast(const QWidget* widget) {
    const auto* style = qobject_cast<const GameStyle*>(widget != nullptr ? widget->style() : nullptr);
    return style != nullptr ? style->contrast() : look::Contrast::Designed;
}

void useContrast(look::Contrast contrast) {
    if (auto* style = qobject_cast<GameStyle*>(QApplication::style()))
        style->setContrast(contrast);
    // A palette that sets nothing gives every role back to the desktop's.
    QApplication::setPalette(contrast == look::Contrast::High ? look::highContrastPalette() : QPalette());
}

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

// A push button's and a menu bar title's padding round its label grows with the factor, and so does the
// least width the style gives a button; a menu item is sized at the designed size and magnified.
QSize GameStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                  const QWidget* widget) const {
    const qreal factor = drawnFactor(widget);
    if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        type == CT_MenuItem && item != nullptr && factor > 1) {
        // A menu item as the desktop's style sizes it at the designed size, magnified: its font, picture
        // and shortcut's room are the designed ones there, and its paddings grow with them.
        QStyleOptionMenuItem atOne = *item;
        atOne.font = scaledFont(item->font, 1 / factor);
        atOne.fontMetrics = QFontMetrics(atOne.font);
        atOne.maxIconWidth = int(std::lround(item->maxIconWidth / factor));
        atOne.reservedShortcutWidth = int(std::lround(item->reservedShortcutWidth / factor));
        const QSize content(int(std::lround(size.width() / factor)),
                            int(std::lround(size.height() / factor)));
        // Without the menu: whatever the desktop's style asks of it or of this style (its font, its
        // metrics) would come at the factor.
        const QSize magnified = QProxyStyle::sizeFromContents(type, &atOne, content, nullptr);
        return {scaledLength(magnified.width(), factor), scaledLength(magnified.height(), factor)};
    }
    const QSize designed = QProxyStyle::sizeFromContents(type, option, size, widget);
    if ((type != CT_PushButton && type != CT_MenuBarItem) || factor <= 1)
        return designed;
    const QSize padding = designed - size;
    const int least =
        type == CT_PushButton ? QProxyStyle::sizeFromContents(type, option, QSize(), widget).width() : 0;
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

// In high contrast: a button's face in the button colour, a field's and a text area's ground in the base
// colour, each inside an edge of text colour; a choice's indicator as an edge, filled where it is on; a
// menu's and a group's frame as an edge. True where it was drawn so.
bool GameStyle::drawsHighContrast(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const {
    if (contrast_ != look::Contrast::High)
        return false;
    const QPalette& palette = option->palette;
    const int width = edgeWidth(widget);
    const bool pressed = (option->state & (State_Sunken | State_On)) != 0;
    switch (element) {
    case PE_PanelButtonCommand:
    case PE_PanelButtonBevel:
    case PE_PanelButtonTool:
        painter->fillRect(option->rect, palette.button());
        drawEdge(*painter, option->rect, palette.color(QPalette::ButtonText), pressed ? 2 * width : width);
        return true;
    case PE_PanelLineEdit: {
        painter->fillRect(option->rect, palette.base());
        // A field without a frame of its own (the stick count's, inside the spin box's edge) gets none.
        const auto* panel = qstyleoption_cast<const QStyleOptionFrame*>(option);
        if (panel == nullptr || panel->lineWidth > 0)
            drawEdge(*painter, option->rect, palette.color(QPalette::Text), width);
        return true;
    }
    case PE_FrameLineEdit:
    case PE_Frame:
    case PE_FrameMenu:
    case PE_PanelMenu:
    case PE_FrameGroupBox:
    case PE_PanelTipLabel:
        if (element == PE_PanelTipLabel || element == PE_PanelMenu)
            painter->fillRect(option->rect,
                              element == PE_PanelMenu ? palette.window() : palette.toolTipBase());
        drawEdge(*painter, option->rect, palette.color(QPalette::WindowText), width);
        return true;
    case PE_IndicatorRadioButton:
    case PE_IndicatorCheckBox: {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const QRectF box =
            QRectF(option->rect).adjusted(width / 2.0, width / 2.0, -width / 2.0, -width / 2.0);
        painter->setPen(QPen(palette.color(QPalette::Text), width));
        painter->setBrush(palette.base());
        const bool round = element == PE_IndicatorRadioButton;
        round ? painter->drawEllipse(box) : painter->drawRect(box);
        if ((option->state & State_On) != 0) {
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

void GameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
    const bool focused = (option->state & State_HasFocus) != 0;
    if (element != PE_PanelLineEdit && drawsHighContrast(element, option, painter, widget))
        return;
    switch (element) {
    case PE_FrameFocusRect:
        // The desktop's style marks the focus only once the keyboard has moved it; this marks it always.
        // A push button's is drawn with the button, inside its face.
        if (focused && qobject_cast<const QPushButton*>(widget) == nullptr)
            drawFocusMark(*painter, option->rect, option->palette.color(QPalette::WindowText),
                          FocusMark::Dotted, widget);
        return;
    case PE_PanelLineEdit: {
        if (!drawsHighContrast(element, option, painter, widget))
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

// In high contrast: the groove in the base colour inside an edge, the slider filled with text colour, and
// each arrow button with its arrow inside an edge of it.
void GameStyle::drawHighContrastScrollBar(const QStyleOptionComplex* option, QPainter* painter,
                                          const QWidget* widget) const {
    const QColor ink = option->palette.color(QPalette::ButtonText);
    const int width = edgeWidth(widget);
    painter->fillRect(option->rect, option->palette.base());
    drawEdge(*painter, option->rect, ink, width);
    // The slider clear of the edges around it, so that it reads as a shape of its own.
    painter->fillRect(subControlRect(CC_ScrollBar, option, SC_ScrollBarSlider, widget)
                          .adjusted(2 * width, 2 * width, -2 * width, -2 * width),
                      ink);
    const bool horizontal = (option->state & State_Horizontal) != 0;
    const std::pair<SubControl, Qt::ArrowType> arrows[]{
        {SC_ScrollBarSubLine, horizontal ? Qt::LeftArrow : Qt::UpArrow},
        {SC_ScrollBarAddLine, horizontal ? Qt::RightArrow : Qt::DownArrow}};
    for (const auto& [part, towards] : arrows) {
        const QRect place = subControlRect(CC_ScrollBar, option, part, widget);
        if (place.isEmpty())
            continue;
        drawEdge(*painter, place, ink, width);
        drawArrow(*painter, place, towards, ink);
    }
}

// In high contrast: the field's ground in the base colour inside an edge of text colour, and each arrow
// button inside an edge of it, its arrow in text colour, or in the colour of what cannot be used where it
// is at its end.
void GameStyle::drawHighContrastSpinBox(const QStyleOptionComplex* option, QPainter* painter,
                                        const QWidget* widget) const {
    const auto* spinBox = qstyleoption_cast<const QStyleOptionSpinBox*>(option);
    const QPalette& palette = option->palette;
    const int width = edgeWidth(widget);
    painter->fillRect(option->rect, palette.base());
    drawEdge(*painter, option->rect, palette.color(QPalette::Text), width);
    if (spinBox == nullptr || spinBox->buttonSymbols == QAbstractSpinBox::NoButtons)
        return;
    const std::tuple<SubControl, Qt::ArrowType, QAbstractSpinBox::StepEnabledFlag> arrows[]{
        {SC_SpinBoxUp, Qt::UpArrow, QAbstractSpinBox::StepUpEnabled},
        {SC_SpinBoxDown, Qt::DownArrow, QAbstractSpinBox::StepDownEnabled}};
    for (const auto& [part, towards, enabled] : arrows) {
        const QRect place = subControlRect(CC_SpinBox, option, part, widget);
        drawEdge(*painter, place, palette.color(QPalette::Text), width);
        const bool usable = (spinBox->stepEnabled & enabled) != 0 && (option->state & State_Enabled) != 0;
        drawArrow(*painter, place, towards,
                  palette.color(usable ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    }
}

namespace {

// A spin box's option at the designed size: its rectangle at the origin, shrunk by the factor.
QStyleOptionSpinBox designedSpinBox(const QStyleOptionSpinBox& option, qreal factor) {
    QStyleOptionSpinBox designed = option;
    designed.rect = QRect(0, 0, std::max(1, int(std::lround(option.rect.width() / factor))),
                          std::max(1, int(std::lround(option.rect.height() / factor))));
    return designed;
}

} // namespace

QRect GameStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                                const QWidget* widget) const {
    const qreal factor = drawnFactor(widget);
    const auto* spinBox = qstyleoption_cast<const QStyleOptionSpinBox*>(option);
    if (control != CC_SpinBox || spinBox == nullptr || factor <= 1 || magnifying_)
        return QProxyStyle::subControlRect(control, option, part, widget);
    // The part's place at the designed size, drawn larger.
    const QStyleOptionSpinBox designed = designedSpinBox(*spinBox, factor);
    return scaledRect(QProxyStyle::subControlRect(control, &designed, part, widget), factor)
        .translated(option->rect.topLeft());
}

// Drawn by the desktop's style at the designed size into a picture of as many device pixels as the box
// has, so that its lines and arrows are as sharp as at the designed size.
void GameStyle::drawMagnifiedSpinBox(const QStyleOptionComplex* option, QPainter* painter,
                                     const QWidget* widget) const {
    const qreal factor = drawnFactor(widget);
    const QStyleOptionSpinBox designed =
        designedSpinBox(*qstyleoption_cast<const QStyleOptionSpinBox*>(option), factor);
    const qreal deviceRatio = painter->device() != nullptr ? painter->device()->devicePixelRatioF() : 1;
    QPixmap picture((QSizeF(designed.rect.size()) * factor * deviceRatio).toSize());
    picture.setDevicePixelRatio(factor * deviceRatio);
    picture.fill(Qt::transparent);
    {
        QPainter magnified(&picture);
        const QScopedValueRollback atDesignedSize(magnifying_, true);
        QProxyStyle::drawComplexControl(CC_SpinBox, &designed, &magnified, widget);
    }
    painter->drawPixmap(option->rect, picture);
}

void GameStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                   QPainter* painter, const QWidget* widget) const {
    if (control == CC_ScrollBar && contrast_ == look::Contrast::High) {
        drawHighContrastScrollBar(option, painter, widget);
        return;
    }
    if (control == CC_SpinBox && contrast_ == look::Contrast::High)
        drawHighContrastSpinBox(option, painter, widget);
    else if (control == CC_SpinBox && drawnFactor(widget) > 1 &&
             qstyleoption_cast<const QStyleOptionSpinBox*>(option) != nullptr)
        drawMagnifiedSpinBox(option, painter, widget);
    else
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control == CC_SpinBox && (option->state & State_HasFocus) != 0)
        drawFocusMark(*painter, option->rect, option->palette.color(QPalette::Text), FocusMark::Solid,
                      widget);
}
