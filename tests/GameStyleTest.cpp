// The program's style: every focus a player can put in a dialog or box is marked, seen on the screen, at
// the designed size and drawn larger; in high contrast, everything stands out from what it is drawn on.

#include "look/Look.h"
#include "look/SurfaceScale.h"
#include "Pixels.h"
#include "ProgramFixture.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOption>
#include <QTextEdit>

namespace {

// The controls of `dialog` a player can put the focus on, by the keyboard or the mouse; the parts of a
// spin box or a text area are the control itself.
QList<QWidget*> focusableControls(QWidget* dialog) {
    QList<QWidget*> out;
    for (QWidget* w : dialog->findChildren<QWidget*>()) {
        const QWidget* parent = w->parentWidget();
        const bool part = qobject_cast<const QAbstractSpinBox*>(parent) != nullptr ||
                          (parent && qobject_cast<const QAbstractScrollArea*>(parent->parentWidget()));
        if (w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus && !part)
            out << w;
    }
    return out;
}

QImage shot(QWidget* dialog, QWidget* focused) {
    focused->setFocus(Qt::OtherFocusReason);
    if (!QTest::qWaitFor([focused] { return focused->hasFocus(); }))
        qWarning("%s took no focus", qPrintable(focused->objectName()));
    return dialog->grab().toImage();
}

// Each part of `window` a player reads or works, as placed in a picture of it: its texts, sticks, buttons,
// fields, text areas, scroll bars, group boxes and menu titles.
QList<std::pair<QString, QRect>> drawnParts(QWidget* window, qreal pixelRatio) {
    QList<std::pair<QString, QRect>> parts;
    const auto add = [&](const QString& name, const QRect& place, const QWidget* in) {
        const QRect logical(in->mapTo(window, place.topLeft()), place.size());
        parts.append({name, QRect((QRectF(logical).topLeft() * pixelRatio).toPoint(),
                                  (QSizeF(logical.size()) * pixelRatio).toSize())});
    };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->window() != window || w->size().isEmpty())
            continue;
        const auto* label = qobject_cast<const QLabel*>(w);
        if ((label != nullptr && !label->text().isEmpty()) || qobject_cast<QAbstractButton*>(w) ||
            qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
            qobject_cast<QTextEdit*>(w) || qobject_cast<QScrollBar*>(w) || qobject_cast<QGroupBox*>(w))
            add(w->objectName() + u' ' + QLatin1String(w->metaObject()->className()), w->rect(), w);
        // The parts a style draws within a control, each judged on its own: a choice's indicator, a
        // scroll bar's slider and a spin box's arrows (each inside the edges around it).
        const QStyle* style = w->style();
        if (auto* choice = qobject_cast<QRadioButton*>(w)) {
            QStyleOptionButton option;
            option.initFrom(choice);
            option.text = choice->text();
            add(w->objectName() + QStringLiteral(" indicator"),
                style->subElementRect(QStyle::SE_RadioButtonIndicator, &option, choice), w);
        }
        if (auto* bar = qobject_cast<QScrollBar*>(w)) {
            QStyleOptionSlider option;
            option.initFrom(bar);
            option.orientation = bar->orientation();
            option.minimum = bar->minimum();
            option.maximum = bar->maximum();
            option.sliderPosition = option.sliderValue = bar->value();
            option.singleStep = bar->singleStep();
            option.pageStep = bar->pageStep();
            if (bar->orientation() == Qt::Horizontal)
                option.state |= QStyle::State_Horizontal;
            const int inset = 2 * std::max(1, scaledLength(1, drawnFactor(bar)));
            add(QStringLiteral("scroll bar's slider"),
                style->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar)
                    .adjusted(inset, inset, -inset, -inset),
                w);
        }
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(w)) {
            QStyleOptionSpinBox option;
            option.initFrom(spin);
            option.buttonSymbols = spin->buttonSymbols();
            option.frame = spin->hasFrame();
            const int inset = 2 * std::max(1, scaledLength(1, drawnFactor(spin)));
            for (const auto part : {QStyle::SC_SpinBoxUp, QStyle::SC_SpinBoxDown})
                add(w->objectName() + QStringLiteral(" arrow"),
                    style->subControlRect(QStyle::CC_SpinBox, &option, part, spin)
                        .adjusted(inset, inset, -inset, -inset),
                    w);
        }
        if (auto* bar = qobject_cast<QMenuBar*>(w))
            for (QAction* title : bar->actions())
                add(QStringLiteral("menu title ") + title->text(), bar->actionGeometry(title), bar);
    }
    if (auto* menu = qobject_cast<QMenu*>(window))
        for (QAction* item : menu->actions())
            if (!item->isSeparator())
                add(QStringLiteral("menu item ") + item->text(), menu->actionGeometry(item), menu);
    return parts;
}

// The parts of `window` that stand out from what they are drawn on by less than 7:1, each with its ratio.
QStringList fainterParts(QWidget* window) {
    // The caret is drawn inverted: over a name chosen whole, blue on its yellow (8:1), which this does not
    // see; over the field's black, white.
    for (QLineEdit* field : window->findChildren<QLineEdit*>())
        field->deselect();
    const QImage shot = window->grab().toImage();
    QStringList faint;
    for (const auto& [name, place] : drawnParts(window, shot.devicePixelRatio()))
        if (const qreal ratio = drawnContrast(shot, place); ratio < 7)
            faint << QStringLiteral("%1 %2:1").arg(name).arg(ratio, 0, 'f', 2);
    return faint;
}

} // namespace

class GameStyleTest : public QObject {
    Q_OBJECT

private slots:
    void everyFocusInEveryDialogIsMarked_data();
    void everyFocusInEveryDialogIsMarked();
    void theMenuTitleHoldingTheKeyboardIsMarked_data();
    void theMenuTitleHoldingTheKeyboardIsMarked();
    void scrollBarsAndIconsAreDrawnAtTheirDialogsFactor_data();
    void scrollBarsAndIconsAreDrawnAtTheirDialogsFactor();
    void everythingStandsOutInHighContrast_data();
    void everythingStandsOutInHighContrast();
    void highContrastChangesOnlyTheColours();
    void theHighContrastColoursOfEachUseStandOut();
    void theMenusAndTheArrowsGrowWithTheTable();
};

void GameStyleTest::everyFocusInEveryDialogIsMarked_data() {
    addEveryDialogAt({1.0, 2.0});
}

void GameStyleTest::everyFocusInEveryDialogIsMarked() {
    QFETCH(QString, dialog);
    QFETCH(qreal, factor);
    Program p;
    p.boxes.answering = false;
    p.zoomTable(factor);
    QStringList checked;
    QVERIFY(p.openDialog(dialog, [&](QWidget* modal) {
        QVERIFY(focusArrivesIn(modal));
        const QList<QWidget*> controls = focusableControls(modal);
        for (QWidget* control : controls) {
            // The focus elsewhere: on the control farthest from this one, whose mark lies clear of it.
            QWidget* other = *std::ranges::max_element(controls, {}, [control](const QWidget* w) {
                return (w->geometry().center() - control->geometry().center()).manhattanLength();
            });
            if (other == control)
                other = modal; // the only control: the dialog itself holds the focus instead
            const QImage without = shot(modal, other);
            const QImage with = shot(modal, control);
            const int reach = int(std::lround(4 * factor));
            const QRect around = QRect(control->mapTo(modal, QPoint()), control->size())
                                     .adjusted(-reach, -reach, reach, reach);
            const int marked = markedPixels(with, without, around);
            const int least = (control->width() + control->height()) / 4; // a mark along it, not a stray dot
            QVERIFY2(marked >= least,
                     qPrintable(QStringLiteral("%1 (%2): %3 pixels marked, %4 wanted")
                                    .arg(control->objectName(), control->metaObject()->className())
                                    .arg(marked)
                                    .arg(least)));
            checked << control->metaObject()->className();
        }
        static_cast<QDialog*>(modal)->reject();
    }));
    QVERIFY(!checked.isEmpty());
    qInfo("%s", qPrintable(checked.join(u' ')));
}

void GameStyleTest::theMenuTitleHoldingTheKeyboardIsMarked_data() {
    QTest::addColumn<qreal>("factor");
    QTest::newRow("designed") << 1.0;
    QTest::newRow("twice") << 2.0;
}

// Alt and a letter open a menu; Esc closes it and leaves the keyboard with the menu bar, on the menu's
// title: that title is marked, as every other focus is, and the mark goes with the keyboard.
void GameStyleTest::theMenuTitleHoldingTheKeyboardIsMarked() {
    QFETCH(qreal, factor);
    Program p;
    QVERIFY(activated(p));
    p.zoomTable(factor);
    QMenuBar* bar = p.Form1.menuBar();
    const QImage without = bar->grab().toImage();
    // The mouse over a title moves no keyboard: nothing is marked.
    QAction* datei = p.in<QMenu>(controls::window::datei1)->menuAction();
    const QPoint onTheTable = p.stick(1)->mapTo(&p.Form1, QPoint(2, 2));
    QTest::mouseMove(p.Form1.windowHandle(), onTheTable);
    QTest::mouseMove(p.Form1.windowHandle(), bar->mapTo(&p.Form1, bar->actionGeometry(datei).center()));
    QTRY_COMPARE(bar->activeAction(), datei);
    QCOMPARE(markedPixels(bar->grab().toImage(), without, bar->rect()), 0);
    QTest::mouseMove(p.Form1.windowHandle(), onTheTable);
    QTRY_COMPARE(bar->activeAction(), nullptr);

    QTest::keyClick(&p.Form1, Qt::Key_A, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    QTRY_VERIFY(bar->hasFocus());
    QAction* title = p.in<QMenu>(controls::window::viewMenu)->menuAction();
    QCOMPARE(bar->activeAction(), title);
    const QImage with = bar->grab().toImage();
    const QRect place = bar->actionGeometry(title);
    const int marked = markedPixels(with, without, place);
    QVERIFY2(marked >= (place.width() + place.height()) / 2, qPrintable(QString::number(marked))); // along it
    QCOMPARE(markedPixels(with, without, bar->rect()), marked); // nothing else marked

    // A second Esc gives the keyboard back to the table, and the title its look.
    QTest::keyClick(bar, Qt::Key_Escape);
    QTRY_VERIFY(!bar->hasFocus());
    QCOMPARE(markedPixels(bar->grab().toImage(), without, bar->rect()), 0);
}

void GameStyleTest::scrollBarsAndIconsAreDrawnAtTheirDialogsFactor_data() {
    addEveryDialogAt({1.0, 2.0});
}

// A dialog drawn larger draws its scroll bars and its buttons' pictures larger with it; at the designed
// size they are the desktop's style's own.
void GameStyleTest::scrollBarsAndIconsAreDrawnAtTheirDialogsFactor() {
    QFETCH(QString, dialog);
    QFETCH(qreal, factor);
    Program p;
    p.boxes.answering = false;
    p.zoomTable(factor);
    // The desktop's style, under the program's.
    const QStyle* desktops = qobject_cast<const QProxyStyle*>(QApplication::style())->baseStyle();
    const int bar = scaledLength(desktops->pixelMetric(QStyle::PM_ScrollBarExtent), factor);
    const int picture = scaledLength(desktops->pixelMetric(QStyle::PM_ButtonIconSize), factor);
    QStringList wrong;
    QVERIFY(p.openDialog(dialog, [&](QWidget* modal) {
        for (const QScrollBar* b : modal->findChildren<QScrollBar*>()) {
            const QSize hint = b->sizeHint();
            if ((b->orientation() == Qt::Vertical ? hint.width() : hint.height()) != bar)
                wrong << QStringLiteral("scroll bar %1x%2").arg(hint.width()).arg(hint.height());
        }
        // The picture's size a button draws at, where the desktop gives it one (as on OK and Cancel).
        for (const QPushButton* b : modal->findChildren<QPushButton*>())
            if (b->iconSize() != QSize(picture, picture))
                wrong << QStringLiteral("%1's picture %2x%3")
                             .arg(b->text())
                             .arg(b->iconSize().width())
                             .arg(b->iconSize().height());
        static_cast<QDialog*>(modal)->reject();
    }));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u", ") + QStringLiteral(" at factor %1").arg(factor)));
}

void GameStyleTest::everythingStandsOutInHighContrast_data() {
    addEveryDialogAt({1.0, 2.0});
    for (const char* window : {"table", "menu"})
        for (qreal factor : {1.0, 2.0})
            QTest::addRow("%s, factor %g", window, factor) << QString::fromLatin1(window) << factor;
}

// In high contrast every text, stick, caption, score line, focus mark, button, field and menu of the table
// and of each dialog and box stands out from what it is drawn on at 7:1 or more.
void GameStyleTest::everythingStandsOutInHighContrast() {
    QFETCH(QString, dialog);
    QFETCH(qreal, factor);
    Program p;
    p.boxes.answering = false;
    p.zoomTable(factor);
    p.action(controls::window::highContrastItem)->setChecked(true);
    QStringList faint;
    if (dialog == "table") {
        p.stick(2)->click();
        p.click(role::closeTurn); // the narration tells the computer's answer
        for (int k = 1; k <= trelvo::stickCount; ++k)
            if (p.stick(k)->isVisible()) {
                p.stick(k)->setFocus(); // its mark shows
                break;
            }
        QVERIFY(waitUntilIdle());
        faint = fainterParts(&p.Form1);
    } else if (dialog == "menu") {
        QMenu* menu = p.in<QMenu>(controls::window::viewMenu);
        menu->popup(p.Form1.mapToGlobal(QPoint()));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        menu->setActiveAction(p.action(controls::window::largerItem)); // one item chosen, one checked
        QVERIFY(waitUntilIdle());
        faint = fainterParts(menu);
        menu->hide();
    } else {
        QVERIFY(p.openDialog(dialog, [&](QWidget* modal) {
            QVERIFY(waitUntilIdle());
            faint = fainterParts(modal);
            static_cast<QDialog*>(modal)->reject();
        }));
    }
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(u", ")));
}

// High contrast moves nothing, and turned off again leaves every window as it was, to the pixel.
void GameStyleTest::highContrastChangesOnlyTheColours() {
    Program p;
    p.stick(1)->setFocus();
    for (QDialog* dialog : std::initializer_list<QDialog*>{&p.E, &p.Fr}) {
        dialog->show(); // laid out as a player sees it
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
    }
    QVERIFY(waitUntilIdle());
    const QPalette desktops = QApplication::palette();
    const auto places = [&p] {
        QList<QRect> out;
        for (QWidget* window : std::initializer_list<QWidget*>{&p.Form1, &p.E, &p.Fr})
            for (const QWidget* w : window->findChildren<QWidget*>())
                out << QRect(w->mapTo(window, QPoint()), w->size());
        return out;
    };
    const QList<QRect> designed = places();
    const QImage table = p.Form1.grab().toImage();
    QAction* item = p.action(controls::window::highContrastItem);
    item->setChecked(true);
    QVERIFY(waitUntilIdle());
    QCOMPARE(places(), designed);
    QVERIFY(p.Form1.grab().toImage() != table);
    item->setChecked(false);
    QVERIFY(waitUntilIdle());
    QCOMPARE(places(), designed);
    QCOMPARE(QApplication::palette(), desktops);
    QCOMPARE(p.Form1.grab().toImage(), table);
    p.E.hide();
    p.Fr.hide();
}

// What a dialog, box or menu draws in high contrast that a picture of it does not tell from a soft edge:
// grey on black, as what cannot be used is drawn (the stick count's arrow at its end).
void GameStyleTest::theHighContrastColoursOfEachUseStandOut() {
    const QPalette palette = look::highContrastPalette();
    struct Use {
        QPalette::ColorGroup group;
        QPalette::ColorRole ink, ground;
    };
    const Use uses[]{{QPalette::Active, QPalette::WindowText, QPalette::Window},
                     {QPalette::Active, QPalette::Text, QPalette::Base},
                     {QPalette::Active, QPalette::ButtonText, QPalette::Button},
                     {QPalette::Active, QPalette::HighlightedText, QPalette::Highlight},
                     {QPalette::Active, QPalette::ToolTipText, QPalette::ToolTipBase},
                     {QPalette::Active, QPalette::PlaceholderText, QPalette::Base},
                     {QPalette::Active, QPalette::Link, QPalette::Base},
                     {QPalette::Inactive, QPalette::HighlightedText, QPalette::Highlight},
                     {QPalette::Disabled, QPalette::WindowText, QPalette::Window},
                     {QPalette::Disabled, QPalette::Text, QPalette::Base},
                     {QPalette::Disabled, QPalette::ButtonText, QPalette::Button}};
    for (const Use& use : uses) {
        const qreal ratio =
            contrast(palette.color(use.group, use.ink).rgb(), palette.color(use.group, use.ground).rgb());
        QVERIFY2(ratio >= 7, qPrintable(QStringLiteral("group %1, role %2 on %3: %4:1")
                                            .arg(use.group)
                                            .arg(use.ink)
                                            .arg(use.ground)
                                            .arg(ratio)));
    }
}

namespace {

// The stick count's up arrow, where the style puts it in the field as it is now.
QRect upArrowOf(QAbstractSpinBox* field) {
    QStyleOptionSpinBox option;
    option.initFrom(field);
    option.buttonSymbols = field->buttonSymbols();
    option.frame = field->hasFrame();
    return field->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, field);
}

// How much larger `now` is than `before`, the lesser of its width's and height's ratio, and the greater.
std::pair<qreal, qreal> grown(QSize now, QSize before) {
    const qreal across = qreal(now.width()) / before.width();
    const qreal down = qreal(now.height()) / before.height();
    return {std::min(across, down), std::max(across, down)};
}

} // namespace

// The menu bar, its menus and the stick count's arrows are drawn at the table's factor, as the rest of the
// window is: twice as large at twice the size (within a tenth, for fonts of whole pixels), and back at the
// designed size exactly as before.
void GameStyleTest::theMenusAndTheArrowsGrowWithTheTable() {
    Program p;
    p.boxes.answering = false;
    QMenuBar* bar = p.Form1.menuBar();
    QMenu* menu = p.in<QMenu>(controls::window::datei1);
    QVERIFY(waitUntilIdle());
    const QImage barAtOne = bar->grab().toImage();
    const QSize titleAtOne(bar->actionGeometry(menu->menuAction()).width(), bar->height());
    const QSize menuAtOne = menu->sizeHint();
    const QSize tableAtOne = p.in(controls::window::table)->size();
    QRect arrowAtOne;
    QVERIFY(p.openDialog(controls::settings::self, [&](QWidget* settings) {
        arrowAtOne = upArrowOf(settings->findChild<QAbstractSpinBox*>());
        static_cast<QDialog*>(settings)->reject();
    }));

    p.zoomTable(2);
    QStringList wrong;
    const auto expectTwice = [&wrong](const char* what, QSize now, QSize before) {
        const auto [least, most] = grown(now, before);
        if (least < 1.9 || most > 2.1)
            wrong << QStringLiteral("%1 %2 to %3 times").arg(QLatin1String(what)).arg(least).arg(most);
    };
    expectTwice("the menu bar's title", QSize(bar->actionGeometry(menu->menuAction()).width(), bar->height()),
                titleAtOne);
    expectTwice("the menu", menu->sizeHint(), menuAtOne);
    QVERIFY(p.openDialog(controls::settings::self, [&](QWidget* settings) {
        expectTwice("the arrow", upArrowOf(settings->findChild<QAbstractSpinBox*>()).size(),
                    arrowAtOne.size());
        static_cast<QDialog*>(settings)->reject();
    }));
    // Wider than the factor needs: the height holds the table at twice its size, and the menus with it.
    QVERIFY(p.tableTo(p.in(controls::window::table)->size() + QSize(200, 0)));
    expectTwice("the menu bar's title in a wider window",
                QSize(bar->actionGeometry(menu->menuAction()).width(), bar->height()), titleAtOne);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u", ")));

    QVERIFY(p.tableTo(tableAtOne));
    QCOMPARE(bar->grab().toImage(), barAtOne);
    QCOMPARE(menu->sizeHint(), menuAtOne);
}

QTEST_MAIN(GameStyleTest)

#include "GameStyleTest.moc"
