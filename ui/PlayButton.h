#pragma once

#include <QPushButton>

// A push button of the playing surface (Computer, Weiter and the hand-over buttons). Each deliberate press
// acts once: a double-click counts as one press, so that a quick second click cannot close an empty
// turn (a held key's repeats never reach it: see KeyGate). Its focus mark stands out on the blue surface.
class PlayButton : public QPushButton {
    Q_OBJECT

public:
    PlayButton(const QString& text, QWidget* parent);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
