// The playing surface: its designed layout, drawn larger by one factor as the window grows or the zoom
// keys step it, its focus mark, and the focus kept on its place when a control vanishes.

#include "look/Look.h"
#include "Pixels.h"
#include "ProgramFixture.h"
#include "table/ScoreBox.h"

#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QSet>

#include <cmath>
#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's own count: it takes over the allocator, whose statistics then say nothing.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

class SurfaceTest : public QObject {
    Q_OBJECT

private slots:
    void sticksStandWhereDesigned();
    void tabOrderFollowsTheRowThenTheButtons();
    void tabGoesOnFromTheVanishedControlsPlace();
    void theArrowsGoAsTheEyeSees_data();
    void theArrowsGoAsTheEyeSees();
    void theArrowsGoOnFromAVanishedControlsPlace_data();
    void theArrowsGoOnFromAVanishedControlsPlace();
    void scoreLinesSitInsideTheScoreBox_data();
    void scoreLinesSitInsideTheScoreBox();
    void theTableGrowsWithTheWindow_data();
    void theTableGrowsWithTheWindow();
    void zoomKeysStepTheWindowsSize();
    void theZoomItemsAreOfferedWhereTheyAct();
    void theFocusOnTheSurfaceShows_data();
    void theFocusOnTheSurfaceShows();
    void resizesAllocateNothingMore();
    void aControlIsMarkedOnlyWithTheFocus_data();
    void aControlIsMarkedOnlyWithTheFocus();
    void theNarrationKeepsItsHintWhole_data();
    void theNarrationKeepsItsHintWhole();
    void theTopLineStandsOnOneBaseline_data();
    void theTopLineStandsOnOneBaseline();
};

void SurfaceTest::sticksStandWhereDesigned() {
    Program p;
    const int lefts[] = {312, 328, 296, 280, 264, 248, 232, 216, 200, 184,
                         168, 152, 136, 120, 104, 88,  72,  56,  40,  24};
    for (int k = 1; k <= 20; ++k) {
        QCOMPARE(p.stick(k)->geometry(), QRect(lefts[k - 1], 56, 9, 81));
        QCOMPARE(p.stick(k)->accessibleName(), QStringLiteral("Streichholz %1").arg(k));
        QVERIFY(p.stick(k)->text().isEmpty());
    }
}

// The score box sits between Weiter and stick 16 but takes no focus itself.
void SurfaceTest::tabOrderFollowsTheRowThenTheButtons() {
    Program p;
    QStringList expected;
    for (int k = 1; k <= 15; ++k)
        expected << QStringLiteral("Button%1").arg(k);
    expected << role::closeTurn << role::newRow << "S16"
             << "S17"
             << "S18"
             << "S19"
             << "S20" << role::handOverToTwo << role::handOverToOne;
    QStringList chain;
    QWidget* w = p.stick(1);
    do {
        if (expected.contains(w->objectName()) && !chain.contains(w->objectName()))
            chain << w->objectName();
        w = w->nextInFocusChain();
    } while (w != p.stick(1));
    QCOMPARE(chain, expected);
}

void SurfaceTest::theArrowsGoAsTheEyeSees_data() {
    QTest::addColumn<qreal>("factor");
    QTest::addColumn<bool>("twoPlayers");
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("to"); // empty: the focus stays, and the edge is told
    for (qreal factor : {1.0, 2.0}) {
        const auto row = [factor](const char* from, Qt::Key key, const char* to, bool twoPlayers = false) {
            QTest::addRow("%s %s, factor %g", from, qPrintable(QKeySequence(key).toString()), factor)
                << factor << twoPlayers << from << int(key) << to;
        };
        // Stick 2 stands rightmost, stick 1 beside it, then 3, 4 … leftwards; Tab goes 1, 2, 3.
        row("Button1", Qt::Key_Right, "Button2");
        row("Button2", Qt::Key_Right, "");
        row("Button2", Qt::Key_Left, "Button1");
        row("Button1", Qt::Key_Left, "Button3");
        row("Button3", Qt::Key_Right, "Button1");
        row("Button8", Qt::Key_Left, "Button9");
        row("Button15", Qt::Key_Left, ""); // sticks 16 to 20 are not on the table
        row("Button15", Qt::Key_Up, "");
        // Down to the button below; up to the stick above it.
        row("Button15", Qt::Key_Down, role::closeTurn);
        row("Button6", Qt::Key_Down, role::newRow);
        row("Button2", Qt::Key_Down, role::newRow);
        row(role::closeTurn, Qt::Key_Up, "Button11");
        row(role::newRow, Qt::Key_Up, "Button6");
        row(role::closeTurn, Qt::Key_Right, role::newRow);
        row(role::newRow, Qt::Key_Left, role::closeTurn);
        row(role::closeTurn, Qt::Key_Left, ""); // the score box takes no focus
        row(role::newRow, Qt::Key_Right, "");
        row(role::closeTurn, Qt::Key_Down, "");
        // The hand-over buttons, one above the other.
        row(role::handOverToOne, Qt::Key_Down, role::handOverToTwo, true);
        row(role::handOverToTwo, Qt::Key_Up, role::handOverToOne, true);
        row(role::handOverToOne, Qt::Key_Right, role::newRow, true);
        row(role::handOverToTwo, Qt::Key_Down, "", true);
    }
}

// The arrows move the focus to the control drawn that way of the focused one, whatever the Tab order; at
// the edge the focus stays, and the edge is told and shown.
void SurfaceTest::theArrowsGoAsTheEyeSees() {
    QFETCH(qreal, factor);
    QFETCH(bool, twoPlayers);
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(QString, to);
    Program p;
    if (twoPlayers)
        p.playTwoPlayers();
    p.zoomTable(factor);
    QWidget* start = p.in(from.toLatin1());
    start->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), start);
    QTest::keyClick(start, Qt::Key(key));
    QCOMPARE(QApplication::focusWidget()->objectName(), to.isEmpty() ? from : to);
    QCOMPARE(p.Form1.game().state().remaining, 15); // nothing taken, nothing pressed
    if (to.isEmpty()) {
        const QString edge = key == Qt::Key_Left    ? "Ganz links."
                             : key == Qt::Key_Right ? "Ganz rechts."
                             : key == Qt::Key_Up    ? "Ganz oben."
                                                    : "Ganz unten.";
        QTRY_COMPARE(p.text(controls::window::narration), edge);
    }
}

void SurfaceTest::theArrowsGoOnFromAVanishedControlsPlace_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("to");
    QTest::newRow("Left") << int(Qt::Key_Left) << "Button3";
    QTest::newRow("Right") << int(Qt::Key_Right) << "Button2";
    QTest::newRow("Down") << int(Qt::Key_Down) << role::newRow;
}

// A stick taken with Space leaves the focus on the surface, in its place: the arrows go on from there.
void SurfaceTest::theArrowsGoOnFromAVanishedControlsPlace() {
    QFETCH(int, key);
    QFETCH(QString, to);
    Program p;
    p.stick(1)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(p.stick(1), Qt::Key_Space);
    QVERIFY(p.stick(1)->isHidden());
    QCOMPARE(QApplication::focusWidget(), p.in(controls::window::surface));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(QApplication::focusWidget()->objectName(), to);
}

void SurfaceTest::tabGoesOnFromTheVanishedControlsPlace() {
    Program p;
    QCOMPARE(QApplication::focusWidget(), p.stick(1));
    typeKey(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), p.stick(2));
    typeKey(Qt::Key_Space);
    QVERIFY(p.stick(2)->isHidden());
    typeKey(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), p.stick(3));
    typeKey(Qt::Key_Space);
    typeKey(Qt::Key_Backtab); // back past stick 2, which has gone
    QCOMPARE(QApplication::focusWidget(), p.stick(1));

    // A stick the computer takes leaves the focus with the window too: from 13 it takes stick 1.
    p.action(controls::window::Computer1)->trigger();
    QVERIFY(p.stick(1)->isHidden());
    QVERIFY(!qobject_cast<Stick*>(QApplication::focusWidget()));
    typeKey(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), p.stick(4));
    typeKey(Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), p.in(role::handOverToOne)->isVisible() ? p.in(role::handOverToOne)
                                          : p.in("S20")->isVisible()             ? p.in("S20")
                                                                                 : p.in(role::newRow));
}

void SurfaceTest::scoreLinesSitInsideTheScoreBox_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("at start") << ""
                              << "";
    QTest::newRow("named") << "Anna"
                           << "Ben";
    QTest::newRow("long names") << QString(200, u'W') << QString(200, u'm');
}

void SurfaceTest::scoreLinesSitInsideTheScoreBox() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    Program p;
    if (!first.isEmpty())
        p.nameThePlayers(first, second);
    auto* box = p.in<ScoreBox>(role::scoreBox);
    QCOMPARE(box->geometry(), QRect(8, 152, 113, 81));
    // The frame as drawn: no pixel of its colour inside a line's place, which a line on the frame or over
    // it would hold, since the lines leave the surface's ground showing around their letters.
    const QImage shot = box->grab().toImage();
    const QRgb frame = look::tableColours(look::Contrast::Designed).frame.rgb();
    const auto framePixelsIn = [&shot, frame](QRect area) {
        int count = 0;
        for (int y = std::max(0, area.top()); y <= std::min(shot.height() - 1, area.bottom()); ++y)
            for (int x = std::max(0, area.left()); x <= std::min(shot.width() - 1, area.right()); ++x)
                count += (shot.pixel(x, y) & 0xFFFFFF) == (frame & 0xFFFFFF);
        return count;
    };
    QVERIFY2(framePixelsIn(shot.rect()) > box->width(), "the frame is drawn");
    for (const char* line :
         {role::firstScoreCaption, role::firstScoreWins, role::secondScoreCaption, role::secondScoreWins}) {
        const QRect place = p.in(line)->geometry();
        QVERIFY2(box->rect().contains(place), line);
        QCOMPARE(framePixelsIn(place.adjusted(-1, -1, 1, 1)), 0);
        QVERIFY2(place.top() > box->titleRect().bottom(), line);
    }
    QCOMPARE(p.in(role::firstScoreCaption)->pos(), QPoint(8, 16));
    QCOMPARE(p.in(role::secondScoreCaption)->pos(), QPoint(8, 48));
}

namespace {

// Every named control of the surface with its geometry there, and the pixel sizes of the fonts drawn.
struct SurfaceLayout {
    QSize size;
    QHash<QString, QRect> controls;
    QHash<QString, int> fontPixels;
};

SurfaceLayout layoutOf(const QWidget* surface) {
    SurfaceLayout out{surface->size(), {}, {}};
    for (const QWidget* control : surface->findChildren<QWidget*>())
        if (!control->objectName().isEmpty()) {
            out.controls[control->objectName()] = control->geometry();
            out.fontPixels[control->objectName()] = control->font().pixelSize();
        }
    return out;
}

bool near(int actual, qreal expected, qreal slack = 1) {
    return std::abs(actual - expected) <= slack;
}

// `shown` is `designed` drawn larger by `factor`: each control's edges within a pixel, a text label's
// size with its text, within a twentieth; each font's pixel size within one.
void expectScaled(const SurfaceLayout& shown, const SurfaceLayout& designed, qreal factor, const Program& p) {
    QVERIFY(near(shown.size.width(), designed.size.width() * factor));
    QVERIFY(near(shown.size.height(), designed.size.height() * factor));
    for (auto it = designed.controls.cbegin(); it != designed.controls.cend(); ++it) {
        const QRect d = it.value();
        const QRect s = shown.controls.value(it.key());
        const QByteArray where = it.key().toLatin1() + " at " + QByteArray::number(factor);
        // A text is drawn in whole pixels of font size: where it sets a size, or a place after it, that
        // follows the text, within a twentieth.
        // A short text is whole pixels wide at both sizes: half a pixel off at the designed size, drawn
        // larger, and half a pixel off again (Qt 6.11 draws a "0" at 1.86 times the font 12 wide, where
        // 7 times 1.86 is 13).
        const bool text = qobject_cast<QLabel*>(p.in(it.key())) != nullptr;
        const auto slack = [text, factor](qreal length) {
            return text ? std::max((factor + 1) / 2, length / 20) : 1.0;
        };
        QVERIFY2(near(s.x(), d.x() * factor, slack(d.x() * factor)) && near(s.y(), d.y() * factor), where);
        const qreal slackX = slack(d.width() * factor);
        const qreal slackY = slack(d.height() * factor);
        QVERIFY2(near(s.width(), d.width() * factor, slackX) && near(s.height(), d.height() * factor, slackY),
                 where + ": " + QByteArray::number(s.width()) + " x " + QByteArray::number(s.height()) +
                     ", designed " + QByteArray::number(d.width()) + " x " + QByteArray::number(d.height()));
        QVERIFY2(near(shown.fontPixels.value(it.key()), designed.fontPixels.value(it.key()) * factor), where);
    }
}

} // namespace

void SurfaceTest::theTableGrowsWithTheWindow_data() {
    QTest::addColumn<qreal>("factor"); // 0: the window maximised
    QTest::newRow("designed") << 1.0;
    QTest::newRow("one and a half") << 1.5;
    QTest::newRow("twice") << 2.0;
    QTest::newRow("maximised") << 0.0;
}

// The whole surface grows by the largest factor the window's client area holds, in its middle, and is
// played where it is drawn; back at the designed size, everything is where it was, to the pixel.
void SurfaceTest::theTableGrowsWithTheWindow() {
    QFETCH(qreal, factor);
    Program p;
    QWidget* surface = p.in(controls::window::surface);
    QWidget* table = p.in(controls::window::table);
    const SurfaceLayout designed = layoutOf(surface);
    QCOMPARE(designed.controls.value(role::closeTurn), QRect(136, 184, 75, 25));
    QCOMPARE(table->size(), designed.size);
    const bool maximised = factor == 0;
    if (maximised) {
        p.Form1.showMaximized();
        QTRY_VERIFY(table->width() > designed.size.width());
        factor = std::min(qreal(table->width()) / designed.size.width(),
                          qreal(table->height()) / designed.size.height());
    } else {
        // 40 pixels wider than the factor needs: the height sets the factor, and the surface stands in
        // the middle of the width.
        const QSize room(int(std::lround(designed.size.width() * factor)) + 40,
                         int(std::lround(designed.size.height() * factor)));
        QVERIFY(p.tableTo(room));
    }
    expectScaled(layoutOf(surface), designed, factor, p);
    QVERIFY(table->rect().contains(surface->geometry()));
    // Every text whole at its size: the top line, and the narration's two lines within the surface.
    for (const char* name : {role::nameOnTurn, role::isOnTurn, role::firstScoreCaption, role::firstScoreWins,
                             role::secondScoreCaption, role::secondScoreWins}) {
        auto* label = p.in<QLabel>(name);
        QVERIFY2(label->width() >= label->sizeHint().width(), name);
    }
    auto* narration = p.in<QLabel>(controls::window::narration);
    QVERIFY(narration->height() >= 2 * narration->fontMetrics().height());
    QVERIFY(narration->geometry().bottom() < surface->height());
    QVERIFY((surface->geometry().center() - table->rect().center()).manhattanLength() <= 2);
    QVERIFY(p.Form1.rect().contains(p.stick(20)->mapTo(&p.Form1, p.stick(20)->rect().bottomLeft())));

    // A click at the lower end of stick 15 as drawn, which at the designed size is below every stick.
    const QPoint lowEnd =
        p.stick(15)->mapTo(&p.Form1, QPoint(p.stick(15)->width() / 2, p.stick(15)->height() - 3));
    QTest::mouseClick(p.Form1.windowHandle(), Qt::LeftButton, {}, lowEnd);
    QVERIFY(p.stick(15)->isHidden());
    p.click(role::newRow);

    p.Form1.showNormal();
    if (maximised) // given back its designed size, with the menu bar as designed
        QTRY_COMPARE(table->size(), designed.size);
    QVERIFY(p.tableTo(designed.size));
    const SurfaceLayout back = layoutOf(surface);
    QCOMPARE(back.size, designed.size);
    for (auto it = designed.controls.cbegin(); it != designed.controls.cend(); ++it)
        QCOMPARE(back.controls.value(it.key()), it.value());
    QCOMPARE(surface->pos(), QPoint(0, 0));
    p.Form1.resize(p.Form1.size() - QSize(100, 100)); // smaller than designed it cannot be made
    QVERIFY(waitUntilIdle());
    QCOMPARE(table->size(), designed.size);
}

// Strg++ and Strg+- step the window's size by a quarter of the designed size, never below it nor beyond
// the screen; Strg+0 gives the designed size back, from a maximised window too.
void SurfaceTest::zoomKeysStepTheWindowsSize() {
    Program p;
    QVERIFY(activated(p));
    QWidget* table = p.in(controls::window::table);
    QWidget* surface = p.in(controls::window::surface);
    const SurfaceLayout designed = layoutOf(surface);
    const auto tableAt = [&](qreal factor) {
        return QSize(int(std::lround(designed.size.width() * factor)),
                     int(std::lround(designed.size.height() * factor)));
    };
    QCOMPARE(p.action(controls::window::largerItem)->shortcuts().value(0),
             QKeySequence(Qt::CTRL | Qt::Key_Plus));
    QCOMPARE(p.action(controls::window::smallerItem)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Minus));
    QCOMPARE(p.action(controls::window::designedSizeItem)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));

    typeKey(Qt::Key_Plus, Qt::ControlModifier);
    QTRY_COMPARE(table->size(), tableAt(1.25));
    expectScaled(layoutOf(surface), designed, 1.25, p);
    typeKey(Qt::Key_Plus, Qt::ControlModifier);
    QTRY_COMPARE(table->size(), tableAt(1.5));
    typeKey(Qt::Key_Minus, Qt::ControlModifier);
    QTRY_COMPARE(table->size(), tableAt(1.25));
    typeKey(Qt::Key_Minus, Qt::ControlModifier);
    QTRY_COMPARE(table->size(), designed.size);
    typeKey(Qt::Key_Minus, Qt::ControlModifier); // never smaller than designed
    QVERIFY(waitUntilIdle());
    QCOMPARE(table->size(), designed.size);

    const QRect screen = p.Form1.screen()->availableGeometry();
    const QPoint place = p.Form1.pos();
    for (int round = 1; round <= 2; ++round) { // the place given back every time, not only the first
        for (int i = 0; i < 20; ++i)
            typeKey(Qt::Key_Plus, Qt::ControlModifier);
        QVERIFY(waitUntilIdle());
        QVERIFY(table->width() > designed.size.width());
        QVERIFY2(screen.contains(p.Form1.frameGeometry()),
                 "the steps that do not fit the screen are not taken");
        QVERIFY2(p.Form1.pos() != place, "the grown window had to move to stay on the screen");
        typeKey(Qt::Key_0, Qt::ControlModifier);
        QTRY_COMPARE(table->size(), designed.size);
        QTRY_COMPARE(p.Form1.pos(), place);
    }

    p.Form1.showMaximized();
    QTRY_VERIFY(table->width() > designed.size.width());
    typeKey(Qt::Key_0, Qt::ControlModifier);
    QTRY_COMPARE(table->size(), designed.size);
    QVERIFY(!p.Form1.isMaximized());
    const SurfaceLayout back = layoutOf(surface);
    for (auto it = designed.controls.cbegin(); it != designed.controls.cend(); ++it)
        QCOMPARE(back.controls.value(it.key()), it.value());
}

// "Größer" and "Kleiner", as their menu opens, are enabled exactly where their key changes the window,
// walking up to the largest step the screen holds and back, and from a maximised window; a key whose item
// is not offered still leaves the window as it is.
void SurfaceTest::theZoomItemsAreOfferedWhereTheyAct() {
    Program p;
    QVERIFY(activated(p));
    QWidget* table = p.in(controls::window::table);
    QAction* larger = p.action(controls::window::largerItem);
    QAction* smaller = p.action(controls::window::smallerItem);
    const QSize designed = table->size();
    const auto offered = [&](QAction* item) {
        auto* menu = p.in<QMenu>(controls::window::viewMenu);
        QWidget* focused = QApplication::focusWidget();
        menu->popup(p.Form1.mapToGlobal(QPoint()));
        const bool enabled = item->isEnabled();
        menu->hide();
        // The keys go where they went before (the offscreen platform gives the focus back to no window).
        p.Form1.activateWindow();
        if (focused)
            focused->setFocus();
        (void)QTest::qWaitFor([&] {
            return QApplication::activePopupWidget() == nullptr && QApplication::focusWidget() == focused;
        });
        return enabled;
    };
    // Whether the key changed the window.
    const auto press = [&](Qt::Key key) {
        const QSize before = table->size();
        const bool maximised = p.Form1.isMaximized();
        typeKey(key, Qt::ControlModifier);
        if (!waitUntilIdle())
            return false;
        return table->size() != before || p.Form1.isMaximized() != maximised;
    };
    QVERIFY(!offered(smaller));
    const bool roomToGrow = offered(larger); // at scale 2 on a small screen there is none
    int grown = 0;
    for (bool growing = true; growing; ++grown) {
        growing = offered(larger);
        QCOMPARE(press(Qt::Key_Plus), growing);
        QVERIFY(grown < 40);
    }
    auto* news = p.in<QLabel>(controls::window::narration);
    QTRY_COMPARE(news->text(), QStringLiteral("Größer geht es nicht: Der Bildschirm reicht nicht."));
    QCOMPARE(offered(smaller), roomToGrow);
    for (bool shrinking = true; shrinking;) {
        shrinking = offered(smaller);
        QCOMPARE(press(Qt::Key_Minus), shrinking);
    }
    QTRY_COMPARE(news->text(), QStringLiteral("Kleiner geht es nicht: Das ist die ursprüngliche Größe."));
    QCOMPARE(offered(larger), roomToGrow);

    p.Form1.showMaximized();
    QTRY_VERIFY(table->width() > designed.width());
    QVERIFY(offered(smaller));
    const bool growing = offered(larger);
    QCOMPARE(press(Qt::Key_Plus), growing);
    if (growing)
        p.Form1.showMaximized();
    QTRY_VERIFY(p.Form1.isMaximized());
    QCOMPARE(press(Qt::Key_Minus), true);
    QVERIFY(!p.Form1.isMaximized());
}

// The focus resting on the surface shows as a frame along its edge, in a colour that stands out on the
// blue, at any size; it goes when a control has the focus.
void SurfaceTest::theFocusOnTheSurfaceShows_data() {
    QTest::addColumn<qreal>("factor");
    QTest::newRow("designed") << 1.0;
    QTest::newRow("twice") << 2.0;
}

void SurfaceTest::theFocusOnTheSurfaceShows() {
    QFETCH(qreal, factor);
    Program p;
    QVERIFY(activated(p));
    QWidget* surface = p.in(controls::window::surface);
    const QSize designed = surface->size();
    p.zoomTable(factor);
    QVERIFY(near(surface->width(), designed.width() * factor));
    // The colours of the band along the surface's edge, as deep as the mark is at this factor.
    const auto surfaceEdgeColours = [&] {
        return edgeColours(surface->grab().toImage(), int(std::lround(4 * factor)));
    };
    const QRgb blue = QColor(0, 0, 255).rgb() & 0xffffff;
    QCOMPARE(surfaceEdgeColours(), QSet<QRgb>{blue});

    p.stick(1)->setFocus();
    typeKey(Qt::Key_Space); // stick 1 goes; the focus rests on the surface
    QVERIFY(p.stick(1)->isHidden());
    QCOMPARE(QApplication::focusWidget(), surface);
    const QSet<QRgb> marked = surfaceEdgeColours();
    qreal best = 0;
    for (QRgb colour : marked)
        best = std::max(best, contrast(colour, blue));
    QVERIFY2(best >= 3, qPrintable(QStringLiteral("contrast %1 to the blue").arg(best)));
    // The top line: a pixel in from the edge, as wide as the factor draws 2 pixels, and no wider; looked at
    // between the sides, which run down every row.
    const QImage shot = surface->grab().toImage();
    const int width = std::max(2, int(std::lround(2 * factor)));
    const auto whiteIn = [&shot, blue, width](int row) {
        for (int x = width + 2; x < shot.width() - width - 2; ++x)
            if ((shot.pixel(x, row) & 0xffffff) != blue)
                return true;
        return false;
    };
    QVERIFY(!whiteIn(0));
    for (int row = 1; row <= width; ++row)
        QVERIFY2(whiteIn(row), qPrintable(QStringLiteral("row %1").arg(row)));
    QVERIFY(!whiteIn(width + 1));

    typeKey(Qt::Key_Tab); // on to stick 2: the mark goes
    QCOMPARE(QApplication::focusWidget(), p.stick(2));
    QCOMPARE(surfaceEdgeColours(), QSet<QRgb>{blue});
}

namespace {

// What the program has allocated and not given back, in bytes.
std::size_t allocatedBytes() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

} // namespace

// Laying the surface out anew keeps nothing of the sizes it has been at: after a thousand resizes the
// window holds the same objects, and no more memory than the toolkit's caches and other threads take and
// give back meanwhile (up to some 80 kilobytes, either way): a leak of a few hundred bytes a resize, a
// picture of a control's size or more, passes the limit.
void SurfaceTest::resizesAllocateNothingMore() {
    Program p;
    const QSize designed = p.Form1.size();
    const auto resize = [&](int times) {
        for (int step = 0; step < times; ++step) {
            p.Form1.resize(designed + QSize(40 * (step % 10 + 1), 25 * (step % 10 + 1)));
            QCoreApplication::processEvents();
        }
    };
    resize(100); // the toolkit's caches fill with every size
    const qsizetype objects = p.Form1.findChildren<QObject*>().size();
    const std::size_t before = allocatedBytes();
    resize(1000);
    const auto grown = static_cast<long long>(allocatedBytes()) - static_cast<long long>(before);
    qInfo("allocated after 1000 resizes: %+lld bytes", grown);
    QCOMPARE(p.Form1.findChildren<QObject*>().size(), objects);
    QVERIFY(grown <= 256 * 1024);
}

// A stick and a button of the table show a mark while they have the focus, and only then: white along the
// stick's edge, on the blue, and black inside the button's light face. The mark is as wide as the factor.
void SurfaceTest::aControlIsMarkedOnlyWithTheFocus_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<qreal>("factor");
    for (const char* control : {role::newRow, "Button1"})
        for (qreal factor : {1.0, 2.75})
            QTest::addRow("%s, factor %g", control, factor) << control << factor;
}

void SurfaceTest::aControlIsMarkedOnlyWithTheFocus() {
    QFETCH(QString, control);
    QFETCH(qreal, factor);
    Program p;
    QVERIFY(activated(p));
    p.zoomTable(factor);
    QWidget* marked = p.in(control);
    QWidget* elsewhere = p.in(control == "Button1" ? role::newRow : "Button1");
    elsewhere->setFocus();
    const QImage unfocused = marked->grab().toImage();
    marked->setFocus();
    QVERIFY(marked->hasFocus());
    const QImage focused = marked->grab().toImage();
    // The style draws a focused button a little otherwise too; the mark is what turns to its colour.
    const QRgb colour = QColor(control == "Button1" ? Qt::white : Qt::black).rgb();
    int pixels = 0;
    for (int y = 0; y < focused.height(); ++y)
        for (int x = 0; x < focused.width(); ++x)
            if (focused.pixel(x, y) == colour && unfocused.pixel(x, y) != colour)
                ++pixels;
    // A dotted frame a third inked, round the control, as many pixels wide as the factor; a mark of one
    // pixel at a large factor has a third of that.
    const int least = int((marked->width() + marked->height()) * factor / 3);
    QVERIFY2(pixels >= least,
             qPrintable(QStringLiteral("%1 pixels marked, %2 wanted").arg(pixels).arg(least)));
}

void SurfaceTest::theNarrationKeepsItsHintWhole_data() {
    QTest::addColumn<qreal>("factor"); // 0: as large as a maximised window draws it
    QTest::addColumn<QString>("name");
    const std::pair<const char*, QString> names[] = {
        {"short", QStringLiteral("Ida")},
        {"long", QStringLiteral("Maximilian Alexander von Hohenstein-Lichtenberg")},
        {"one long word", QStringLiteral("Donaudampfschifffahrtsgesellschaftskapitänswitwe")},
        {"longer than the line holds",
         QStringLiteral("Maximiliane Friederike von Hohenzollern-Sigmaringen-Liechtenstein zu Hohenberg")},
        // Player 2's name below begins alike: the first letters alone would not tell them apart.
        {"alike at the start", QStringLiteral("Bartholomäus Konstantin von Hohenzollern-Sigmaringen")},
    };
    for (const auto& [label, name] : names) {
        QTest::addRow("%s, designed", label) << 1.0 << name;
        QTest::addRow("%s, twice", label) << 2.0 << name;
        QTest::addRow("%s, maximised", label) << 0.0 << name;
    }
}

// A long name that would push the end of a game's narration out of its two lines is cut short there: it
// keeps at least its first letters and the "…" that says it was cut, the sentence and the hint stay whole,
// and the whole text is the tooltip and what a screen reader reads.
void SurfaceTest::theNarrationKeepsItsHintWhole() {
    QFETCH(qreal, factor);
    QFETCH(QString, name);
    Program p;
    // Player 2's name is longer still, and not in the narration: it is not the one to cut short.
    p.nameThePlayers(name, "Bartholomäus Konstantin von Hohenzollern-Sigmaringen-Liechtenstein-Habsburg");
    if (factor == 0) {
        p.Form1.showMaximized();
        QVERIFY(QTest::qWaitFor([&] { return p.Form1.findChild<Surface*>()->factor() > 1; }));
    } else {
        p.zoomTable(factor);
    }
    for (int turn = 0; turn < 5; ++turn) { // three sticks a turn: player 1 takes the last
        p.takeFromLeft(3);
        if (turn < 4)
            p.click(turn % 2 == 0 ? role::handOverToTwo : role::handOverToOne);
    }
    QCOMPARE(p.boxes.texts(), QStringList{"Verloren"});
    const QString before = QStringLiteral("Spiel vorbei: ");
    const QString after =
        QStringLiteral(" hat das letzte Streichholz genommen. „Weiter“ legt eine neue Reihe.");
    auto* narration = p.in<QLabel>(controls::window::narration);
    const QString shown = narration->text();
    QVERIFY2(shown.startsWith(before) && shown.endsWith(after), qPrintable(shown));
    const QString nameShown = shown.mid(before.size(), shown.size() - before.size() - after.size());
    if (name.size() <= 3) {
        QCOMPARE(nameShown, name);
    } else if (nameShown != name) {
        QVERIFY2(nameShown.endsWith(u'…') && nameShown.size() > 3 && name.startsWith(nameShown.chopped(1)),
                 qPrintable(shown));
        QVERIFY(narration->toolTip().remove(QStringLiteral("<br>")).contains(name)); // broken into lines
    }
    QVERIFY(narration->heightForWidth(narration->width()) <= narration->height());
    QVERIFY(narration->geometry().bottom() < narration->parentWidget()->height());
    // What a screen reader reads: the label's name where it has one, else its text.
    QCOMPARE(narration->accessibleName().isEmpty() ? shown : narration->accessibleName(),
             before + name + after);
}

void SurfaceTest::theTopLineStandsOnOneBaseline_data() {
    QTest::addColumn<qreal>("factor");
    for (qreal factor : {1.5, 2.0, 2.75})
        QTest::addRow("factor %g", factor) << factor;
}

// Drawn larger, the name on turn and "ist  dran!" stand on one line: the lowest red row of each, with a
// name without descenders, is the same row on the screen.
void SurfaceTest::theTopLineStandsOnOneBaseline() {
    QFETCH(qreal, factor);
    Program p;
    p.nameThePlayers("Ida", "Ben");
    p.zoomTable(factor);
    QWidget* surface = p.in(controls::window::surface);
    const QImage shot = surface->grab().toImage();
    const auto lowestRedRow = [&](const char* name) {
        const QWidget* label = p.in(name);
        const QRect area(label->mapTo(surface, QPoint()), label->size());
        int lowest = -1;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (QColor(shot.pixel(x, y)).red() > 200 && QColor(shot.pixel(x, y)).blue() < 100)
                    lowest = y;
        return lowest;
    };
    QCOMPARE(p.text(role::nameOnTurn), QStringLiteral("Ida"));
    QVERIFY(lowestRedRow(role::nameOnTurn) > 0);
    QCOMPARE(lowestRedRow(role::nameOnTurn), lowestRedRow(role::isOnTurn));
}

QTEST_MAIN(SurfaceTest)
#include "SurfaceTest.moc"
