#pragma once

#include <QWidget>

// A line a screen reader speaks where no change of focus tells it. To assistive technology it is an
// object of the role "notification" (AT-SPI: ROLE_NOTIFICATION), not drawn, whose accessible name is the
// text; each text is given by hiding the object, setting its name and showing it again, so the toolkit
// sends the name change and then the object's "showing" state change (AT-SPI
// object:state-changed:showing), at which Orca speaks "notification" and the name. A text is told at once
// where its window can be heard: active, with no other modal dialog over it. Otherwise it waits until the
// window is active again and is told in the next turn of the event loop, after what the screen reader
// says of the focus, which would cut it off. A window that closes drops what it had still to tell.
class Notice : public QWidget {
    Q_OBJECT

public:
    explicit Notice(QWidget* parent);

protected:
    // What is still to be told, worded now and then forgotten; empty where nothing is.
    virtual QString takeText() = 0;
    // Forgets what is still to be told, unworded: the window closes, and may be going.
    virtual void forget() = 0;
    // Tells what takeText gives, now if the window can be heard, else once it is active again.
    void tellWhenHeard();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void deliver();

    bool pending_ = false;
};
