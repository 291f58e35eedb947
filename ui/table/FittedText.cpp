#include "table/FittedText.h"

#include "look/Look.h"

#include <QLabel>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <functional>

namespace {

// A name cut short keeps at least this many letters before its "…": fewer would not tell who is meant.
constexpr int keptLetters = 3;

// The width of the name's first letters and the "…" after them: the least a cut name is given.
int leastRoom(const QFontMetrics& metrics, const QString& name) {
    QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, name);
    qsizetype end = 0;
    for (int kept = 0; kept < keptLetters && end != -1 && end < name.size(); ++kept)
        end = letters.toNextBoundary();
    return metrics.horizontalAdvance(name.left(end < 0 ? name.size() : end) + QChar(0x2026)) + 1;
}

} // namespace

QString elidedName(const QFontMetrics& metrics, const QString& name, int room) {
    return metrics.elidedText(name, Qt::ElideRight, std::max(room, leastRoom(metrics, name)));
}

QString elidedApart(const QFontMetrics& metrics, const QString& name, const QString& other, int room) {
    const QString right = elidedName(metrics, name, room);
    if (other.isEmpty() || other == name)
        return right;
    const int least = std::max(room, leastRoom(metrics, name));
    // Where the two names part: the first letter that differs, one before it kept to read it by.
    qsizetype common = 0;
    while (common < name.size() && common < other.size() && name[common] == other[common])
        ++common;
    const qsizetype from = std::max<qsizetype>(0, common - 1);
    const std::function<QString(const QString&)> ways[] = {
        [&](const QString& s) { return elidedName(metrics, s, room); },
        [&](const QString& s) { return metrics.elidedText(s, Qt::ElideMiddle, least); },
        [&](const QString& s) { return metrics.elidedText(s, Qt::ElideLeft, least); },
        [&](const QString& s) {
            return from == 0 ? elidedName(metrics, s, room)
                             : metrics.elidedText(QChar(0x2026) + s.mid(from), Qt::ElideRight, least);
        },
    };
    for (const auto& way : ways)
        if (const QString shown = way(name); shown != way(other))
            return shown;
    return right;
}

QString fitName(QWidget* control, const QString& name, int room, const QString& suffix,
                const QString& other) {
    const QString shown = elidedApart(control->fontMetrics(), name, other, room);
    control->setToolTip(shown == name ? QString() : look::toolTip(name + suffix, control));
    if (control->accessibleName() != name + suffix)
        control->setAccessibleName(name + suffix);
    return shown + suffix;
}

void showFitted(QLabel* label, const NamedText& text) {
    const QFontMetrics metrics = label->fontMetrics();
    const int width = label->contentsRect().width();
    const auto fits = [&](const QString& text) {
        return metrics.boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, text).height() <=
               label->contentsRect().height();
    };
    const QString whole = text.whole();
    const auto withNameIn = [&](int room) {
        return text.before + elidedName(metrics, text.name, room) + text.after;
    };
    QString shown = whole;
    if (!text.name.isEmpty() && !fits(whole)) {
        // The widest room for the name at which the text still fits; at the least, its first letters.
        int low = 0;
        int high = metrics.horizontalAdvance(text.name);
        while (low < high) {
            const int mid = (low + high + 1) / 2;
            if (fits(withNameIn(mid)))
                low = mid;
            else
                high = mid - 1;
        }
        shown = withNameIn(low);
    }
    label->setText(shown);
    const bool shortened = shown != whole;
    label->setToolTip(shortened ? look::toolTip(whole, label) : QString());
    if (const QString read = shortened ? whole : QString(); label->accessibleName() != read)
        label->setAccessibleName(read); // told to a screen reader: only when it changes
}
