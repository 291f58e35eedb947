#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// Every line edit of the program reports its text to assistive technology through an interface of the
// program's own instead of the toolkit's, made by this factory. The toolkit's line edit reports an empty run
// of text attributes at every offset, and Orca, which reads a line run by run, then loses its end: a field
// holding "Spieler 1" was read as "Spieler ". This one reports the whole text as one run without attributes,
// and is otherwise what the toolkit's is: an editable text with the field's text, caret, selection and
// editing, so that typing, moving, selecting and deleting are read as in any text field.
QAccessibleInterface* textFieldAccessible(const QString& className, QObject* object);
