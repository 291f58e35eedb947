#pragma once

#include <QGroupBox>

// The score box: a group box drawn for the blue surface, its title set into the top edge of a light
// frame. The score lines are children at fixed places below the title; the drawing leaves room for them.
class ScoreBox : public QGroupBox {
    Q_OBJECT

public:
    // Drawn at the factor its surface is drawn at.
    ScoreBox(const QString& title, QWidget* parent);

    // Where the title stands, over the frame's top edge.
    QRect titleRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect frameRect() const;
    int scaled(int length) const; // the title's indent grows with the factor
};
