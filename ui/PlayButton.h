#pragma once

#include <QPushButton>

// A push button of the playing surface (Computer, Weiter and the hand-over buttons). Each deliberate press
// acts once: a double-click counts as one press and a held key's repeats are ignored, so that a quick
// second click cannot close an empty turn. Its focus mark stands out on the blue surface.
class PlayButton : public QPushButton {
    Q_OBJECT

public:
    PlayButton(const QString& text, QWidget* parent);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// Whether `key` presses a focused push button (Enter, Return, Space, Select).
bool pressesButton(int key);
