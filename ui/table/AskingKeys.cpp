#include "table/AskingKeys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>

AskingKeys::AskingKeys(QObject* parent, const std::vector<QAction*>& items)
    : QObject(parent), items_(items.begin(), items.end()) {}

// A key comes from the window system to a window first: looked at there, each is seen once. At the table
// the items' shortcuts answer themselves.
bool AskingKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWindowType())
        return false;
    if (!QApplication::activeModalWidget() && !QApplication::activePopupWidget())
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    const QKeySequence pressed(key->keyCombination());
    for (const QPointer<QAction>& item : items_)
        if (item && item->isEnabled() && item->shortcut() == pressed) {
            if (!key->isAutoRepeat())
                item->trigger();
            return true;
        }
    return false;
}
