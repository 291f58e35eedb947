#pragma once

#include <QDialog>

class QAccessibleInterface;

class QLabel;

// A message of the game, in a modal box of the program's own: the program's title as caption, the text
// centred above one centred OK button, wide enough for a window manager to show the whole caption, and
// centred on the screen, frame and all. It is drawn at the table's factor, or as large as the screen holds
// it where that is less. To a screen reader it is an alert, told as it is shown.
class GameMessage : public QDialog {
    Q_OBJECT

public:
    GameMessage(const QString& text, QWidget* parent, qreal factor = 1);

    QString text() const; // the message; empty while the box is being made

protected:
    void showEvent(QShowEvent* event) override;

private:
    void drawAt(qreal factor);

    QLabel* text_ = nullptr;
};

// The box's account to assistive technology: an alert named by its message.
QAccessibleInterface* alertAccessible(const QString& className, QObject* object);
