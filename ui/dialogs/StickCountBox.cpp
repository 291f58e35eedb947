#include "dialogs/StickCountBox.h"

#include <QHideEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>

namespace {

// The value that `text` reads as in a field from `minimum` to `maximum`.
int read(const QString& text, int minimum, int maximum) {
    static const QRegularExpression integer(QStringLiteral("^\\s*([+-]?)(\\d+)\\s*$"));
    const QRegularExpressionMatch match = integer.match(text);
    if (!match.hasMatch())
        return minimum;
    bool fits = false;
    const qlonglong typed = (match.captured(1) + match.captured(2)).toLongLong(&fits);
    if (!fits) // more digits than any integer holds: as far out as its sign says
        return match.captured(1) == u'-' ? minimum : maximum;
    return int(std::clamp<qlonglong>(typed, minimum, maximum));
}

} // namespace

StickCountBox::StickCountBox(QWidget* parent) : QSpinBox(parent) {
    setKeyboardTracking(false); // typed text is read once, when it is done, not at every key
}

// The toolkit takes no step the range does not allow, and says nothing of it.
void StickCountBox::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool up = key == Qt::Key_Up || key == Qt::Key_PageUp;
    const bool down = key == Qt::Key_Down || key == Qt::Key_PageDown;
    if ((up && value() >= maximum()) || (down && value() <= minimum()))
        emit stoodAtLimit(value());
    QSpinBox::keyPressEvent(event);
}

// A selection (the arrows select the count they step to) goes as the field hides with its dialog: left
// there, it would go as the dialog next loads its count, and a screen reader tells that as news of the
// dialog opening.
void StickCountBox::hideEvent(QHideEvent* event) {
    lineEdit()->deselect();
    QSpinBox::hideEvent(event);
}

// Nothing typed is refused: the field reads whatever it holds when the typing is done.
QValidator::State StickCountBox::validate(QString&, int&) const {
    return QValidator::Acceptable;
}

int StickCountBox::valueFromText(const QString& text) const {
    return read(text, minimum(), maximum());
}
