#include "table/Surface.h"

#include "look/FocusMark.h"
#include "look/GameStyle.h"
#include "look/Look.h"
#include "table/FittedText.h"
#include "table/PlayButton.h"
#include "table/ScoreBox.h"
#include "table/Stick.h"
#include "words/ControlNames.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <optional>

namespace {

// ---- the designed layout, at factor 1 ------------------------------------------------------------

constexpr int stickTop = 56;
constexpr QSize stickSize{9, 81};
constexpr QSize surfaceSize{427, 254}; // without the narration, which may reach below it
constexpr int narrationTop = 240;
constexpr int labelGap = 7; // between the name on turn and "ist  dran!"
constexpr int topLineHeight = 29;
constexpr QPoint namePlace{88, 8};  // the name on turn, moved left where it is longer
constexpr int lineMargin = 8;       // the least room either side of the top line, as left of the score box
constexpr QPoint dranPlace{192, 8}; // "ist  dran!", moved right where the name is longer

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

// The height two wrapped lines take in `label`'s font, as the label lays them out: on a screen of more
// than one device pixel to the pixel a line can be a fraction taller than the font's whole-pixel height.
int twoLinesHeight(const QLabel* label) {
    return label->fontMetrics()
        .boundingRect(QRect(0, 0, 1 << 20, 1 << 20), Qt::TextWordWrap, QStringLiteral("Ag\nAg"))
        .height();
}

} // namespace

Surface::Surface(QWidget* table) : QWidget(table), focusPlace_(this) {
    setObjectName(controls::window::surface);
    // Heard and shown where the focus rests on the surface, in the place of a stick just taken.
    setAccessibleName(QStringLiteral("Tisch"));
    build();
    setDesignedTabOrder();
    scale_.record(this);
    table->setMinimumSize(size());
    table->installEventFilter(this);
    for (QWidget* control : controls())
        control->installEventFilter(this);
}

std::vector<QWidget*> Surface::controls() const {
    std::vector<QWidget*> all(sticks_.begin(), sticks_.end());
    all.insert(all.end(), {Button16, Button17, SP1, SP2});
    return all;
}

// With the focus on the surface itself, in the place of a control that vanished, the arrows go on from
// that place.
void Surface::keyPressEvent(QKeyEvent* event) {
    const std::optional<Direction> arrow = arrowOf(event->key(), event->modifiers());
    if (arrow && focusPlace_.place() && moveByArrow(focusPlace_.place(), *arrow))
        return;
    QWidget::keyPressEvent(event);
}

// The arrows move the focus as the eye sees the controls, not along the Tab order, whose sticks run from
// right to left; at the edge the focus stays, and the window is told.
bool Surface::moveByArrow(QWidget* from, Direction arrow) {
    std::vector<QWidget*> shown;
    std::vector<QRect> places;
    for (QWidget* control : controls())
        if (control->isVisible() || control == from) {
            shown.push_back(control);
            places.push_back(control->geometry());
        }
    const auto at = std::ranges::find(shown, from);
    if (at == shown.end())
        return false;
    if (const auto to = arrowTarget(places, std::size_t(at - shown.begin()), arrow))
        shown[*to]->setFocus(Qt::TabFocusReason);
    else
        emit arrowStopped(arrow);
    return true;
}

void Surface::build() {
    // The top line reads as one: both labels in one large font with 29-pixel lines, the height the
    // layout gives both of them.
    const QFont topLine = look::fontWithLineHeight(topLineHeight);
    INFO = makeLabel(this, controls::window::INFO, QString(), namePlace, topLine);
    // Two blanks in "ist  dran!", as designed.
    Label4 = makeLabel(this, controls::window::Label4, QStringLiteral("ist  dran!"), dranPlace, topLine);
    Schummel = makeLabel(this, controls::window::Schummel, QString(), {339, 16});
    Schummel->resize(53, 13);
    Schummel->hide();

    for (int k = 1; k <= trelvo::stickCount; ++k) {
        auto* stick = new Stick(k, this);
        stick->setGeometry(QRect({stickLeft(k), stickTop}, stickSize));
        sticks_[static_cast<std::size_t>(k - 1)] = stick;
    }

    Button16 = makeButton(this, controls::window::Button16, QStringLiteral("Computer"), {136, 184, 75, 25});
    Button17 = makeButton(this, controls::window::Button17, QStringLiteral("Weiter"), {216, 184, 73, 25});
    SP1 = makeButton(this, controls::window::SP1, QString(), {136, 176, 75, 25});
    SP2 = makeButton(this, controls::window::SP2, QString(), {136, 200, 75, 25});

    GroupBox1 = new ScoreBox(QStringLiteral("Gewinne:"), this);
    GroupBox1->setObjectName(controls::window::GroupBox1);
    GroupBox1->setGeometry(8, 152, 113, 81);
    const std::array<QLatin1String, 2> captionNames{controls::window::KON1, controls::window::KON2};
    const std::array<QLatin1String, 2> winsNames{controls::window::GC, controls::window::GA};
    for (std::size_t line = 0; line < scoreLines.size(); ++line) {
        captionLabels_[line] =
            makeLabel(GroupBox1, captionNames[line], QString(), scoreLines[line].captionPlace);
        winsLabels_[line] =
            makeLabel(GroupBox1, winsNames[line], QStringLiteral("0"), scoreLines[line].valuePlace);
    }

    // One line under everything else that tells what the game did, so nobody has to count the sticks.
    narration_ = makeLabel(this, controls::window::narration, QString(), {8, narrationTop});
    narration_->setAccessibleDescription(QStringLiteral("Spielverlauf"));
    // Two lines: the end of a game takes more words than one line holds.
    narration_->setWordWrap(true);
    narration_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    narration_->resize(surfaceSize.width() - 16, twoLinesHeight(narration_));
    resize(surfaceSize.width(), std::max(surfaceSize.height(), narration_->geometry().bottom() + 5));
    showColours();
}

void Surface::showColours() {
    const look::TableColours& colours = look::tableColours(drawnContrast(this));
    look::setGroundColor(parentWidget(), colours.table);
    for (QWidget* caption : std::initializer_list<QWidget*>{INFO, Label4, GroupBox1})
        look::setTextColor(caption, colours.caption);
    look::setTextColor(narration_, colours.narration);
    update();
}

void Surface::focusWhereTheTurnBegins() {
    const auto first = std::ranges::find(standing_, true);
    QWidget* at = first == standing_.end() ? Button17 : sticks_[std::size_t(first - standing_.begin())];
    at->setFocus(Qt::OtherFocusReason);
}

// As designed: sticks 1 to 15, Computer, Weiter, the score box, sticks 16 to 20, SP2, SP1.
void Surface::setDesignedTabOrder() {
    QList<QWidget*> order;
    for (int k = 1; k <= 15; ++k)
        order << stick(k);
    order << Button16 << Button17 << GroupBox1;
    for (int k = 16; k <= trelvo::stickCount; ++k)
        order << stick(k);
    order << SP2 << SP1;
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// ---- texts --------------------------------------------------------------------------------------

void Surface::show(const TableView& view) {
    standing_ = view.standing;
    for (std::size_t k = 0; k < sticks_.size(); ++k)
        setShown(sticks_[k], standing_[k]);
    setShown(Button16, view.againstComputer);
    for (QWidget* handOver : {SP1, SP2})
        setShown(handOver, !view.againstComputer);
    Schummel->setText(view.cheatLetters);
    playerNames_ = view.names;
    onTurn_ = view.onTurn;
    captions_ = view.scoreCaptions;
    for (std::size_t line = 0; line < 2; ++line)
        winsLabels_[line]->setText(QString::number(view.wins[line]));
    narrationText_ = view.narration;
    // Each name and caption is cut short apart from the other: all follow a change of any.
    layOutTexts();
}

void Surface::setNarration(const NamedText& text) {
    narrationText_ = text;
    layOutNarration();
}

void Surface::layOutNarration() {
    showFitted(narration_, narrationText_);
}

void Surface::layOutTexts() {
    layOutNarration();
    layOutScoreLine(0);
    layOutScoreLine(1);
    layOutTopLine();
    fitPlayerButton(trelvo::Player::One);
    fitPlayerButton(trelvo::Player::Two);
}

// The name on turn, elided so that "ist  dran!" always follows it inside the surface. A name longer than
// the room from its designed place starts further left, as far as the surface's margin, before it is cut:
// the line's left part is empty at every size, and the name says whose turn it is.
void Surface::layOutTopLine() {
    const int gap = scale_.scaled(labelGap);
    const int end = width() - gap - Label4->width() - scale_.scaled(lineMargin); // where the name must end
    const int designedLeft = scale_.scaled(namePlace.x());
    // A pixel more than the whole-pixel width: the eliding measures in fractions of one.
    const QString& name = playerNames_[onTurn_];
    const int wanted = INFO->fontMetrics().horizontalAdvance(name) + 1;
    const int left = std::max(scale_.scaled(lineMargin), std::min(designedLeft, end - wanted));
    if (INFO->x() != left)
        INFO->move(left, INFO->y());
    // Told apart from the other player's name, as on the hand-over buttons.
    INFO->setText(fitName(INFO, name, end - left, {}, playerNames_[1 - onTurn_]));
    // One resize to the size it ends at: a redraw of the same name leaves it where it was, and a screen
    // reader is told of no move (a natural height apart from the line's, as where the designed font is
    // matched by another, would otherwise be passed through on every redraw).
    INFO->resize(INFO->sizeHint().width(), scale_.scaled(topLineHeight));
    // Drawn larger, both texts stand on one baseline: centred in lines of one height. At the designed size
    // each keeps its designed height, as laid out.
    if (scale_.factor() > 1)
        Label4->resize(Label4->width(), INFO->height());
    Label4->move(std::max(scale_.scaled(dranPlace.x()), INFO->x() + INFO->width() + gap), Label4->y());
}

// A score line inside the score box: its caption cut short before the colon to leave room for the count,
// which follows it.
void Surface::layOutScoreLine(int lineIndex) {
    QLabel* caption = captionLabels_[std::size_t(lineIndex)];
    QLabel* value = winsLabels_[std::size_t(lineIndex)];
    value->adjustSize();
    const QString colon = QStringLiteral(":");
    const int gap = scale_.scaled(2);
    const int room = GroupBox1->width() - caption->x() - gap - value->width() - scale_.scaled(4) -
                     caption->fontMetrics().horizontalAdvance(colon);
    caption->setText(fitName(caption, captions_[std::size_t(lineIndex)], room, colon,
                             captions_[std::size_t(1 - lineIndex)]));
    caption->adjustSize();
    value->move(std::max(scale_.scaled(scoreLines[std::size_t(lineIndex)].valuePlace.x()),
                         caption->x() + caption->width() + gap),
                value->y());
}

void Surface::fitPlayerButton(trelvo::Player player) {
    QPushButton* button = playerButton(player);
    const std::size_t index = player == trelvo::Player::One ? 0 : 1;
    // An ampersand is shown, not taken for a mnemonic.
    button->setText(
        fitName(button, playerNames_[index], button->width() - scale_.scaled(8), {}, playerNames_[1 - index])
            .replace(u'&', QStringLiteral("&&")));
}

// ---- size ---------------------------------------------------------------------------------------

// As large as the table holds, in its middle. Laid out anew only when the factor changes.
void Surface::fitToTable() {
    const QWidget* table = parentWidget();
    if (scale_.apply(scale_.fitting(table->size()))) {
        // A font of whole pixels is a little larger or smaller than the factor: the texts take the room
        // they need, the narration its two lines.
        Label4->adjustSize();
        narration_->resize(narration_->width(), std::max(narration_->height(), twoLinesHeight(narration_)));
        layOutTexts();
        update();
    }
    move(std::max(0, (table->width() - width()) / 2), std::max(0, (table->height() - height()) / 2));
}

bool Surface::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        fitToTable();
    if (event->type() == QEvent::KeyPress && watched != parentWidget()) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (watched == Button16)
            emit typedOnComputer(key->text()); // the key then goes on to the button
        if (const std::optional<Direction> arrow = arrowOf(key->key(), key->modifiers()))
            return moveByArrow(static_cast<QWidget*>(watched), *arrow);
    }
    return QWidget::eventFilter(watched, event);
}

// ---- focus --------------------------------------------------------------------------------------

void Surface::setShown(QWidget* control, bool shown) {
    focusPlace_.setShown(control, shown);
}

bool Surface::focusNextPrevChild(bool next) {
    return focusPlace_.moveOn(next) || QWidget::focusNextPrevChild(next);
}

// Inside the surface's edge, a pixel in from it.
void Surface::paintEvent(QPaintEvent*) {
    if (!hasFocus())
        return;
    QPainter p(this);
    drawFocusMark(p, rect().adjusted(1, 1, -1, -1), look::tableColours(drawnContrast(this)).focus,
                  FocusMark::Dashed, this);
}

void Surface::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void Surface::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}
