#include "dialogs/StickCountBox.h"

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

// Nothing typed is refused: the field reads whatever it holds when the typing is done.
QValidator::State StickCountBox::validate(QString&, int&) const {
    return QValidator::Acceptable;
}

int StickCountBox::valueFromText(const QString& text) const {
    return read(text, minimum(), maximum());
}
