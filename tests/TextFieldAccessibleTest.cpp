// What a screen reader reads of a line edit through the program's own accessibility interface: the
// whole text as one run, and the caret, selection, editing and places of the field as they are.

#include "access/TextFieldAccessible.h"

#include <QAccessible>
#include <QLineEdit>
#include <QTest>

class TextFieldAccessibleTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QAccessible::installFactory(textFieldAccessible); }

    // The toolkit's own interface reports an empty run at every offset, which cut "Spieler 1" to
    // "Spieler " in Orca: here every offset lies in one run over the whole text, empty or not.
    void theTextIsOneRunWithoutAttributes_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("a name") << QStringLiteral("Spieler 1");
        QTest::newRow("empty") << QString();
        QTest::newRow("umlauts and blanks") << QStringLiteral("Jörg  Müller ");
    }
    void theTextIsOneRunWithoutAttributes() {
        QFETCH(QString, text);
        QLineEdit field(text);
        QAccessibleTextInterface* read = QAccessible::queryAccessibleInterface(&field)->textInterface();
        QVERIFY(read);
        QCOMPARE(read->characterCount(), text.size());
        QCOMPARE(read->text(0, read->characterCount()), text);
        for (int offset = 0; offset <= text.size(); ++offset) {
            int start = -1;
            int end = -1;
            QCOMPARE(read->attributes(offset, &start, &end), QString());
            QCOMPARE(start, 0);
            QCOMPARE(end, text.size());
        }
    }

    // Read as a text field: its role, states, value and lines; the caret and the selection follow the
    // field's both ways, and an edit through the interface changes the field.
    void theFieldIsReadAndEditedAsItIs() {
        QLineEdit field(QStringLiteral("Spieler 1"));
        field.setAccessibleName(QStringLiteral("Spieler 1:"));
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&field);
        QCOMPARE(iface->role(), QAccessible::EditableText);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Spieler 1:"));
        QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("Spieler 1"));
        QVERIFY(iface->state().editable && iface->state().selectableText && iface->state().focusable);
        QVERIFY(!iface->state().readOnly && !iface->state().passwordEdit);

        QAccessibleTextInterface* read = iface->textInterface();
        int start = -1;
        int end = -1;
        QCOMPARE(read->textAtOffset(4, QAccessible::LineBoundary, &start, &end), QStringLiteral("Spieler 1"));
        QCOMPARE(std::pair(start, end), std::pair(0, 9));
        field.setCursorPosition(3);
        QCOMPARE(read->cursorPosition(), 3);
        QCOMPARE(read->textAtOffset(-2, QAccessible::CharBoundary, &start, &end), QStringLiteral("e"));
        read->setCursorPosition(8);
        QCOMPARE(field.cursorPosition(), 8);

        QCOMPARE(read->selectionCount(), 0);
        field.selectAll();
        QCOMPARE(read->selectionCount(), 1);
        read->selection(0, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(0, 9));
        read->setSelection(0, 2, 5);
        QCOMPARE(field.selectedText(), QStringLiteral("iel"));
        read->removeSelection(0);
        QVERIFY(!field.hasSelectedText());

        QAccessibleEditableTextInterface* edit = iface->editableTextInterface();
        QVERIFY(edit);
        edit->replaceText(0, 7, QStringLiteral("Anna"));
        QCOMPARE(field.text(), QStringLiteral("Anna 1"));
        edit->deleteText(4, 6);
        edit->insertText(0, QStringLiteral("Frau "));
        QCOMPARE(field.text(), QStringLiteral("Frau Anna"));
        iface->setText(QAccessible::Value, QStringLiteral("Bert"));
        QCOMPARE(field.text(), QStringLiteral("Bert"));

        field.setReadOnly(true);
        QVERIFY(iface->state().readOnly && !iface->state().editable);
    }

    // A password is no text to read.
    void aPasswordIsNotRead() {
        QLineEdit field(QStringLiteral("geheim"));
        field.setEchoMode(QLineEdit::Password);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&field);
        QVERIFY(iface->state().passwordEdit);
        QCOMPARE(iface->textInterface()->text(0, 6), QString());
        int start = 0;
        int end = 0;
        QCOMPARE(iface->textInterface()->textAtOffset(0, QAccessible::LineBoundary, &start, &end), QString());
        QCOMPARE(iface->text(QAccessible::Value), QString());
        QCOMPARE(iface->textInterface()->characterRect(0), QRect()); // nor its length, told by boxes
    }

    // Each character's box, on the screen, lies right of the one before it, with the caret anywhere and
    // the text scrolled in a narrow field, and the place at its left edge is that character's offset.
    void charactersStandWhereTheyAreShown_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("caret");
        QTest::newRow("wide, caret at the start") << 300 << 0;
        QTest::newRow("wide, caret at the end") << 300 << 20;
        QTest::newRow("narrow, scrolled to the end") << 60 << 20;
    }
    void charactersStandWhereTheyAreShown() {
        QFETCH(int, width);
        QFETCH(int, caret);
        QLineEdit field(QStringLiteral("Spieler 1 und Freund"));
        // Away from the screen's corner, where a place in the field would be the same on the screen.
        field.setGeometry(120, 80, width, 24);
        field.show();
        QVERIFY(QTest::qWaitForWindowExposed(&field));
        field.setCursorPosition(caret);
        QAccessibleTextInterface* read = QAccessible::queryAccessibleInterface(&field)->textInterface();
        int lastLeft = std::numeric_limits<int>::min();
        int checked = 0;
        for (int k = 0; k < 20; ++k) {
            const QRect box = read->characterRect(k);
            QVERIFY(box.width() > 0 && box.height() > 0);
            QVERIFY(box.left() > lastLeft);
            lastLeft = box.left();
            const QPoint leftEdge(box.left() + 1, box.center().y());
            if (field.rect().contains(field.mapFromGlobal(leftEdge)) && field.text().at(k) != u' ') {
                QCOMPARE(read->offsetAtPoint(leftEdge), k);
                ++checked;
            }
        }
        QVERIFY(checked >= 3);
        // The end, where the caret stands after the last character: its line, right of that character.
        const QRect end = read->characterRect(20);
        QVERIFY(end.left() >= read->characterRect(19).right() && end.width() == 1 && end.height() > 0);
        QCOMPARE(read->characterRect(21), QRect()); // past the end
    }
};

QTEST_MAIN(TextFieldAccessibleTest)
#include "TextFieldAccessibleTest.moc"
