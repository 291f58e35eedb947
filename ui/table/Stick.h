#pragma once

#include <QPushButton>

// A matchstick of the row: a push button without a caption, drawn as a stick with its head at the top.
class Stick : public QPushButton {
    Q_OBJECT

public:
    Stick(int number, QWidget* parent);

    int number() const { return number_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int number_;
};
