#include "table/FittedText.h"

#include "look/Look.h"

#include <QLabel>

#include <algorithm>

QString fitName(QWidget* control, const QString& name, int room, const QString& suffix) {
    const QString shown = control->fontMetrics().elidedText(name, Qt::ElideRight, std::max(room, 0));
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
        return text.before + metrics.elidedText(text.name, Qt::ElideRight, room) + text.after;
    };
    QString shown = whole;
    if (!text.name.isEmpty() && !fits(whole)) {
        // The widest room for the name at which the text still fits.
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
