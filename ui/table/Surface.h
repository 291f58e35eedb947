#pragma once

#include "look/SurfaceScale.h"
#include "State.h"
#include "table/ArrowFocus.h"
#include "table/FocusPlace.h"
#include "table/TableView.h"
#include "words/Wording.h"

#include <QString>
#include <QWidget>

#include <array>
#include <vector>

class QLabel;
class QPushButton;
class ScoreBox;
class Stick;

// The playing surface on the blue table: the row of sticks, the top line with the name on turn, the
// score box, the buttons that close a turn and the narration line, each control at its designed place.
// It is drawn as large as one factor lets it fill the table, in the table's middle, and owns that factor:
// every control, font, text fitted to its room and focus mark follows it. It shows the view the window
// gives it (TableView) and decides nothing of the game.
//
// Where the focus rests on the surface itself (its control vanished, a turn closed with Enter, a box
// dismissed), a white dashed frame along its edge shows it: a contrast above 8:1 against the blue around
// it. Its accessible name is "Tisch": where the focus comes to it, a screen reader says where the keyboard
// now rests, and then the news the game announces.
class Surface : public QWidget {
    Q_OBJECT

public:
    // Builds the surface at its designed size on `table`, which is made no smaller than that, and fits
    // it to the table whenever the table is resized.
    explicit Surface(QWidget* table);

    Stick* stick(int number) const { return sticks_[static_cast<std::size_t>(number - 1)]; }
    QPushButton* computerButton() const { return Button16; }
    QPushButton* weiterButton() const { return Button17; }
    QPushButton* playerButton(trelvo::Player player) const {
        return player == trelvo::Player::One ? SP1 : SP2;
    }

    // Shows `view`: the sticks and buttons it shows, and its texts, each fitted to its room at the factor,
    // cut short with "…" where it is longer, and given whole as its tooltip and to a screen reader.
    void show(const TableView& view);
    // The line of news alone, until the next view.
    void setNarration(const NamedText& text);

    // Shows or hides one of the surface's controls. One that vanishes while it holds the focus leaves the
    // focus with the surface, so that Enter then goes to the window and not to whatever follows in the
    // tab order; Tab and Shift+Tab then go on from its place.
    void setShown(QWidget* control, bool shown);

    // Shows the table under it and its texts in the colours of the contrast the surface is drawn in now.
    void showColours();
    // The keyboard where the player on turn acts: on the first stick standing that the Tab order reaches,
    // on Weiter where none stands. In a window not active yet, it rests there once the window is.
    void focusWhereTheTurnBegins();

    qreal factor() const { return scale_.factor(); }

signals:
    // An arrow key went nowhere: nothing lies that way of the focused control.
    void arrowStopped(Direction arrow);
    // A key was pressed on the Computer button, which typed `text` (empty: none).
    void typedOnComputer(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void build();
    std::vector<QWidget*> controls() const; // every control the focus can rest on, sticks first
    bool moveByArrow(QWidget* from, Direction arrow);
    void setDesignedTabOrder();
    void fitToTable();
    void layOutTexts();
    void layOutTopLine();
    void layOutNarration();
    void layOutScoreLine(int lineIndex);
    void fitPlayerButton(trelvo::Player player);

    SurfaceScale scale_;                              // the factor, and the designed layout it is applied to
    std::array<bool, trelvo::stickCount> standing_{}; // as the view shows them
    std::array<QString, 2> captions_;
    std::array<QString, 2> playerNames_;
    std::size_t onTurn_ = 0; // whose of playerNames_ the top line shows
    NamedText narrationText_;
    FocusPlace focusPlace_;

    std::array<Stick*, trelvo::stickCount> sticks_{};
    QLabel* INFO = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Schummel = nullptr;
    QPushButton* Button16 = nullptr;
    QPushButton* Button17 = nullptr;
    QPushButton* SP1 = nullptr;
    QPushButton* SP2 = nullptr;
    ScoreBox* GroupBox1 = nullptr;
    std::array<QLabel*, 2> captionLabels_{}; // KON1, KON2
    std::array<QLabel*, 2> winsLabels_{};    // GC, GA
    QLabel* narration_ = nullptr;
};
