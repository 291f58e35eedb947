#pragma once

#include "access/Announcer.h"
#include "access/EventSounds.h"
#include "dialogs/Settings.h"
#include "Game.h"
#include "look/Placement.h"
#include "look/WindowScale.h"
#include "table/Choices.h"
#include "table/GameMenu.h"
#include "table/NewsLog.h"

#include <QMainWindow>
#include <QString>

#include <memory>

class Surface;
class TE;
class TFr;

// The main window: the row of sticks, whose turn it is, the score and the buttons that close a turn.
// It turns clicks, keys and menu choices into calls on the game and redraws from the game's state. Its
// class and unit names are the design's (TForm1 in the unit spiel, "game"; the settings dialog TE in
// Einstell, the names dialog TFr in Nameu), as are its handlers': each is named after the control and the
// event it answers (SP1Click: the control SP1 clicked; see ControlNames.h), so that the design's account
// of a control and the code that answers it share one name.
class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

    // The settings and names dialogs this window opens and takes its settings from.
    void attachDialogs(TE* settings, TFr* names);
    // High contrast on or off, as the desktop's wish changes.
    void setHighContrast(bool high);
    // Gives the menu's items their pictures.
    void addMenuPictures();
    // Turns the sounds on if the desktop says a screen reader runs, unless the player chose already.
    void hearWhetherAScreenReaderRuns();
    // Where the sounds go: the desktop's event sounds unless told otherwise (a test's recorder).
    void setSoundOutput(std::unique_ptr<SoundOutput> output);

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
    void largerClick();
    void smallerClick();
    void designedSizeClick();
    void highContrastClick(bool checked);
    void soundsClick(bool checked);
    void briefVoiceClick(bool checked);
    void rulesClick();
    void aboutClick();

    // From the dialogs.
    void settingsConfirmed(const SettingsChoice& chosen);
    void namesConfirmed(const QString& first, const QString& second);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildTable();
    void buildMenu();
    void play(const trelvo::Outcome& outcome);
    void redraw(const trelvo::State& state);
    void announce();
    // Asked with the asking keys: the answer, told where the player is.
    void ask(NewsLog::Question question);
    void refuse(SizeLimit limit);
    void answer(Announcer::Words words);
    void showMessage(trelvo::Message message);

    placement::OnScreen onScreen_{this}; // kept on the screen, its frame learnt
    trelvo::Game game_;
    NewsLog newsLog_;
    Choices choices_;
    TE* settingsDialog_ = nullptr;
    TFr* namesDialog_ = nullptr;

    Surface* surface_ = nullptr; // the playing surface, as large as fits the table, centred on it
    Announcer* announcer_ = nullptr;
    GameMenu* menu_ = nullptr;
    bool rulesOpen_ = false; // the rules are shown: asked for in them, they are there already
    std::unique_ptr<WindowScale> windowScale_; // the window's size, as the factor its table is drawn at
};
