#include "look/GameStyle.h"

#include "look/FocusMark.h"
#include "look/HighContrastParts.h"
#include "look/SurfaceScale.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScopedValueRollback>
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

bool GameStyle::drawsHighContrast(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const {
    return contrast_ == look::Contrast::High && highContrast::drawPrimitive(element, option, painter, widget);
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
        highContrast::drawScrollBar(this, option, painter, widget);
        return;
    }
    if (control == CC_SpinBox && contrast_ == look::Contrast::High)
        highContrast::drawSpinBox(this, option, painter, widget);
    else if (control == CC_SpinBox && drawnFactor(widget) > 1 &&
             qstyleoption_cast<const QStyleOptionSpinBox*>(option) != nullptr)
        drawMagnifiedSpinBox(option, painter, widget);
    else
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control == CC_SpinBox && (option->state & State_HasFocus) != 0)
        drawFocusMark(*painter, option->rect, option->palette.color(QPalette::Text), FocusMark::Solid,
                      widget);
}
