#pragma once

#include "look/Placement.h"
#include "look/SurfaceScale.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

// The names dialog: asks for the two players' names when two-player mode is confirmed. It keeps the
// names last typed between showings. OK, Enter and Esc confirm the names as they stand; closing the window
// (its close box, the window manager's close key) confirms nothing, and the names shown stay as they were.
class TFr : public QDialog {
    Q_OBJECT

public:
    explicit TFr(QWidget* parent = nullptr);

    // Draws the dialog at the table's `factor`, or as large as the screen holds it, for its next showing.
    void setFactor(qreal factor);

    void Button1Click();
    // Esc comes here, and does what OK does; the window's close comes here too, and does nothing more.
    void reject() override;

signals:
    void confirmed(const QString& first, const QString& second);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QPushButton* Button1 = nullptr;
    bool closing_ = false;               // the window is being closed
    placement::OnScreen onScreen_{this}; // kept on the screen, its frame learnt
    SurfaceScale scale_;                 // the designed layout, drawn at the table's factor
};
