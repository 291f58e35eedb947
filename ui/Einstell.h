#pragma once

#include "Game.h"

#include <QDialog>

class QPushButton;
class QRadioButton;
class StickCountBox;

// The settings dialog: the number of sticks for the next row and the mode. It is created once and keeps
// its contents between showings; confirming reports both, cancelling restores what it held when shown.
class TE : public QDialog {
    Q_OBJECT

public:
    explicit TE(QWidget* parent = nullptr);

    // The stick count setting, read afresh for every new row.
    int stickCount() const;
    trelvo::Mode mode() const;

    void OKClick();
    void Button1Click();

signals:
    // Sent by OK before the dialog closes, with the count the dialog showed when it was opened; the
    // receiver may open the names dialog on the way.
    void confirmed(int shownCount, int stickCount, trelvo::Mode mode);

protected:
    void showEvent(QShowEvent* event) override;

public slots:
    // Abrechen, Esc and the close box: back to what the dialog held when it was shown.
    void reject() override;

private:
    void FormCreate();
    void takeSnapshot();

    StickCountBox* STR = nullptr;
    QRadioButton* SPGSP = nullptr;
    QRadioButton* COGSP = nullptr;
    QPushButton* OK = nullptr;
    QPushButton* Button1 = nullptr;

    struct Snapshot {
        int stickCount;
        bool twoPlayers;
        bool computer;
    };
    Snapshot snapshot_{};
};
