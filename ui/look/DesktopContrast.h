#pragma once

#include <QObject>

#include <functional>
#include <optional>

// Whether the desktop says its user wants high contrast, read at start and followed while the program
// runs. Three places say it:
// - the desktop portal's appearance setting `contrast` (1: higher contrast), which GNOME 47 and later give;
// - GNOME's own `high-contrast` of `org.gnome.desktop.a11y.interface`, which the GNOME portal hands on
//   from every release (GNOME 43 on Debian 12 gives only this one);
// - from Qt 6.10 on, the toolkit's contrast preference, as its platform theme learns it.
// Any of them saying so is a wish for high contrast; where none says anything, there is none. The portal
// is asked without waiting: its answers arrive as the program runs, and a missing portal or session bus
// leaves the wish as it is. A change that cannot be followed (the bus refused to pass on the portal's
// signal, the toolkit's preference could not be heard) is said once on the standard error output.
class DesktopContrast : public QObject {
    Q_OBJECT

public:
    explicit DesktopContrast(QObject* parent = nullptr);

    bool wanted() const;
    // Whether an answer of the portal is still awaited.
    bool asking() const { return asked_ > 0; }

signals:
    // Each time the wish changes.
    void wantedChanged(bool wanted);

private:
    void ask(const QString& group, const QString& key);
    void take(const QString& group, const QString& key, const QVariant& value);
    void listenToThePortal();
    void update(const std::function<void()>& change);

    std::optional<bool> appearance_; // the portal's appearance setting
    std::optional<bool> gnome_;      // GNOME's accessibility setting
    bool toolkit_ = false;           // the toolkit's preference
    int asked_ = 0;                  // questions to the portal not answered yet
};
