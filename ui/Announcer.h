#pragma once

#include "Game.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;

// Tells a screen reader what the game did where no change of focus tells it. To assistive technology it is
// an object of the role "notification" (AT-SPI: ROLE_NOTIFICATION), not drawn and without a name of its
// own, holding one label with the text; each text is given by hiding the notification, setting the label's
// text and showing the notification again, so that the toolkit sends its "showing" state change (AT-SPI
// object:state-changed:showing). Orca speaks the labels inside at that (Orca 48 after the word
// "notification"), flashes the same text on the braille display and keeps it in its list of
// notifications; a name of the notification's own would be spoken, but Orca 43 takes only labels for the
// braille line and the list.
//
// The label itself is never shown, so that the window or dialog around it never counts it among its own
// texts, which would keep an old announcement as part of what the window says it is. Orca reads hidden
// labels of a notification only inside a status bar: the notification stands in a status line of its own,
// not drawn either, with nothing else in it.
//
// What an operation did is told at once where its window can be heard: active, with no modal dialog over
// it. Otherwise it waits until the window is active again and is told in the next turn of the event loop,
// after what the screen reader says of the focus, which would cut it off. Operations made meanwhile are
// told together, as one, in the state the last ended in, and worded only then, with the names and captions
// as they are by then. A window that closes drops what it had still to tell, unworded.
class Announcer : public QWidget {
    Q_OBJECT

public:
    // Words an operation's outcome for the screen reader; an empty text tells nothing.
    using Wording = std::function<QString(const trelvo::Outcome&)>;

    // The announcer and its status line are children of `parent`, which they take no room of.
    Announcer(QWidget* parent, Wording wording);

    // Tells what the operation with `outcome` did.
    void tell(const trelvo::Outcome& outcome);
    // The text told last.
    QString text() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void deliver();

    Wording wording_;
    QLabel* text_ = nullptr;
    std::optional<trelvo::Outcome> waiting_; // what the operations since the window could last be told did
};
