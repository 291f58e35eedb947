#pragma once

#include "dialogs/Settings.h"
#include "look/Placement.h"
#include "look/SurfaceScale.h"

#include <QDialog>

class Announcer;
class QPushButton;
class QRadioButton;
class StickCountBox;

// The settings dialog: the number of sticks for the next row and the mode. It is loaded with the
// settings in force before each showing; OK gives back the settings as chosen, and "Abrechen", Esc and
// the close box give back nothing.
class TE : public QDialog {
    Q_OBJECT

public:
    explicit TE(QWidget* parent = nullptr);

    // Shows `settings` in the controls.
    void load(const SettingsChoice& settings);

    // Draws the dialog at the table's `factor`, or as large as the screen holds it, for its next showing.
    void setFactor(qreal factor);

    void OKClick();
    void Button1Click();

signals:
    // Sent by OK before the dialog closes; the receiver may open the names dialog on the way.
    void confirmed(const SettingsChoice& chosen);

protected:
    void showEvent(QShowEvent* event) override;

private:
    StickCountBox* STR = nullptr;
    QRadioButton* SPGSP = nullptr;
    QRadioButton* COGSP = nullptr;
    QPushButton* OK = nullptr;
    QPushButton* Button1 = nullptr;
    placement::OnScreen onScreen_{this}; // kept on the screen, its frame learnt
    SurfaceScale scale_;                 // the designed layout, drawn at the table's factor
    Announcer* values_ = nullptr;        // tells the values as the dialog opens
};
