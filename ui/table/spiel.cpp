#include "table/spiel.h"

#include "access/Announcer.h"
#include "access/Notification.h"
#include "dialogs/Einstell.h"
#include "dialogs/GameMessage.h"
#include "dialogs/Hilfe.h"
#include "dialogs/Nameu.h"
#include "input/MenuBarKeyboard.h"
#include "look/GameStyle.h"
#include "look/Look.h"
#include "look/Placement.h"
#include "look/WindowScale.h"
#include "table/AskingKeys.h"
#include "table/Stick.h"
#include "table/Surface.h"
#include "words/ControlNames.h"
#include "words/Wording.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QScopedValueRollback>

using trelvo::Mode;
using trelvo::Player;
using trelvo::Starter;

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    setObjectName(controls::window::self);
    // As designed: the window is captioned "Pombrel", while the application and its boxes are "Trelvo".
    setWindowTitle(QStringLiteral("Pombrel"));
    setFont(look::fontWithCharHeight(11));
    // Each window starts in the designed colours, as high contrast starts off.
    if (drawnContrast(this) != look::Contrast::Designed)
        useContrast(look::Contrast::Designed);
    buildTable();
    buildMenu();
    windowScale_ = std::make_unique<WindowScale>(this, surface_, surface_->size());
    resize(windowScale_->designedWindowSize());
    // Never smaller than designed; set here, so that a menu bar drawn larger does not raise it and hold a
    // window given back its designed size (restored from maximised) taller than that.
    setMinimumSize(size());
    move(placement::mainWindowPlace);
    play(game_.begin()); // heard once the window is active and the focus has been told
    surface_->stick(1)->setFocus();
}

void TForm1::attachDialogs(TE* settings, TFr* names) {
    settingsDialog_ = settings;
    namesDialog_ = names;
    connect(settingsDialog_, &TE::confirmed, this, &TForm1::settingsConfirmed);
    connect(namesDialog_, &TFr::confirmed, this, &TForm1::namesConfirmed);
}

void TForm1::buildTable() {
    // The blue table fills the window; the playing surface stands in its middle, as large as fits it.
    auto* table = new QWidget(this);
    table->setObjectName(controls::window::table);
    table->setAutoFillBackground(true);
    setCentralWidget(table);
    surface_ = new Surface(table);
    announcer_ = new Announcer(surface_);

    for (int k = 1; k <= trelvo::stickCount; ++k)
        connect(surface_->stick(k), &QPushButton::clicked, this, [this, k] { stickClick(k); });
    connect(surface_->computerButton(), &QPushButton::clicked, this, &TForm1::Button16Click);
    connect(surface_, &Surface::typedOnComputer, this, &TForm1::Button16KeyPress);
    connect(surface_->weiterButton(), &QPushButton::clicked, this, &TForm1::Button17Click);
    connect(surface_, &Surface::arrowStopped, this,
            [this](Direction arrow) { answer([arrow] { return edgeText(arrow); }); });
    connect(surface_->playerButton(Player::One), &QPushButton::clicked, this, &TForm1::SP1Click);
    connect(surface_->playerButton(Player::Two), &QPushButton::clicked, this, &TForm1::SP2Click);
}

void TForm1::buildMenu() {
    using C = Command;
    const auto to = [this](void (TForm1::*handler)()) { return [this, handler] { (this->*handler)(); }; };
    const auto toSwitch = [this](void (TForm1::*handler)(bool)) {
        return [this, handler](bool checked) { (this->*handler)(checked); };
    };
    menu_ =
        new GameMenu(menuBar(), {.chosen = {{C::NewGame, to(&TForm1::NeuesSpiel1Click)},
                                            {C::FreshRow, to(&TForm1::Button17Click)},
                                            {C::CloseTurn, to(&TForm1::Button16Click)},
                                            {C::Quit, to(&TForm1::Ende1Click)},
                                            {C::UserBegins, to(&TForm1::ANClick)},
                                            {C::ComputerBegins, to(&TForm1::COClick)},
                                            {C::Settings, to(&TForm1::Einstellungn1Click)},
                                            {C::Larger, to(&TForm1::largerClick)},
                                            {C::Smaller, to(&TForm1::smallerClick)},
                                            {C::DesignedSize, to(&TForm1::designedSizeClick)},
                                            {C::Rules, to(&TForm1::rulesClick)},
                                            {C::Standing, [this] { ask(NewsLog::Question::Standing); }},
                                            {C::LastNews, [this] { ask(NewsLog::Question::LastNews); }},
                                            {C::RowMoves, [this] { ask(NewsLog::Question::RowMoves); }},
                                            {C::About, to(&TForm1::aboutClick)}},
                                 .switched = {{C::HighContrast, toSwitch(&TForm1::highContrastClick)},
                                              {C::Sounds, toSwitch(&TForm1::soundsClick)},
                                              {C::BriefVoice, toSwitch(&TForm1::briefVoiceClick)}},
                                 .offered = {{C::Larger, [this] { return windowScale_->canGrow(); }},
                                             {C::Smaller, [this] { return windowScale_->canShrink(); }}}});
    qApp->installEventFilter(new AskingKeys(this, menu_->askingItems()));
    new MenuBarKeyboard(menuBar());
}

void TForm1::addMenuPictures() {
    menu_->addPictures();
}

// ---- drawing ------------------------------------------------------------------------------------

// The one way from an operation to the screen: the state at its message with the box over it, then the
// state it ended in, and then, to a screen reader, what changed.
void TForm1::play(const trelvo::Outcome& outcome) {
    if (const std::optional<Sound> sound = soundOf(newsOf(outcome.events, outcome.state)))
        choices_.play(*sound);
    // Each box is modal, as the player must read it before playing on: its exec() runs an event loop of
    // its own inside this call, where only the box (and the asking keys, which change nothing) takes
    // input. The outcome is whole before the first box opens, so nothing done while it is up reaches the
    // game before the rest of this outcome is shown. Behind each box stands the state the outcome gives
    // for that moment, not the game's present one, and the narration line still tells what it told
    // before the operation.
    for (const trelvo::Event& event : outcome.events)
        if (const auto* told = std::get_if<trelvo::Told>(&event)) {
            redraw(told->state);
            showMessage(told->message);
        }
    newsLog_.record(outcome);
    redraw(outcome.state);
    announce();
}

// Worded once it can be heard, quoting the "Wer fängt an" items' captions from the menu's own entries.
void TForm1::announce() {
    announcer_->tell([this] {
        return newsLog_.takeAnnouncement(game_.state(), GameMenu::starterCaptions(), choices_.voice());
    });
}

void TForm1::ask(NewsLog::Question question) {
    answer([this, question] {
        return newsLog_.answer(question, game_.state(), GameMenu::starterCaptions(), choices_.voice());
    });
}

// An answer to the player's asking is told where the player is: in the box or dialog that is open, which
// the table's own telling would wait for; the table's news that waits for the box to close waits on. The
// table's line of news shows it as it is told, in the same words, until the game next moves: a player who
// sees the table and not the screen reader sees the answer there.
void TForm1::answer(Announcer::Words words) {
    Announcer::Words shown = [this, words = std::move(words)] {
        const QString text = words();
        if (!text.isEmpty())
            surface_->setNarration(NamedText::plain(text));
        return text;
    };
    Announcer::whereThePlayerIs(announcer_)->tell(std::move(shown));
}

void TForm1::redraw(const trelvo::State& s) {
    surface_->show(newsLog_.view(s, game_.cheatWord().buffer()));
    menu_->showChecked(Command::UserBegins, s.starter == Starter::User);
    menu_->showChecked(Command::ComputerBegins, s.starter == Starter::Computer);
}

void TForm1::showMessage(trelvo::Message message) {
    GameMessage box(messageText(message), this, windowScale_->factor());
    box.exec();
}

void TForm1::resizeEvent(QResizeEvent* event) {
    if (windowScale_)
        windowScale_->followResize();
    QMainWindow::resizeEvent(event);
}

// ---- handlers -----------------------------------------------------------------------------------

void TForm1::stickClick(int stick) {
    play(game_.takeStick(stick));
}

void TForm1::SP1Click() {
    play(game_.handOver(Player::One));
    surface_->focusWhereTheTurnBegins();
}

void TForm1::SP2Click() {
    play(game_.handOver(Player::Two));
    surface_->focusWhereTheTurnBegins();
}

void TForm1::Button16Click() {
    play(game_.closeTurn());
}

void TForm1::Button16KeyPress(const QString& text) {
    for (char32_t character : text.toUcs4())
        play(game_.cheatKey(character));
}

void TForm1::Button17Click() {
    play(game_.freshRow());
}

void TForm1::NeuesSpiel1Click() {
    play(game_.newSeries());
}

void TForm1::Ende1Click() {
    close();
}

void TForm1::ANClick() {
    play(game_.setStarter(Starter::User));
}

void TForm1::COClick() {
    play(game_.setStarter(Starter::Computer));
}

void TForm1::Einstellungn1Click() {
    if (!settingsDialog_)
        return;
    settingsDialog_->load({game_.state().stickSetting, game_.state().mode});
    settingsDialog_->setFactor(windowScale_->factor());
    settingsDialog_->exec();
    // Back to the window that the player plays in; some window managers leave no window active when a
    // dialog that opened another dialog closes.
    activateWindow();
}

// Inside the settings dialog's OK, while it is still shown: the names dialog opens over it, as designed.
void TForm1::settingsConfirmed(const SettingsChoice& chosen) {
    play(game_.confirmSettings(chosen.rowLength, chosen.mode));
    if (chosen.mode == Mode::TwoPlayers && namesDialog_) {
        namesDialog_->setFactor(windowScale_->factor());
        namesDialog_->exec();
    }
}

void TForm1::namesConfirmed(const QString& first, const QString& second) {
    play(game_.confirmPlayers(NewsLog::namePlayers(first, second)));
    surface_->focusWhereTheTurnBegins();
}

void TForm1::largerClick() {
    if (!windowScale_->grow())
        refuse(SizeLimit::Largest);
}

void TForm1::smallerClick() {
    if (windowScale_->atDesignedSize())
        refuse(SizeLimit::Smallest);
    else
        windowScale_->shrink();
}

// Where the window cannot grow, or is at its designed size already, the player is told so, as a sighted
// player sees the window stay as it is.
void TForm1::refuse(SizeLimit limit) {
    choices_.play(Sound::CannotAct);
    answer([limit] { return sizeLimitText(limit); });
}

void TForm1::designedSizeClick() {
    windowScale_->backToDesigned();
}

void TForm1::setHighContrast(bool high) {
    if (choices_.setHighContrast(high)) {
        menu_->showChecked(Command::HighContrast, high);
        surface_->showColours();
    }
}

void TForm1::highContrastClick(bool checked) {
    if (choices_.setHighContrast(checked))
        surface_->showColours();
}

// Said as it changes, as a sighted player sees the mark move; the sounds themselves tell nothing until
// the next move.
void TForm1::soundsClick(bool checked) {
    choices_.chooseSounds(checked);
    answer([checked] { return soundsChosenText(checked); });
}

// A player who hears the game through a screen reader hears its sounds from the start; others turn them on.
void TForm1::hearWhetherAScreenReaderRuns() {
    askWhetherAScreenReaderRuns(this, [this] {
        if (choices_.soundsForAScreenReader())
            menu_->showChecked(Command::Sounds, true);
    });
}

void TForm1::setSoundOutput(std::unique_ptr<SoundOutput> output) {
    choices_.setSoundOutput(std::move(output));
}

// The game's news and the answers to asking, from the next on: briefly where chosen.
void TForm1::briefVoiceClick(bool checked) {
    choices_.setVoice(checked ? Voice::Brief : Voice::Full);
    answer([voice = choices_.voice()] { return voiceChosenText(voice); });
}

void TForm1::rulesClick() {
    if (rulesOpen_)
        return;
    const QScopedValueRollback open(rulesOpen_, true);
    Hilfe::showRules(this, &GameMenu::keyOf, windowScale_->factor());
}

void TForm1::aboutClick() {
    Hilfe::showAbout(this, windowScale_->factor());
}

// A window that closes drops what it had still to tell, as its announcer does.
void TForm1::hideEvent(QHideEvent* event) {
    if (!event->spontaneous())
        newsLog_.forgetUntold();
    QMainWindow::hideEvent(event);
}

// ---- keys ---------------------------------------------------------------------------------------

// Enter where no push button has the focus presses the Computer button against the computer, as a
// dialog's default button. Between two players no button is the default: Enter or Space there says which
// closes the turn.
void TForm1::keyPressEvent(QKeyEvent* event) {
    // A zoom key its item's shortcut missed (the toolkit matches the keypad's plus and minus, and a
    // shifted plus, by release): plus and minus as any key types them.
    const auto modifiers = event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    const QKeySequence pressed(QKeyCombination(modifiers, Qt::Key(event->key())));
    if (WindowScale::growKeys().contains(pressed))
        return largerClick();
    if (WindowScale::shrinkKeys().contains(pressed))
        return smallerClick();
    if (WindowScale::designedKeys().contains(pressed))
        return designedSizeClick();
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool space = event->key() == Qt::Key_Space;
    if (enter && game_.state().mode == Mode::Computer)
        return surface_->computerButton()->click();
    if ((enter || space) && game_.state().mode == Mode::TwoPlayers)
        return answer([] { return howTwoPlayersCloseATurnText(); });
    QMainWindow::keyPressEvent(event);
}
