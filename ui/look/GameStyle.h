#pragma once

#include <QProxyStyle>

class QPainter;

// The desktop's style, with two things of the program's own:
// - The focus is always marked, by mouse as by keyboard, wherever a player can put it, in the text colour
//   of the control's palette, which stands out from its face at well above 3:1: a dotted frame inside a
//   button's face, around a choice's label and around a menu bar's title that holds the keyboard with its
//   menu closed, a solid frame inside a field. Its width and inset grow with the factor the control is
//   drawn at.
// - The margins and spacings of the dialogs' layouts and the indicators of their choices grow with the
//   factor too, so that a dialog drawn larger keeps its proportions.
// At factor 1 everything is as the desktop's style draws it but the focus mark.
class GameStyle : public QProxyStyle {
    Q_OBJECT

public:
    GameStyle();

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    int layoutSpacing(QSizePolicy::ControlType control1, QSizePolicy::ControlType control2,
                      Qt::Orientation orientation, const QStyleOption* option = nullptr,
                      const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
};

// The focus marks, each a frame along the inside of its area, as wide as the factor `widget` is drawn at:
// dotted one pixel wide (a button, a choice, a stick), solid two (a field, a text area), dashed two (the
// playing surface itself). Every focus mark of the program is drawn by it.
enum class FocusMark { Dotted, Solid, Dashed };
void drawFocusMark(QPainter& painter, const QRect& area, const QColor& colour, FocusMark mark,
                   const QWidget* widget);
