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
#include "table/AskingKeys.h"
#include "table/Stick.h"
#include "table/Surface.h"
#include "words/ControlNames.h"
#include "words/Wording.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>

#include <cmath>

using trelvo::Mode;
using trelvo::Player;
using trelvo::Starter;

namespace {

constexpr QPoint windowPlace{184, 101};
constexpr qreal zoomStep = 0.25; // what Strg++ and Strg+- add to and take from the factor

// The edge of the table an arrow key stopped at.
Edge edgeOf(Arrow arrow) {
    switch (arrow) {
    case Arrow::Left:
        return Edge::Left;
    case Arrow::Right:
        return Edge::Right;
    case Arrow::Up:
        return Edge::Top;
    case Arrow::Down:
        return Edge::Bottom;
    }
    return Edge::Left;
}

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
    designedMenuHeight_ = menuBar()->sizeHint().height();
    resize(surface_->width(), surface_->height() + designedMenuHeight_);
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
    HoherKontrast1->setChecked(high);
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
            [this](Arrow arrow) { answer([arrow] { return edgeText(edgeOf(arrow)); }); });
    connect(surface_->playerButton(Player::One), &QPushButton::clicked, this, &TForm1::SP1Click);
    connect(surface_->playerButton(Player::Two), &QPushButton::clicked, this, &TForm1::SP2Click);
}

void TForm1::buildMenu() {
    menuBar()->setObjectName(controls::window::MainMenu1);
    QMenu* datei = menuBar()->addMenu(QStringLiteral("&Datei"));
    datei->setObjectName(controls::window::datei1);
    auto addItem = [this](QMenu* menu, const QString& name, const QString& text, auto handler) {
        QAction* action = menu->addAction(text);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    QAction* newGame = addItem(datei, controls::window::NeuesSpiel1, QStringLiteral("&Neues Spiel"),
                               &TForm1::NeuesSpiel1Click);
    newGame->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    addItem(datei, controls::window::Weiter1, QStringLiteral("&Weiter"), &TForm1::Button17Click);
    addItem(datei, controls::window::Computer1, QStringLiteral("&Computer"), &TForm1::Button16Click);
    datei->addSeparator()->setObjectName(controls::window::N1);
    // Set explicitly: the platform's standard Quit sequence is empty on some desktops.
    QAction* quit = addItem(datei, controls::window::Ende1, QStringLiteral("&Ende"), &TForm1::Ende1Click);
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu* optionen = menuBar()->addMenu(QStringLiteral("&Optionen"));
    optionen->setObjectName(controls::window::Optionen1);
    QMenu* werBeginnt = optionen->addMenu(QStringLiteral("&Wer fängt an"));
    werBeginnt->setObjectName(controls::window::Werfngtan1);
    werBeginnt->menuAction()->setObjectName(controls::window::Werfngtan1);
    AN = addItem(werBeginnt, controls::window::AN, QStringLiteral("&Anwender"), &TForm1::ANClick);
    CO = addItem(werBeginnt, controls::window::CO, QStringLiteral("&Computer"), &TForm1::COClick);
    auto* starters = new QActionGroup(this);
    starters->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    for (QAction* item : {AN, CO}) {
        item->setCheckable(true);
        starters->addAction(item);
    }
    AN->setChecked(true);
    addItem(optionen, controls::window::Einstellungn1, QStringLiteral("&Einstellungen"),
            &TForm1::Einstellungn1Click);

    QMenu* ansicht = menuBar()->addMenu(QStringLiteral("&Ansicht"));
    ansicht->setObjectName(controls::window::Ansicht1);
    connect(ansicht, &QMenu::aboutToShow, this, &TForm1::offerZoomSteps);
    // Ctrl+= as well: where plus is a shifted key, that is the key plus is on.
    larger_ =
        addItem(ansicht, controls::window::Groesser1, QStringLiteral("&Größer"), &TForm1::Groesser1Click);
    larger_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    smaller_ =
        addItem(ansicht, controls::window::Kleiner1, QStringLiteral("&Kleiner"), &TForm1::Kleiner1Click);
    smaller_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    QAction* original = addItem(ansicht, controls::window::Originalgroesse1, QStringLiteral("&Originalgröße"),
                                &TForm1::Originalgroesse1Click);
    original->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    ansicht->addSeparator()->setObjectName(controls::window::N2);
    HoherKontrast1 = ansicht->addAction(QStringLiteral("&Hoher Kontrast"));
    HoherKontrast1->setObjectName(controls::window::HoherKontrast1);
    HoherKontrast1->setCheckable(true);
    connect(HoherKontrast1, &QAction::toggled, this, &TForm1::HoherKontrast1Click);

    QMenu* hilfe = menuBar()->addMenu(QStringLiteral("&Hilfe"));
    hilfe->setObjectName(controls::window::Hilfe1);
    QAction* rules = addItem(hilfe, controls::window::Spielregeln1, QStringLiteral("&Spielregeln"),
                             [this] { Hilfe::showRules(this, rulesKeys_, surface_->factor()); });
    rules->setShortcut(QKeySequence::HelpContents);
    // F2 and F3, beside the rules' F1: no plain function key is the screen reader's (Orca's are held with
    // its own modifier, or on the keypad), the toolkit's but F1, or a desktop's (theirs come with Alt,
    // Ctrl+Alt or Super). Asking changes nothing in play.
    QAction* standing = addItem(hilfe, controls::window::WieStehtEs1, QStringLiteral("&Wie steht es?"),
                                &TForm1::WieStehtEs1Click);
    standing->setShortcut(QKeySequence(Qt::Key_F2));
    QAction* again = addItem(hilfe, controls::window::LetzteAnsage1, QStringLiteral("&Letzte Ansage"),
                             &TForm1::LetzteAnsage1Click);
    again->setShortcut(QKeySequence(Qt::Key_F3));
    addItem(hilfe, controls::window::UeberTrelvo1, QStringLiteral("Ü&ber Trelvo"),
            [this] { Hilfe::showAbout(this, surface_->factor()); });

    designedMenuFonts_.emplace_back(menuBar(), menuBar()->font());
    for (QMenu* menu : menuBar()->findChildren<QMenu*>())
        designedMenuFonts_.emplace_back(menu, menu->font());

    qApp->installEventFilter(new AskingKeys(this, {rules, standing, again}));
    new MenuBarKeyboard(menuBar());

    // The keys the rules text names, the items' own.
    rulesKeys_ = {newGame->shortcut(),  quit->shortcut(),     rules->shortcut(),    larger_->shortcut(),
                  smaller_->shortcut(), original->shortcut(), standing->shortcut(), again->shortcut()};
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
    // While a box is up, the narration line still tells what it told before the operation.
    for (const trelvo::Event& event : outcome.events)
        if (const auto* told = std::get_if<trelvo::Told>(&event)) {
            redraw(told->state);
            showMessage(told->message);
        }
    presenter_.record(outcome);
    redraw(outcome.state);
    announce();
}

// Worded once it can be heard, with the items' captions as the menu then shows them, without the
// mnemonic's mark.
void TForm1::announce() {
    announcer_->tell([this] { return news(); });
}

QString TForm1::news() {
    return presenter_.takeAnnouncement(game_.state(), {AN->iconText(), CO->iconText()});
}

// Asked for, told as every announcement is, after any news not told yet (which a telling still waiting
// would otherwise take along unsaid).
void TForm1::WieStehtEs1Click() {
    answer([this] {
        const QString untold = news();
        const QString standing = presenter_.standing(game_.state());
        return untold.isEmpty() ? standing : untold + u' ' + standing;
    });
}

// The game's last news word for word, or the news not told yet, which is the last by then; never the
// answer to an earlier question.
void TForm1::LetzteAnsage1Click() {
    answer([this] {
        const QString untold = news();
        return untold.isEmpty() ? presenter_.lastAnnouncement() : untold;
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

// The menu bar and its menus at `factor`: their fonts, and through the style their margins and pictures.
void TForm1::scaleMenus(qreal factor) {
    if (std::abs(drawnFactor(menuBar()) - factor) < 1e-9)
        return;
    setDrawnFactor(menuBar(), factor);
    for (const auto& [menu, font] : designedMenuFonts_)
        menu->setFont(scaledFont(font, factor));
    // The table takes the room the menu bar leaves it at once, not at a later turn of the event loop: a
    // window resized is laid out whole before anything sees its size.
    layout()->activate();
}

// The menu bar's height drawn at a zoom step's `factor`, measured once for each step: its fonts round
// to whole pixels, so no product of the designed height tells it. Measured on a menu bar of the same
// titles that is never shown, as the window's own changes nothing while its menu opens.
int TForm1::menuHeightAt(qreal factor) {
    if (const auto known = menuHeights_.find(factor); known != menuHeights_.end())
        return known->second;
    QMenuBar measured;
    setDrawnFactor(&measured, factor);
    measured.setFont(scaledFont(designedMenuFonts_.front().second, factor));
    for (const QAction* title : menuBar()->actions())
        measured.addAction(title->text());
    const int height = measured.sizeHint().height();
    menuHeights_.emplace(factor, height);
    return height;
}

// Whether the window, its table and menu bar drawn at a zoom step's `factor`, fits the room the screen
// has for it with its frame: what decides whether a zoom step can be taken, and whether its item is offered.
bool TForm1::fitsAt(qreal factor) {
    const QSize window = surface_->tableSizeAt(factor) + QSize(0, menuHeightAt(factor));
    const QSize room = placement::roomOnScreen(this);
    return window.width() <= room.width() && window.height() <= room.height();
}

qreal TForm1::largerStep() const {
    // A little over the factor counts as the factor: the window's size is whole pixels.
    return (std::floor(surface_->factor() / zoomStep + 0.01) + 1) * zoomStep;
}

qreal TForm1::smallerStep() const {
    return std::max(1.0, (std::ceil(surface_->factor() / zoomStep - 0.01) - 1) * zoomStep);
}

bool TForm1::atDesignedSize() const {
    return surface_->factor() < 1.01 && !isMaximized(); // a little over counts as the designed size
}

// "Größer" and "Kleiner" offered exactly where they would change the window, as their menu opens: only
// there is the state seen or told, and the window cannot change while the menu is open. Their keys call
// the same handlers whether offered or not (keyPressEvent), so nothing else needs it; kept off the start,
// where measuring the menu bar at the next step would cost what the whole menu does.
void TForm1::offerZoomSteps() {
    larger_->setEnabled(fitsAt(largerStep()));
    smaller_->setEnabled(!atDesignedSize());
}

// The factor the whole window holds, menu bar and table, as designed: the menu bar is drawn at it. Taken
// from the window's size alone, never from the table's, which the menu bar's own height takes from.
qreal TForm1::menuFactor() const {
    const QSize designed = surface_->tableSizeAt(1) + QSize(0, designedMenuHeight_);
    return std::max<qreal>(1,
                           std::min(qreal(width()) / designed.width(), qreal(height()) / designed.height()));
}

void TForm1::resizeEvent(QResizeEvent* event) {
    if (!zooming_)
        scaleMenus(menuFactor());
    QMainWindow::resizeEvent(event);
}

// The window made as large as the surface at `factor` needs, where that fits the screen with the frame;
// otherwise it stays as it is, and this returns false. A maximised window is restored to that size, at the
// place it had before. Back at the designed size, the window stands where it stood before it first grew
// from it (moved as far as a larger window had to be to stay on the screen), every time.
bool TForm1::zoomTo(qreal factor) {
    const QSize table = surface_->tableSizeAt(factor);
    // The menu bar as tall as it is drawn at the factor; the sizes the window passes through meanwhile leave
    // it as it is.
    if (!fitsAt(factor))
        return false;
    const QScopedValueRollback zooming(zooming_, true);
    scaleMenus(factor);
    const QSize window = table + QSize(0, menuBar()->sizeHint().height());
    const bool designed = factor < 1.01;
    const bool maximised = windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
    if (!designed && !maximised && surface_->factor() < 1.01)
        placeAtDesignedSize_ = pos();
    if (maximised) {
        // Back where it stood before it was maximised, in the new size.
        const QRect inside(normalGeometry().topLeft(), window);
        setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
        setGeometry(placement::placedOnScreen(this, inside));
    } else {
        resize(window);
        if (designed && placeAtDesignedSize_)
            move(*placeAtDesignedSize_);
        placement::moveOnScreen(this);
    }
    return true;
}

void TForm1::showMessage(trelvo::Message message) {
    GameMessage box(messageText(message), this, surface_->factor());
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
    settingsDialog_->setFactor(surface_->factor());
    settingsDialog_->exec();
    // Back to the window that the player plays in; some window managers leave no window active when a
    // dialog that opened another dialog closes.
    activateWindow();
}

// Where the window cannot grow, or is at its designed size already, the player is told so, as a sighted
// player sees the window stay as it is.
void TForm1::Groesser1Click() {
    if (!zoomTo(largerStep()))
        answer([] { return sizeLimitText(SizeLimit::Largest); });
}

void TForm1::Kleiner1Click() {
    if (atDesignedSize())
        answer([] { return sizeLimitText(SizeLimit::Smallest); });
    else
        zoomTo(smallerStep());
}

void TForm1::Originalgroesse1Click() {
    zoomTo(1);
}

// Checked or unchecked by the player or by the desktop's wish; every window follows, the open ones at once.
void TForm1::HoherKontrast1Click(bool checked) {
    useContrast(checked ? look::Contrast::High : look::Contrast::Designed);
    showTableColours();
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
        namesDialog_->setFactor(surface_->factor());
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
            zoom == larger_ ? Groesser1Click() : Kleiner1Click();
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
