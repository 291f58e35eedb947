#pragma once

#include <QWidget>

// The playing surface that holds the row, the top line, the score box and the buttons. Where the focus
// rests on the surface itself (its control vanished, a turn closed with Enter, a box dismissed), a white
// dashed frame along its edge shows it: a contrast above 8:1 against the blue around it. It has no
// accessible name: a screen reader says nothing of the focus coming to it, so that taking a stick is one
// utterance, the count the game announces, and not the place and then the count.
class Surface : public QWidget {
    Q_OBJECT

public:
    explicit Surface(QWidget* parent);

    // The frame's width and inset grow with the factor the surface is drawn larger by.
    void setScale(qreal factor);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    qreal factor_ = 1;
};
