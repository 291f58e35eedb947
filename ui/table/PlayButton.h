#pragma once

#include <QPushButton>

#include <optional>

// A push button of the playing surface (Computer, Weiter and the hand-over buttons). Each deliberate press
// acts once: a click that follows the button's last mouse press within the desktop's double-click
// interval is part of that press, however many come, so that a double- or triple-click cannot close an
// empty turn; a click after a pause acts again (a held key's repeats never reach it: see KeyGate). Its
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
    // True, and the press remembered, where the press is part of a burst begun by an earlier one.
    bool continuesBurst(const QMouseEvent* event);

    std::optional<quint64> lastPress_; // the time stamp of the last left-button press, in milliseconds
    bool swallowing_ = false;          // the press of this click was part of a burst; so is its release
};
