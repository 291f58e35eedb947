// The program's style: every focus a player can put in a dialog or box is marked, seen on the screen, at
// the designed size and drawn larger.

#include "look/SurfaceScale.h"
#include "Pixels.h"
#include "ProgramFixture.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QMenuBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QScrollBar>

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
    QAction* datei = p.in<QMenu>("datei1")->menuAction();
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
    QAction* title = p.in<QMenu>("Ansicht1")->menuAction();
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

QTEST_MAIN(GameStyleTest)

#include "GameStyleTest.moc"
