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
#include "look/Pictures.h"
#include "look/Placement.h"
#include "look/WindowScale.h"
#include "table/AskingKeys.h"
#include "table/Stick.h"
#include "table/Surface.h"
#include "words/ControlNames.h"
#include "words/Wording.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>

#include <algorithm>

using trelvo::Mode;
using trelvo::Player;
using trelvo::Starter;

namespace {

constexpr QPoint windowPlace{184, 101};

} // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    setObjectName(controls::window::self);
    // As designed: the window is captioned "Pombrel", while the application and its boxes are "Trelvo".
    setWindowTitle(QStringLiteral("Pombrel"));
    setFont(look::fontWithCharHeight(11));
    // Each window starts in the designed colours, as "Hoher Kontrast" starts unchecked.
    if (drawnContrast(this) != look::Contrast::Designed)
        useContrast(look::Contrast::Designed);
    buildTable();
    buildMenu();
    windowScale_ = std::make_unique<WindowScale>(this, surface_, surface_->size());
    resize(windowScale_->designedWindowSize());
    // Never smaller than designed; set here, so that a menu bar drawn larger does not raise it and hold a
    // window given back its designed size (restored from maximised) taller than that.
    setMinimumSize(size());
    move(windowPlace);
    play(game_.begin()); // heard once the window is active and the focus has been told
    surface_->stick(1)->setFocus();
}

void TForm1::attachDialogs(TE* settings, TFr* names) {
    settingsDialog_ = settings;
    namesDialog_ = names;
    connect(settingsDialog_, &TE::confirmed, this, &TForm1::settingsConfirmed);
    connect(namesDialog_, &TFr::confirmed, this, &TForm1::namesConfirmed);
}

void TForm1::setHighContrast(bool high) {
    highContrastItem->setChecked(high);
}

void TForm1::buildTable() {
    // The blue table fills the window; the playing surface stands in its middle, as large as fits it.
    table_ = new QWidget(this);
    table_->setObjectName(controls::window::table);
    table_->setAutoFillBackground(true);
    setCentralWidget(table_);
    surface_ = new Surface(table_);
    showTableColours();
    announcer_ = new Announcer(surface_);

    for (int k = 1; k <= trelvo::stickCount; ++k)
        connect(surface_->stick(k), &QPushButton::clicked, this, [this, k] { stickClick(k); });
    QPushButton* computer = surface_->computerButton();
    computer->installEventFilter(this);
    connect(computer, &QPushButton::clicked, this, &TForm1::Button16Click);
    connect(surface_->weiterButton(), &QPushButton::clicked, this, &TForm1::Button17Click);
    connect(surface_, &Surface::arrowStopped, this,
            [this](Direction arrow) { answer([arrow] { return edgeText(arrow); }); });
    connect(surface_->playerButton(Player::One), &QPushButton::clicked, this, &TForm1::SP1Click);
    connect(surface_->playerButton(Player::Two), &QPushButton::clicked, this, &TForm1::SP2Click);
}

namespace {

// How an item of the menu is checked, if at all.
enum class Check {
    None,
    OneOf, // one of its menu's checked items, chosen by the player; acts when chosen
    OnOff, // checked and unchecked on its own; acts on each change, the desktop's too
};

} // namespace

// The menu as the player meets it, one entry for each item, in order: its object name, its caption with
// the letter that picks it (after "&"; none: a separator), its keys, what it does and how it is checked,
// and, where it cannot always act, when its menu offers it. A submenu's entry names the submenu; its
// items follow it up to the entry that ends it. Built by one loop.
struct TForm1::MenuEntry {
    enum class Kind { Menu, Submenu, EndSubmenu, Item, Separator };
    Kind kind;
    QLatin1String name;
    const char* caption = nullptr;
    QList<QKeySequence> keys{};
    void (TForm1::*act)() = nullptr;
    Check check = Check::None;
    bool (TForm1::*offered)() = nullptr;
};

const std::vector<TForm1::MenuEntry>& TForm1::menuEntries() {
    using K = MenuEntry::Kind;
    namespace w = controls::window;
    static const std::vector<MenuEntry> entries{
        {K::Menu, w::datei1, "&Datei"},
        {K::Item,
         w::NeuesSpiel1,
         "&Neues Spiel",
         {QKeySequence(Qt::CTRL | Qt::Key_N)},
         &TForm1::NeuesSpiel1Click},
        {K::Item, w::Weiter1, "&Weiter", {}, &TForm1::Button17Click},
        {K::Item, w::Computer1, "&Computer", {}, &TForm1::Button16Click},
        {K::Separator, w::N1},
        // Set explicitly: the platform's standard Quit sequence is empty on some desktops.
        {K::Item, w::Ende1, "&Ende", {QKeySequence(Qt::CTRL | Qt::Key_Q)}, &TForm1::Ende1Click},

        {K::Menu, w::Optionen1, "&Optionen"},
        {K::Submenu, w::Werfngtan1, "&Wer fängt an"},
        {K::Item, w::AN, "&Anwender", {}, &TForm1::ANClick, Check::OneOf},
        {K::Item, w::CO, "&Computer", {}, &TForm1::COClick, Check::OneOf},
        {K::EndSubmenu, w::Werfngtan1},
        {K::Item, w::Einstellungn1, "&Einstellungen", {}, &TForm1::Einstellungn1Click},

        {K::Menu, w::viewMenu, "&Ansicht"},
        // Ctrl+= as well: where plus is a shifted key, that is the key plus is on.
        {K::Item,
         w::largerItem,
         "&Größer",
         {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
         &TForm1::largerClick,
         Check::None,
         &TForm1::canGrow},
        {K::Item,
         w::smallerItem,
         "&Kleiner",
         {QKeySequence(Qt::CTRL | Qt::Key_Minus)},
         &TForm1::smallerClick,
         Check::None,
         &TForm1::canShrink},
        {K::Item,
         w::designedSizeItem,
         "&Originalgröße",
         {QKeySequence(Qt::CTRL | Qt::Key_0)},
         &TForm1::designedSizeClick},
        {K::Separator, w::viewSeparator},
        {K::Item, w::highContrastItem, "&Hoher Kontrast", {}, &TForm1::highContrastClick, Check::OnOff},
        {K::Item, w::soundsItem, "&Töne", {}, &TForm1::soundsClick, Check::OnOff},
        {K::Item, w::briefVoiceItem, "Knappe &Ansagen", {}, &TForm1::briefVoiceClick, Check::OnOff},

        // F2, F3 and F4, beside the rules' F1: no plain function key is the screen reader's (Orca's are
        // held with its own modifier, or on the keypad), the toolkit's but F1, or a desktop's (theirs come
        // with Alt, Ctrl+Alt or Super). Asking changes nothing in play.
        {K::Menu, w::helpMenu, "&Hilfe"},
        {K::Item,
         w::rulesItem,
         "&Spielregeln",
         {QKeySequence(QKeySequence::HelpContents)},
         &TForm1::rulesClick},
        {K::Item, w::standingItem, "&Wie steht es?", {QKeySequence(Qt::Key_F2)}, &TForm1::standingClick},
        {K::Item,
         w::lastNewsItem,
         "&Letzte Ansage",
         {QKeySequence(Qt::Key_F3)},
         &TForm1::lastNewsClick},
        {K::Item,
         w::rowMovesItem,
         "&Züge dieser Reihe",
         {QKeySequence(Qt::Key_F4)},
         &TForm1::rowMovesClick},
        {K::Item, w::aboutItem, "Ü&ber Trelvo", {}, &TForm1::aboutClick},
    };
    return entries;
}

const TForm1::MenuEntry& TForm1::menuEntry(QLatin1String name) {
    const std::vector<MenuEntry>& entries = menuEntries();
    const auto entry =
        std::find_if(entries.begin(), entries.end(), [name](const MenuEntry& e) { return e.name == name; });
    Q_ASSERT(entry != entries.end());
    return *entry;
}

// An item's caption as an announcement quotes it: without the mark of the letter that picks it.
QString TForm1::captionOf(QLatin1String name) {
    return QString::fromUtf8(menuEntry(name).caption).remove(u'&');
}

// An item's first key, as the rules text names it.
QKeySequence TForm1::keyOf(QLatin1String name) {
    const QList<QKeySequence>& keys = menuEntry(name).keys;
    return keys.isEmpty() ? QKeySequence() : keys.front();
}

void TForm1::buildMenu() {
    using K = MenuEntry::Kind;
    menuBar()->setObjectName(controls::window::MainMenu1);
    QMenu* top = nullptr;          // the menu of the menu bar the entries go into
    QMenu* into = nullptr;         // the menu or submenu they go into
    QActionGroup* oneOf = nullptr; // the checked choice of the submenu or menu being built
    for (const MenuEntry& entry : menuEntries()) {
        switch (entry.kind) {
        case K::Menu:
            top = into = menuBar()->addMenu(QString::fromUtf8(entry.caption));
            into->setObjectName(entry.name);
            oneOf = nullptr;
            break;
        case K::Submenu:
            into = top->addMenu(QString::fromUtf8(entry.caption));
            into->setObjectName(entry.name);
            into->menuAction()->setObjectName(entry.name);
            oneOf = nullptr;
            break;
        case K::EndSubmenu:
            into = top;
            oneOf = nullptr;
            break;
        case K::Separator:
            into->addSeparator()->setObjectName(entry.name);
            break;
        case K::Item:
            addMenuItem(into, entry, oneOf);
            break;
        }
    }
    AN->setChecked(true);

    namespace w = controls::window;
    const auto item = [this](QLatin1String name) { return findChild<QAction*>(name); };
    qApp->installEventFilter(new AskingKeys(this, {item(w::rulesItem), item(w::standingItem),
                                                   item(w::lastNewsItem), item(w::rowMovesItem)}));
    new MenuBarKeyboard(menuBar());

    // The keys the rules text names, the items' own.
    rulesKeys_ = {keyOf(w::NeuesSpiel1), keyOf(w::Ende1),         keyOf(w::rulesItem),
                  keyOf(w::largerItem),   keyOf(w::smallerItem),      keyOf(w::designedSizeItem),
                  keyOf(w::standingItem), keyOf(w::lastNewsItem), keyOf(w::rowMovesItem)};
}

void TForm1::addMenuItem(QMenu* menu, const MenuEntry& entry, QActionGroup*& oneOf) {
    QAction* action = menu->addAction(QString::fromUtf8(entry.caption));
    action->setObjectName(entry.name);
    action->setShortcuts(entry.keys);
    const auto act = entry.act;
    switch (entry.check) {
    case Check::None:
        connect(action, &QAction::triggered, this, [this, act] { (this->*act)(); });
        break;
    case Check::OneOf:
        action->setCheckable(true);
        if (!oneOf) {
            oneOf = new QActionGroup(menu);
            oneOf->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
        }
        oneOf->addAction(action);
        connect(action, &QAction::triggered, this, [this, act] { (this->*act)(); });
        break;
    case Check::OnOff:
        action->setCheckable(true);
        connect(action, &QAction::toggled, this, [this, act] { (this->*act)(); });
        break;
    }
    // Offered as its menu opens: only there is its state seen or told, and the window cannot change while
    // the menu is open. Its keys call the same handler whether it is offered or not (keyPressEvent).
    if (const auto offered = entry.offered)
        connect(menu, &QMenu::aboutToShow, action,
                [this, action, offered] { action->setEnabled((this->*offered)()); });
    namespace w = controls::window;
    if (entry.name == w::AN)
        AN = action;
    else if (entry.name == w::CO)
        CO = action;
    else if (entry.name == w::highContrastItem)
        highContrastItem = action;
    else if (entry.name == w::soundsItem)
        soundsItem = action;
    else if (entry.name == w::largerItem)
        larger_ = action;
    else if (entry.name == w::smallerItem)
        smaller_ = action;
}

// The pictures of the menu's items: none is seen before a menu opens.
void TForm1::addMenuPictures() {
    const std::pair<QLatin1String, const char*> pictured[]{{controls::window::NeuesSpiel1, "neues-spiel"},
                                                           {controls::window::Weiter1, "weiter"},
                                                           {controls::window::Computer1, "computer"}};
    for (const auto& [item, picture] : pictured)
        findChild<QAction*>(item)->setIcon(pictures::icon(QLatin1String(picture)));
}

// ---- drawing ------------------------------------------------------------------------------------

// The one way from an operation to the screen: the state at its message with the box over it, then the
// state it ended in, and then, to a screen reader, what changed.
void TForm1::play(const trelvo::Outcome& outcome) {
    if (const std::optional<Sound> sound = soundOf(outcome.events))
        this->sound(*sound);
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
    presenter_.record(outcome);
    redraw(outcome.state);
    announce();
}

// Worded once it can be heard, quoting the "Wer fängt an" items' captions from the menu's own entries.
void TForm1::announce() {
    announcer_->tell([this] { return news(); });
}

QString TForm1::news() {
    namespace w = controls::window;
    return presenter_.takeAnnouncement(game_.state(), {captionOf(w::AN), captionOf(w::CO)});
}

// Asked for, told as every announcement is, after any news not told yet (which a telling still waiting
// would otherwise take along unsaid).
void TForm1::standingClick() {
    answer([this] {
        const QString untold = news();
        const QString standing = presenter_.standing(game_.state());
        return untold.isEmpty() ? standing : untold + u' ' + standing;
    });
}

// The game's last news word for word, or the news not told yet, which is the last by then; never the
// answer to an earlier question.
void TForm1::lastNewsClick() {
    answer([this] {
        const QString untold = news();
        return untold.isEmpty() ? presenter_.lastAnnouncement() : untold;
    });
}

// The row's moves so far, with the news not told yet before them, as F2 tells it.
void TForm1::rowMovesClick() {
    answer([this] {
        const QString untold = news();
        const QString row = presenter_.rowSoFar(game_.state());
        return untold.isEmpty() ? row : untold + u' ' + row;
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
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != this)
        Announcer::of(modal)->tell(std::move(shown));
    else
        announcer_->tell(std::move(shown));
}

void TForm1::redraw(const trelvo::State& s) {
    for (int k = 1; k <= trelvo::stickCount; ++k)
        surface_->setShown(surface_->stick(k), s.stands(k));
    const bool computerMode = s.mode == Mode::Computer;
    surface_->setShown(surface_->computerButton(), computerMode);
    surface_->setShown(surface_->playerButton(Player::One), !computerMode);
    surface_->setShown(surface_->playerButton(Player::Two), !computerMode);

    surface_->setCheatLetters(QString::fromStdString(game_.cheatWord().buffer()));
    surface_->setPlayerNames(Presenter::names(s));
    surface_->setScoreLine(0, Presenter::scoreCaption(s, 0), s.computerOrPlayerOneWins);
    surface_->setScoreLine(1, Presenter::scoreCaption(s, 1), s.userOrPlayerTwoWins);
    surface_->setNameOnTurn(Presenter::nameOf(s, s.onTurn));
    surface_->setNarration(presenter_.narration(s));
    AN->setChecked(s.starter == Starter::User);
    CO->setChecked(s.starter == Starter::Computer);
}

// ---- size ---------------------------------------------------------------------------------------

void TForm1::resizeEvent(QResizeEvent* event) {
    if (windowScale_)
        windowScale_->followResize();
    QMainWindow::resizeEvent(event);
}

bool TForm1::canGrow() {
    return windowScale_->canGrow();
}

bool TForm1::canShrink() {
    return windowScale_->canShrink();
}

void TForm1::showMessage(trelvo::Message message) {
    GameMessage box(messageText(message), this, windowScale_->factor());
    box.exec();
}

// ---- handlers -----------------------------------------------------------------------------------

void TForm1::stickClick(int stick) {
    play(game_.takeStick(stick));
}

void TForm1::SP1Click() {
    play(game_.handOver(Player::One));
    focusWhereTheTurnBegins();
}

void TForm1::SP2Click() {
    play(game_.handOver(Player::Two));
    focusWhereTheTurnBegins();
}

// After a hand-over, and once the players are named, the keyboard rests where the player on turn acts,
// on the first stick the Tab order reaches (on Weiter where none stands), not on a hand-over button, whose
// press would close an empty turn. In a window not active yet, it rests there once the window is.
void TForm1::focusWhereTheTurnBegins() {
    for (int k = 1; k <= trelvo::stickCount; ++k)
        if (game_.state().stands(k)) {
            surface_->stick(k)->setFocus(Qt::OtherFocusReason);
            return;
        }
    surface_->weiterButton()->setFocus(Qt::OtherFocusReason);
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

// Where the window cannot grow, or is at its designed size already, the player is told so, as a sighted
// player sees the window stay as it is.
void TForm1::largerClick() {
    if (!windowScale_->grow()) {
        sound(Sound::CannotAct);
        answer([] { return sizeLimitText(SizeLimit::Largest); });
    }
}

void TForm1::smallerClick() {
    if (windowScale_->atDesignedSize()) {
        sound(Sound::CannotAct);
        answer([] { return sizeLimitText(SizeLimit::Smallest); });
    } else
        windowScale_->shrink();
}

void TForm1::rulesClick() {
    Hilfe::showRules(this, rulesKeys_, windowScale_->factor());
}

void TForm1::aboutClick() {
    Hilfe::showAbout(this, windowScale_->factor());
}

void TForm1::designedSizeClick() {
    windowScale_->backToDesigned();
}

// Checked or unchecked by the player or by the desktop's wish; every window follows, the open ones at once.
void TForm1::highContrastClick() {
    useContrast(highContrastItem->isChecked() ? look::Contrast::High : look::Contrast::Designed);
    showTableColours();
}

// Chosen by the player, the sounds stay as chosen, whatever the desktop says later of a screen reader.
void TForm1::soundsClick() {
    soundsChosen_ = true;
}

void TForm1::sound(Sound sound) {
    if (soundsItem->isChecked())
        sounds_->play(sound);
}

void TForm1::setSoundOutput(std::unique_ptr<SoundOutput> output) {
    sounds_ = std::move(output);
}

// A player who hears the game through a screen reader hears its sounds from the start; others turn them on.
void TForm1::hearWhetherAScreenReaderRuns() {
    askWhetherAScreenReaderRuns(this, [this] {
        if (!soundsChosen_)
            soundsItem->setChecked(true);
    });
}

// The game's news and the answers to asking, from the next on: briefly where checked. Unchecked at every
// start: nothing is kept between runs.
void TForm1::briefVoiceClick() {
    const QAction* brief = findChild<QAction*>(controls::window::briefVoiceItem);
    const Length length = brief->isChecked() ? Length::Brief : Length::Full;
    presenter_.setLength(length);
    answer([length] { return lengthChosenText(length); });
}

void TForm1::showTableColours() {
    QPalette palette = table_->palette();
    palette.setColor(QPalette::Window, look::tableColours(drawnContrast(table_)).table);
    table_->setPalette(palette);
    surface_->showColours();
}

// Inside the settings dialog's OK, while it is still shown: the names dialog opens over it, as designed.
void TForm1::settingsConfirmed(const SettingsChoice& chosen) {
    play(game_.confirmSettings(chosen.stickCount, chosen.mode));
    if (chosen.mode == Mode::TwoPlayers && namesDialog_) {
        namesDialog_->setFactor(windowScale_->factor());
        namesDialog_->exec();
    }
}

void TForm1::namesConfirmed(const QString& first, const QString& second) {
    play(game_.confirmPlayers(Presenter::namePlayers(first, second)));
    focusWhereTheTurnBegins();
}

// A window that closes drops what it had still to tell, as its announcer does.
void TForm1::hideEvent(QHideEvent* event) {
    if (!event->spontaneous())
        presenter_.forgetUntold();
    QMainWindow::hideEvent(event);
}

// ---- keys ---------------------------------------------------------------------------------------

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == surface_->computerButton() && event->type() == QEvent::KeyPress)
        Button16KeyPress(static_cast<QKeyEvent*>(event)->text()); // the key then goes on to the button
    return QMainWindow::eventFilter(watched, event);
}

// Enter where no push button has the focus presses the Computer button, as a dialog's default button.
// A zoom key whose item is not offered, where the step cannot be taken, still answers why.
void TForm1::keyPressEvent(QKeyEvent* event) {
    const QKeySequence pressed(event->keyCombination());
    for (QAction* zoom : {larger_, smaller_})
        if (!zoom->isEnabled() && zoom->shortcuts().contains(pressed)) {
            zoom == larger_ ? largerClick() : smallerClick();
            return;
        }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    QPushButton* computer = surface_->computerButton();
    if (enter && computer->isVisible() && computer->isEnabled()) {
        computer->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}
