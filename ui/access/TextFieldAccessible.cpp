#include "access/TextFieldAccessible.h"

#include <QAccessibleWidget>
#include <QLineEdit>

namespace {

class TextFieldAccessible : public QAccessibleWidget,
                            public QAccessibleTextInterface,
                            public QAccessibleEditableTextInterface {
public:
    explicit TextFieldAccessible(QLineEdit* field) : QAccessibleWidget(field, QAccessible::EditableText) {
        // Another object connected to one of these signals is reported as controlled by this
        // field.
        addControllingSignal(QStringLiteral("textChanged(QString)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    // Each base class sits at its own address within the object, so the pointer must be cast to
    // the requested interface before it becomes void*; a plain `this` would point at the wrong
    // base.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The value is the text as the field shows it.
    QString text(QAccessible::Text type) const override {
        if (type == QAccessible::Value && readable())
            return field()->text();
        return QAccessibleWidget::text(type);
    }
    void setText(QAccessible::Text type, const QString& text) override {
        if (type == QAccessible::Value)
            field()->setText(text);
        else
            QAccessibleWidget::setText(type, text);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = field()->isReadOnly();
        state.editable = !field()->isReadOnly();
        // Any echo mode other than Normal counts as a password here, the same test that withholds
        // the text.
        state.passwordEdit = !readable();
        state.selectableText = true;
        return state;
    }

    // ---- the text: what is not readable (a password) is reported as no text ----
    QString text(int startOffset, int endOffset) const override {
        // The order check keeps the length below from going negative: offsets 5 and 4 would give
        // mid() a length of -1, which means everything up to the end. An end beyond the text is
        // cut off by mid() itself.
        if (!readable() || startOffset > endOffset)
            return {};
        return field()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(field()->text().size()); }
    // The offset asked about makes no difference. For "Spieler 1" the run is 0 to 9, the end being
    // one past the last character.
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0; // one run without attributes: the whole text
        *endOffset = characterCount();
        return {};
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override {
        // The base class finds the boundaries through text() and characterCount(), but does not
        // know -2 as the caret, so caretFor() must translate the offset first.
        return readable() ? QAccessibleTextInterface::textBeforeOffset(caretFor(offset), boundary,
                                                                       startOffset, endOffset)
                          : nothing(startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override {
        return readable() ? QAccessibleTextInterface::textAtOffset(caretFor(offset), boundary, startOffset,
                                                                   endOffset)
                          : nothing(startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override {
        return readable() ? QAccessibleTextInterface::textAfterOffset(caretFor(offset), boundary, startOffset,
                                                                      endOffset)
                          : nothing(startOffset, endOffset);
    }

    // ---- caret and selection: the field's one selection ----
    int cursorPosition() const override { return field()->cursorPosition(); }
    void setCursorPosition(int position) override { field()->setCursorPosition(position); }
    int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }
    // Both offsets are set before the check, so a caller asking for a selection that does not
    // exist gets 0 and 0.
    void selection(int index, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (index == 0 && field()->hasSelectedText()) {
            *startOffset = field()->selectionStart();
            *endOffset = field()->selectionEnd();
        }
    }
    // A line edit holds a single selection, so adding one replaces whatever was selected.
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int index) override {
        if (index == 0)
            field()->deselect();
    }
    void setSelection(int index, int startOffset, int endOffset) override {
        // The field wants a start and a length: offsets 2 and 5 become start 2, length 3.
        if (index == 0)
            field()->setSelection(startOffset, endOffset - startOffset);
    }

    // ---- places on the screen ----
    // A character's box, from where the caret stands now and the advances of the text before each place:
    // the field's own scrolling is in the caret's place, which is the middle of the box the field gives
    // for its caret. The end of the text, where no character stands, is a place too: there the box is
    // the caret's line, one pixel wide, so that a magnifier asked where the caret is after the last
    // character (as it is while a name is typed) is told, and does not take an empty box for no answer.
    QRect characterRect(int offset) const override {
        const int count = characterCount();
        if (!readable() || offset < 0 || offset > count)
            return {};
        const QLineEdit* edit = field();
        const QFontMetrics metrics(edit->font());
        const QString all = edit->text();
        const QRect caret = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int x = caret.x() + caret.width() / 2 + metrics.horizontalAdvance(all.left(offset)) -
                      metrics.horizontalAdvance(all.left(edit->cursorPosition()));
        const int width = offset == count ? 1 : metrics.horizontalAdvance(all.mid(offset, 1));
        const QRect box(x, caret.y(), width, caret.height());
        return {edit->mapToGlobal(box.topLeft()), box.size()};
    }
    int offsetAtPoint(const QPoint& point) const override {
        return field()->cursorPositionAt(field()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        field()->setCursorPosition(endIndex);
        field()->setCursorPosition(startIndex);
    }

    // ---- editing ----
    void deleteText(int startOffset, int endOffset) override {
        field()->setText(field()->text().remove(startOffset, endOffset - startOffset));
    }
    void insertText(int offset, const QString& text) override {
        field()->setText(field()->text().insert(offset, text));
    }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        // Offsets 8 and 9 with "2" turn "Spieler 1" into "Spieler 2". As with the other edits
        // here, setText() swaps the whole content, which moves the caret to the end and clears the
        // undo history.
        field()->setText(field()->text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    // The cast holds because the constructor accepts only a QLineEdit.
    QLineEdit* field() const { return static_cast<QLineEdit*>(widget()); }
    bool readable() const { return field()->echoMode() == QLineEdit::Normal; }
    // Offset -2 is the caret's place.
    int caretFor(int offset) const { return offset == -2 ? cursorPosition() : offset; }
    static QString nothing(int* startOffset, int* endOffset) {
        *startOffset = *endOffset = -1;
        return {};
    }
};

} // namespace

// Qt asks with the object's own class name first and then those of its base classes, so classes
// derived from QLineEdit arrive here too unless an earlier name was answered. Null leaves the
// object to other factories.
QAccessibleInterface* textFieldAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String(QLineEdit::staticMetaObject.className()) && object->isWidgetType())
        return new TextFieldAccessible(static_cast<QLineEdit*>(object));
    return nullptr;
}
