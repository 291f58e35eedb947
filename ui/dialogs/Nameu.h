#pragma once

#include "look/Placement.h"
#include "look/SurfaceScale.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

// The names dialog: asks for the two players' names when two-player mode is confirmed. It keeps the
// names last typed between showings. OK, Enter, Esc and closing the window (its close box, the window
// manager's close key) all confirm the names as they stand: two-player mode never goes on unnamed.
class TFr : public QDialog {
    Q_OBJECT

public:
    explicit TFr(QWidget* parent = nullptr);

    // Draws the dialog at the table's `factor`, or as large as the screen holds it, for its next showing.
    void setFactor(qreal factor);

    void Button1Click();
    // Esc and the window's close come here: they do what OK does.
    void reject() override;

signals:
    void confirmed(const QString& first, const QString& second);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QPushButton* Button1 = nullptr;
    placement::OnScreen onScreen_{this}; // kept on the screen, its frame learnt
    SurfaceScale scale_;                 // the designed layout, drawn at the table's factor
};
