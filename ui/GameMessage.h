#pragma once

#include <QMessageBox>

// A message of the game: the program's title as caption, the text centred above one centred OK button,
// wide enough for a window manager to show the whole caption, and centred on the screen, frame and all.
class GameMessage : public QMessageBox {
    Q_OBJECT

public:
    GameMessage(const QString& text, QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;
};
