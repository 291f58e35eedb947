#pragma once

#include "look/Look.h"

#include <QProxyStyle>

class QPainter;

// The desktop's style, with four things of the program's own:
// - The focus is always marked, by mouse as by keyboard, wherever a player can put it, in the text colour
//   of the control's palette, which stands out from its face at well above 3:1: a dotted frame inside a
//   button's face, around a choice's label and around a menu bar's title that holds the keyboard with its
//   menu closed, a solid frame inside a field. Its width and inset grow with the factor the control is
//   drawn at.
// - The margins and spacings of the dialogs' layouts and the indicators of their choices grow with the
//   factor too, so that a dialog drawn larger keeps its proportions.
// - A spin box drawn larger is the desktop's style's at the designed size, magnified: its arrows and their
//   buttons grow with the factor as its field does.
// - In high contrast, every edge a control is known by (a button's, a field's, a choice's, a menu's, a
//   scroll bar's and its slider) is drawn in the text colour, as wide as the factor: the desktop's style
//   draws them a shade off the ground, which on black is black.
// At factor 1 and in the designed colours everything is as the desktop's style draws it but the focus mark.
// The style decides what is drawn where and measures the sizes; the focus marks (FocusMark.h) and the
// high-contrast parts (HighContrastParts.h) are drawn by units of their own, and the colours are the
// palettes of Look.h.
class GameStyle : public QProxyStyle {
    Q_OBJECT

public:
    GameStyle();

    look::Contrast contrast() const { return contrast_; }
    void setContrast(look::Contrast contrast) { contrast_ = contrast; }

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
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget = nullptr) const override;

private:
    bool drawsHighContrast(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                           const QWidget* widget) const;
    void drawMagnifiedSpinBox(const QStyleOptionComplex* option, QPainter* painter,
                              const QWidget* widget) const;

    look::Contrast contrast_ = look::Contrast::Designed;
    // While a spin box is drawn at its designed size to be magnified: its parts are where the desktop's
    // style puts them at that size.
    mutable bool magnifying_ = false;
};

// The colours `widget` is drawn in: the program's style's, designed where another style draws it.
look::Contrast drawnContrast(const QWidget* widget);
// Draws every window in `contrast` from now on: the program's style and the application's palette (in the
// designed colours the desktop's own again, followed as the desktop changes it).
void useContrast(look::Contrast contrast);
