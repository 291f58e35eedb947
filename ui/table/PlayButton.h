#pragma once

#include <QPushButton>

// A push button of the playing surface (Computer, Weiter and the hand-over buttons). Each deliberate press
// acts once: a click that goes on with a burst of clicks on the button is part of its first press, however
// many come, so that a double- or triple-click cannot close an empty turn; a click after a pause acts
// again. The press gate says which clicks go on with a burst, and keeps a held key's repeats from it. Its
// focus mark is the program's style's, inside the light face: black on the table's blue would be 2.44:1.
class PlayButton : public QPushButton {
    Q_OBJECT

public:
    PlayButton(const QString& text, QWidget* parent);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool swallowing_ = false; // the press of this click was part of a burst; so is its release
};
