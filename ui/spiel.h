#pragma once

#include "Game.h"
#include "Settings.h"
#include "SurfaceScale.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <array>

class Announcer;
class QAction;
class QLabel;
class QPushButton;
class ScoreBox;
class Stick;
class Surface;
class TE;
class TFr;

// The main window: the row of sticks, whose turn it is, the score and the buttons that close a turn.
// It turns clicks, keys and menu choices into calls on the game and redraws from the game's state.
class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

    // The settings and names dialogs this window opens and takes its settings from.
    void attachDialogs(TE* settings, TFr* names);

    const trelvo::Game& game() const { return game_; }

    // Handlers of the controls and menu items.
    void stickClick(int stick);
    void SP1Click();
    void SP2Click();
    void Button16Click();
    void Button16KeyPress(const QString& text);
    void Button17Click();
    void NeuesSpiel1Click();
    void Ende1Click();
    void ANClick();
    void COClick();
    void Einstellungn1Click();
    void Groesser1Click();
    void Kleiner1Click();
    void Originalgroesse1Click();

    // From the dialogs.
    void settingsConfirmed(const SettingsChoice& chosen);
    void namesConfirmed(const QString& first, const QString& second);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void buildSurface();
    void buildMenu();
    void play(const trelvo::Outcome& outcome);
    void redraw(const trelvo::State& state);
    void showMessage(trelvo::Message message);
    void setShown(QWidget* control, bool shown);
    void fitSurface();
    void zoomTo(qreal factor);
    void layOutTexts(const trelvo::State& state);
    void layOutTopLine(trelvo::Player onTurn);
    void layOutScoreLine(QLabel* caption, QLabel* value, int lineIndex);
    QString scoreCaption(int lineIndex) const;
    void setPlayerButton(QPushButton* button, const QString& name);

    trelvo::Game game_;
    PlayerNames players_;
    TE* settingsDialog_ = nullptr;
    TFr* namesDialog_ = nullptr;

    QWidget* table_ = nullptr;     // the blue background, filling the window
    Surface* surface_ = nullptr;   // the playing surface, as large as fits the table, centred on it
    SurfaceScale scale_;           // the factor the surface is drawn larger by, and its designed layout
    QPointer<QWidget> focusPlace_; // the control that last vanished with the focus on it
    std::array<Stick*, trelvo::stickCount> sticks_{};
    QLabel* INFO = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Schummel = nullptr;
    QPushButton* Button16 = nullptr;
    QPushButton* Button17 = nullptr;
    QPushButton* SP1 = nullptr;
    QPushButton* SP2 = nullptr;
    ScoreBox* GroupBox1 = nullptr;
    QLabel* KON1 = nullptr;
    QLabel* GC = nullptr;
    QLabel* KON2 = nullptr;
    QLabel* GA = nullptr;
    QLabel* narration_ = nullptr;
    Announcer* announcer_ = nullptr;
    QAction* AN = nullptr;
    QAction* CO = nullptr;
};
