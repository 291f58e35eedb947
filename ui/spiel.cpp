#include "spiel.h"

#include "Announcer.h"
#include "ControlNames.h"
#include "Einstell.h"
#include "GameMessage.h"
#include "Hilfe.h"
#include "Look.h"
#include "Nameu.h"
#include "Pictures.h"
#include "Placement.h"
#include "PlayButton.h"
#include "ScoreBox.h"
#include "Stick.h"
#include "Surface.h"
#include "Wording.h"

#include <QAction>
#include <QActionGroup>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

#include <cmath>
#include <optional>

using trelvo::Mode;
using trelvo::Player;
using trelvo::Starter;

namespace {

constexpr int stickTop = 56;
constexpr QSize stickSize{9, 81};
constexpr QSize surfaceSize{427, 254}; // the client area below the menu bar, without the narration
constexpr int narrationTop = 240;
constexpr QPoint windowPlace{184, 101};
constexpr int labelGap = 7; // between the name on turn and "ist  dran!"
constexpr int topLineHeight = 29;
constexpr QPoint namePlace{88, 8};  // the name on turn
constexpr QPoint dranPlace{192, 8}; // "ist  dran!", moved right where the name is longer
constexpr qreal zoomStep = 0.25;    // what Strg++ and Strg+- add to and take from the factor

// The places of a line of the score box: its caption and its count.
struct ScoreLine {
    QPoint captionPlace;
    QPoint valuePlace; // moved right where the caption is longer
};
// The first line, the computer's or player 1's, and the second, the user's or player 2's.
constexpr std::array<ScoreLine, 2> scoreLines{{{{8, 16}, {56, 16}}, {{8, 48}, {60, 48}}}};

// Sticks 1 and 2 are the two rightmost, stick 2 outermost; 3 to 20 run leftwards in 16-pixel steps.
int stickLeft(int stick) {
    if (stick == 1)
        return 312;
    if (stick == 2)
        return 328;
    return 296 - (stick - 3) * 16;
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, QPoint place,
                  const std::optional<QFont>& font = std::nullopt) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    if (font)
        label->setFont(*font);
    label->setTextFormat(Qt::PlainText); // names are shown as typed, never as markup
    label->move(place);
    label->adjustSize();
    return label;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& text, QRect geometry) {
    auto* button = new PlayButton(text, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    return button;
}

// Shows as much of `name` as `room` holds in `control`'s font, cut short with "…" where it does not fit,
// and then gives it whole, with `suffix`, as the tooltip. A screen reader gets it whole in any case.
// Returns the text to show, `suffix` after it.
QString fitName(QWidget* control, const QString& name, int room, const QString& suffix = {}) {
    const QString shown = control->fontMetrics().elidedText(name, Qt::ElideRight, std::max(room, 0));
    control->setToolTip(shown == name ? QString() : look::toolTip(name + suffix, control));
    if (control->accessibleName() != name + suffix)
        control->setAccessibleName(name + suffix);
    return shown + suffix;
}

// A control that the Tab key can move the focus to.
bool takesTabFocus(const QWidget* w) {
    return w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) != 0;
}

} // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    setObjectName(controls::window::self);
    // As designed: the window is captioned "Pombrel", while the application and its boxes are "Trelvo".
    setWindowTitle(QStringLiteral("Pombrel"));
    setFont(look::fontWithCharHeight(11));
    buildSurface();
    buildMenu();
    resize(surface_->width(), surface_->height() + menuBar()->sizeHint().height());
    move(windowPlace);
    placement::keepOnScreen(this);
    redraw(game_.state());
    sticks_[0]->setFocus();
    announcer_->tell(game_.begin()); // heard once the window is active and the focus has been told
}

void TForm1::attachDialogs(TE* settings, TFr* names) {
    settingsDialog_ = settings;
    namesDialog_ = names;
    connect(settingsDialog_, &TE::confirmed, this, &TForm1::settingsConfirmed);
    connect(namesDialog_, &TFr::confirmed, this, &TForm1::namesConfirmed);
}

void TForm1::buildSurface() {
    // The blue table fills the window; the playing surface is drawn as large as fits it, by one factor,
    // and stands in its middle.
    table_ = new QWidget(this);
    table_->setObjectName(controls::window::table);
    table_->setAutoFillBackground(true);
    QPalette palette = table_->palette();
    palette.setColor(QPalette::Window, look::surfaceBlue);
    table_->setPalette(palette);
    setCentralWidget(table_);
    table_->installEventFilter(this);
    surface_ = new Surface(table_);
    surface_->setObjectName(controls::window::surface);
    announcer_ = new Announcer(surface_, [this](const trelvo::Outcome& outcome) {
        return announcementText(outcome, players_.names, {scoreCaption(0), scoreCaption(1)});
    });

    // The top line reads as one: both labels in one large font with 29-pixel lines, the height the
    // layout gives both of them.
    const QFont topLine = look::fontWithLineHeight(topLineHeight);
    INFO = makeLabel(surface_, controls::window::INFO, players_.names[0], namePlace, topLine);
    look::setTextColor(INFO, look::labelRed);
    // Two blanks in "ist  dran!", as designed.
    Label4 = makeLabel(surface_, controls::window::Label4, QStringLiteral("ist  dran!"), dranPlace, topLine);
    look::setTextColor(Label4, look::labelRed);
    Schummel = makeLabel(surface_, controls::window::Schummel, QString(), {339, 16});
    Schummel->resize(53, 13);
    Schummel->hide();

    for (int k = 1; k <= trelvo::stickCount; ++k) {
        auto* stick = new Stick(k, surface_);
        stick->setGeometry(QRect({stickLeft(k), stickTop}, stickSize));
        connect(stick, &QPushButton::clicked, this, [this, k] { stickClick(k); });
        sticks_[static_cast<std::size_t>(k - 1)] = stick;
    }

    Button16 =
        makeButton(surface_, controls::window::Button16, QStringLiteral("Computer"), {136, 184, 75, 25});
    Button16->installEventFilter(this);
    connect(Button16, &QPushButton::clicked, this, &TForm1::Button16Click);
    Button17 = makeButton(surface_, controls::window::Button17, QStringLiteral("Weiter"), {216, 184, 73, 25});
    connect(Button17, &QPushButton::clicked, this, &TForm1::Button17Click);
    SP1 = makeButton(surface_, controls::window::SP1, players_.names[0], {136, 176, 75, 25});
    connect(SP1, &QPushButton::clicked, this, &TForm1::SP1Click);
    SP2 = makeButton(surface_, controls::window::SP2, players_.names[1], {136, 200, 75, 25});
    connect(SP2, &QPushButton::clicked, this, &TForm1::SP2Click);
    setPlayerButton(SP1, players_.names[0]);
    setPlayerButton(SP2, players_.names[1]);

    GroupBox1 = new ScoreBox(QStringLiteral("Gewinne:"), surface_);
    GroupBox1->setObjectName(controls::window::GroupBox1);
    GroupBox1->setGeometry(8, 152, 113, 81);
    look::setTextColor(GroupBox1, look::labelRed);
    KON1 = makeLabel(GroupBox1, controls::window::KON1, scoreCaption(0) + u':', scoreLines[0].captionPlace);
    GC = makeLabel(GroupBox1, controls::window::GC, QStringLiteral("0"), scoreLines[0].valuePlace);
    KON2 = makeLabel(GroupBox1, controls::window::KON2, scoreCaption(1) + u':', scoreLines[1].captionPlace);
    GA = makeLabel(GroupBox1, controls::window::GA, QStringLiteral("0"), scoreLines[1].valuePlace);

    // One line under everything else that tells what the game did, so nobody has to count the sticks.
    narration_ = makeLabel(surface_, controls::window::narration, QString(), {8, narrationTop});
    look::setTextColor(narration_, Qt::white);
    narration_->setAccessibleDescription(QStringLiteral("Spielverlauf"));
    // Two lines: the end of a game takes more words than one line holds.
    narration_->setWordWrap(true);
    narration_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    narration_->resize(surfaceSize.width() - 16, 2 * narration_->fontMetrics().height());
    surface_->resize(surfaceSize.width(),
                     std::max(surfaceSize.height(), narration_->geometry().bottom() + 5));
    table_->setMinimumSize(surface_->size());
    scale_.record(surface_);

    // Tab order, as designed: sticks 1 to 15, Computer, Weiter, the score box, sticks 16 to 20, SP2, SP1.
    QList<QWidget*> order;
    for (int k = 1; k <= 15; ++k)
        order << sticks_[static_cast<std::size_t>(k - 1)];
    order << Button16 << Button17 << GroupBox1;
    for (int k = 16; k <= trelvo::stickCount; ++k)
        order << sticks_[static_cast<std::size_t>(k - 1)];
    order << SP2 << SP1;
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void TForm1::buildMenu() {
    menuBar()->setObjectName(controls::window::MainMenu1);
    QMenu* datei = menuBar()->addMenu(QStringLiteral("&Datei"));
    datei->setObjectName(controls::window::datei1);
    auto addItem = [this](QMenu* menu, const QString& name, const QString& text, const QIcon& picture,
                          auto handler) {
        QAction* action = menu->addAction(text);
        action->setObjectName(name);
        action->setIcon(picture);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    addItem(datei, controls::window::NeuesSpiel1, QStringLiteral("&Neues Spiel"),
            pictures::icon(QStringLiteral("neues-spiel"), {16, 32, 40}), &TForm1::NeuesSpiel1Click)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    addItem(datei, controls::window::Weiter1, QStringLiteral("&Weiter"),
            pictures::icon(QStringLiteral("weiter"), {16, 32, 50}), &TForm1::Button17Click);
    addItem(datei, controls::window::Computer1, QStringLiteral("&Computer"),
            pictures::icon(QStringLiteral("computer"), {16, 32, 140}), &TForm1::Button16Click);
    datei->addSeparator()->setObjectName(controls::window::N1);
    // Set explicitly: the platform's standard Quit sequence is empty on some desktops.
    addItem(datei, controls::window::Ende1, QStringLiteral("&Ende"), QIcon(), &TForm1::Ende1Click)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu* optionen = menuBar()->addMenu(QStringLiteral("&Optionen"));
    optionen->setObjectName(controls::window::Optionen1);
    QMenu* werBeginnt = optionen->addMenu(QStringLiteral("&Wer fängt an"));
    werBeginnt->setObjectName(controls::window::Werfngtan1);
    werBeginnt->menuAction()->setObjectName(controls::window::Werfngtan1);
    AN = addItem(werBeginnt, controls::window::AN, QStringLiteral("&Anwender"), QIcon(), &TForm1::ANClick);
    CO = addItem(werBeginnt, controls::window::CO, QStringLiteral("&Computer"), QIcon(), &TForm1::COClick);
    auto* starters = new QActionGroup(this);
    starters->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    for (QAction* item : {AN, CO}) {
        item->setCheckable(true);
        starters->addAction(item);
    }
    AN->setChecked(true);
    addItem(optionen, controls::window::Einstellungn1, QStringLiteral("&Einstellungen"), QIcon(),
            &TForm1::Einstellungn1Click);

    QMenu* ansicht = menuBar()->addMenu(QStringLiteral("&Ansicht"));
    ansicht->setObjectName(controls::window::Ansicht1);
    // Ctrl+= as well: where plus is a shifted key, that is the key plus is on.
    addItem(ansicht, controls::window::Groesser1, QStringLiteral("&Größer"), QIcon(), &TForm1::Groesser1Click)
        ->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    addItem(ansicht, controls::window::Kleiner1, QStringLiteral("&Kleiner"), QIcon(), &TForm1::Kleiner1Click)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    addItem(ansicht, controls::window::Originalgroesse1, QStringLiteral("&Originalgröße"), QIcon(),
            &TForm1::Originalgroesse1Click)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));

    QMenu* hilfe = menuBar()->addMenu(QStringLiteral("&Hilfe"));
    hilfe->setObjectName(controls::window::Hilfe1);
    addItem(hilfe, controls::window::Spielregeln1, QStringLiteral("&Spielregeln"), QIcon(), [this] {
        Hilfe::showRules(this);
    })->setShortcut(QKeySequence::HelpContents);
    addItem(hilfe, controls::window::UeberTrelvo1, QStringLiteral("Ü&ber Trelvo"), QIcon(),
            [this] { Hilfe::showAbout(this); });
}

// ---- drawing ------------------------------------------------------------------------------------

// The one way from an operation to the screen: the state at its message with the box over it, then the
// state it ended in, and then, to a screen reader, what changed.
void TForm1::play(const trelvo::Outcome& outcome) {
    if (outcome.told) {
        redraw(outcome.told->state);
        showMessage(outcome.told->message);
    }
    redraw(outcome.state);
    announcer_->tell(outcome);
}

void TForm1::redraw(const trelvo::State& s) {
    for (Stick* stick : sticks_)
        setShown(stick, s.stands(stick->number()));

    const bool computerMode = s.mode == Mode::Computer;
    setShown(Button16, computerMode);
    setShown(SP1, !computerMode);
    setShown(SP2, !computerMode);

    Schummel->setText(QString::fromStdString(game_.cheatWord().buffer()));
    GC->setText(QString::number(s.firstLineWins));
    GA->setText(QString::number(s.secondLineWins));
    layOutTexts(s);
    narration_->setText(narrationText(s, players_.names));
    AN->setChecked(s.starter == Starter::User);
    CO->setChecked(s.starter == Starter::Computer);
}

// A control that vanishes while it holds the focus leaves the focus with the window, so that Enter then
// presses the Computer button and not whatever follows in the tab order. This holds while a dialog or box
// is up too: the window gives the focus back to its last focused control when it is active again.
void TForm1::setShown(QWidget* control, bool shown) {
    if (!shown && focusWidget() == control) {
        focusPlace_ = control;
        surface_->setFocus(Qt::OtherFocusReason);
    }
    control->setVisible(shown);
}

// With the focus left on the window, Tab and Shift+Tab go on from the place of the control that vanished.
bool TForm1::focusNextPrevChild(bool next) {
    if (focusWidget() != surface_ || !focusPlace_)
        return QMainWindow::focusNextPrevChild(next);
    QWidget* w = focusPlace_;
    do
        w = next ? w->nextInFocusChain() : w->previousInFocusChain();
    while (w != focusPlace_ && !(w->window() == this && takesTabFocus(w)));
    if (!takesTabFocus(w))
        return QMainWindow::focusNextPrevChild(next);
    w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

// ---- size ---------------------------------------------------------------------------------------

// The surface as large as the table holds, in its middle. Laid out anew only when the factor changes.
void TForm1::fitSurface() {
    if (scale_.apply(scale_.fitting(table_->size()))) {
        surface_->setScale(scale_.factor());
        GroupBox1->setScale(scale_.factor());
        // A font of whole pixels is a little larger or smaller than the factor: the texts take the room
        // they need, the narration its two lines.
        Label4->adjustSize();
        narration_->resize(narration_->width(),
                           std::max(narration_->height(), 2 * narration_->fontMetrics().height()));
        layOutTexts(game_.state());
        setPlayerButton(SP1, players_.names[0]);
        setPlayerButton(SP2, players_.names[1]);
    }
    surface_->move(std::max(0, (table_->width() - surface_->width()) / 2),
                   std::max(0, (table_->height() - surface_->height()) / 2));
}

// The window made as large as the surface at `factor` needs, where that fits the screen with the frame;
// otherwise it stays as it is. A maximised window is restored to that size.
void TForm1::zoomTo(qreal factor) {
    const QSize designed = scale_.designedSize();
    const QSize table(scaledLength(designed.width(), factor), scaledLength(designed.height(), factor));
    const QSize window = table + (size() - table_->size()); // with the menu bar
    const QSize room = screen()->availableGeometry().size().shrunkBy(placement::expectedFrame(this));
    if (window.width() > room.width() || window.height() > room.height())
        return;
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    resize(window);
    placement::moveOnScreen(this);
}

// The texts sized to their fonts, after a change of text or of factor.
void TForm1::layOutTexts(const trelvo::State& s) {
    layOutScoreLine(KON1, GC, 0);
    layOutScoreLine(KON2, GA, 1);
    layOutTopLine(s.onTurn);
}

// The name on turn, elided so that "ist  dran!" always follows it inside the window.
void TForm1::layOutTopLine(Player onTurn) {
    const QString& name = players_.names[onTurn == Player::One ? 0 : 1];
    const int gap = scale_.scaled(labelGap);
    INFO->setText(
        fitName(INFO, name, surface_->width() - INFO->x() - gap - Label4->width() - scale_.scaled(8)));
    INFO->adjustSize();
    INFO->resize(INFO->width(), scale_.scaled(topLineHeight));
    Label4->move(std::max(scale_.scaled(dranPlace.x()), INFO->x() + INFO->width() + gap), Label4->y());
}

// Score line 0 or 1 inside the score box: its caption, with the player's name once the players are named,
// cut short before the colon to leave room for the count, which follows it.
void TForm1::layOutScoreLine(QLabel* caption, QLabel* value, int lineIndex) {
    const ScoreLine& line = scoreLines[std::size_t(lineIndex)];
    value->adjustSize();
    const QString colon = QStringLiteral(":");
    const QString title = scoreCaption(lineIndex);
    const int gap = scale_.scaled(2);
    const int room = GroupBox1->width() - caption->x() - gap - value->width() - scale_.scaled(4) -
                     caption->fontMetrics().horizontalAdvance(colon);
    caption->setText(fitName(caption, title, room, colon));
    caption->adjustSize();
    value->move(std::max(scale_.scaled(line.valuePlace.x()), caption->x() + caption->width() + gap),
                value->y());
}

QString TForm1::scoreCaption(int lineIndex) const {
    return ::scoreCaption(lineIndex, players_.names, players_.named);
}

void TForm1::setPlayerButton(QPushButton* button, const QString& name) {
    // An ampersand is shown, not taken for a mnemonic.
    button->setText(
        fitName(button, name, button->width() - scale_.scaled(8)).replace(u'&', QStringLiteral("&&")));
}

void TForm1::showMessage(trelvo::Message message) {
    GameMessage box(messageText(message), this);
    box.exec();
}

// ---- handlers -----------------------------------------------------------------------------------

void TForm1::stickClick(int stick) {
    play(game_.takeStick(stick));
}

void TForm1::SP1Click() {
    play(game_.handOver(Player::One));
}

void TForm1::SP2Click() {
    play(game_.handOver(Player::Two));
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
    game_.setStarter(Starter::User);
    redraw(game_.state());
}

void TForm1::COClick() {
    game_.setStarter(Starter::Computer);
    redraw(game_.state());
}

void TForm1::Einstellungn1Click() {
    if (!settingsDialog_)
        return;
    settingsDialog_->load({game_.state().stickSetting, game_.state().mode});
    settingsDialog_->exec();
    // Back to the window that the player plays in; some window managers leave no window active when a
    // dialog that opened another dialog closes.
    activateWindow();
}

void TForm1::Groesser1Click() {
    // A little over the factor counts as the factor: the window's size is whole pixels.
    zoomTo((std::floor(scale_.factor() / zoomStep + 0.01) + 1) * zoomStep);
}

void TForm1::Kleiner1Click() {
    zoomTo(std::max(1.0, (std::ceil(scale_.factor() / zoomStep - 0.01) - 1) * zoomStep));
}

void TForm1::Originalgroesse1Click() {
    zoomTo(1);
}

void TForm1::settingsConfirmed(const SettingsChoice& chosen) {
    play(game_.confirmSettings(chosen.stickCount, chosen.mode));
    if (chosen.mode == Mode::TwoPlayers && namesDialog_)
        namesDialog_->exec();
}

void TForm1::namesConfirmed(const QString& first, const QString& second) {
    players_.names = {shownName(first, Player::One), shownName(second, Player::Two)};
    players_.named = true;
    setPlayerButton(SP1, players_.names[0]);
    setPlayerButton(SP2, players_.names[1]);
    play(game_.confirmPlayers());
}

// ---- keys ---------------------------------------------------------------------------------------

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Button16 && event->type() == QEvent::KeyPress)
        Button16KeyPress(static_cast<QKeyEvent*>(event)->text()); // the key then goes on to the button
    else if (watched == table_ && event->type() == QEvent::Resize)
        fitSurface();
    return QMainWindow::eventFilter(watched, event);
}

// Enter where no push button has the focus presses the Computer button, as a dialog's default button.
void TForm1::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && Button16->isVisible() && Button16->isEnabled()) {
        Button16->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}
