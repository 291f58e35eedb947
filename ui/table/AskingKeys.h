#pragma once

#include <QObject>
#include <QPointer>

#include <vector>

class QAction;

// The keys that ask (the rules, where the game stands, the last news) answer wherever the player is: in a
// box, a dialog or an open menu as at the table. There the items' own shortcuts do not reach: a modal
// window blocks the main window's shortcuts, and an open menu takes every key. The key, pressed alone,
// triggers its item, and goes no further, so that the box or dialog stays as it was.
class AskingKeys : public QObject {
    Q_OBJECT

public:
    // Watches the keys of the application `parent` for the shortcuts of `items`.
    AskingKeys(QObject* parent, const std::vector<QAction*>& items);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<QPointer<QAction>> items_;
};
