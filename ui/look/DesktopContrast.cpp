/*
 * Folds up to three yes-or-no answers into one wish and emits wantedChanged only when the combined
 * answer flips. The constructor reads the toolkit's hint directly, then, with a session bus at
 * hand, subscribes to the portal's signal and sends its questions. Replies and signals both end in
 * take(), which files a value by group, key and type. From there, as from the toolkit's handler,
 * the change goes through update(), which compares wanted() before and after.
 */
#include "look/DesktopContrast.h"

#include "words/TerminalLines.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QStyleHints>
#if QT_VERSION >= QT_VERSION_CHECK(6, 10, 0)
#include <QAccessibilityHints>
#endif

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearance = QStringLiteral("org.freedesktop.appearance");
const QString contrastKey = QStringLiteral("contrast");
const QString gnomeA11y = QStringLiteral("org.gnome.desktop.a11y.interface");
const QString highContrastKey = QStringLiteral("high-contrast");

// The value a setting holds: the portal's Read answers with it in a variant of its own, inside the
// variant of the answer.
QVariant unwrapped(const QVariant& value) {
    // Takes off one layer at most. ask() has already opened the outer one, so a 1 sent in two
    // variants arrives here as a QDBusVariant and leaves as a plain uint, the type take() tests
    // for.
    if (value.metaType() == QMetaType::fromType<QDBusVariant>())
        return qvariant_cast<QDBusVariant>(value).variant();
    return value;
}

// Hears the portal's SettingChanged and hands on its group, key and value. Its slot takes the whole
// message: the bus connects a signal only to a slot whose argument types the meta-object compiler saw
// complete, and one of a type it saw only declared fails to connect, without a word.
class PortalSignal : public QObject {
    Q_OBJECT

public:
    using Taken = std::function<void(const QString&, const QString&, const QVariant&)>;
    PortalSignal(Taken taken, QObject* parent) : QObject(parent), taken_(std::move(taken)) {}

public slots:
    void changed(const QDBusMessage& message) {
        const QList<QVariant> arguments = message.arguments();
        if (arguments.size() == 3)
            taken_(arguments[0].toString(), arguments[1].toString(), arguments[2]);
    }

private:
    Taken taken_;
};

void notFollowed(ContrastSource what) {
    qWarning("%s", qPrintable(programLine(desktopNotFollowedText(what))));
}

} // namespace

DesktopContrast::DesktopContrast(QObject* parent) : QObject(parent) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 10, 0)
    const QAccessibilityHints* hints = QGuiApplication::styleHints()->accessibility();
    // Set without update(), so no signal tells of the first value: the owner has to read wanted()
    // once after construction.
    toolkit_ = hints->contrastPreference() == Qt::ContrastPreference::HighContrast;
    if (!connect(hints, &QAccessibilityHints::contrastPreferenceChanged, this,
                 [this](Qt::ContrastPreference preference) {
                     update([&] { toolkit_ = preference == Qt::ContrastPreference::HighContrast; });
                 }))
        notFollowed(ContrastSource::Toolkit);
#endif
    // Without a bus nothing is asked, so asking() stays false.
    if (!QDBusConnection::sessionBus().isConnected())
        return;
    // Subscribed before the first reading, so that a change made while the questions are under way
    // is heard too.
    listenToThePortal();
    ask(appearance, contrastKey);
    ask(gnomeA11y, highContrastKey);
}

void DesktopContrast::listenToThePortal() {
    auto* portal = new PortalSignal(
        [this](const QString& group, const QString& key, const QVariant& value) { take(group, key, value); },
        this);
    if (!QDBusConnection::sessionBus().connect(portalService, portalPath, settingsInterface,
                                               QStringLiteral("SettingChanged"), portal,
                                               SLOT(changed(QDBusMessage))))
        notFollowed(ContrastSource::Portal);
}

bool DesktopContrast::wanted() const {
    // A source that has not answered counts as a no, and one that turns to no does not end the
    // wish while another still says yes.
    return appearance_.value_or(false) || gnome_.value_or(false) || toolkit_;
}

void DesktopContrast::ask(const QString& group, const QString& key) {
    QDBusMessage read =
        QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface, QStringLiteral("Read"));
    read << group << key;
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(read), this);
    ++asked_;
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, group, key](QDBusPendingCallWatcher* call) {
                const QDBusPendingReply<QDBusVariant> reply = *call;
                // Counted down on errors as well, and before take(), so that a slot of
                // wantedChanged that calls asking() finds this answer already in.
                --asked_;
                // A portal without the setting, or no portal at all, says nothing.
                if (!reply.isError())
                    take(group, key, reply.value().variant());
                call->deleteLater();
            });
}

void DesktopContrast::take(const QString& group, const QString& key, const QVariant& value) {
    const QVariant setting = unwrapped(value);
    // A uint of 0 or 2 is stored as a no and so ends an earlier 1; a value of another type leaves
    // the last answer standing.
    if (group == appearance && key == contrastKey && setting.metaType() == QMetaType::fromType<uint>())
        update([&] { appearance_ = setting.toUInt() == 1; });
    else if (group == gnomeA11y && key == highContrastKey &&
             setting.metaType() == QMetaType::fromType<bool>())
        update([&] { gnome_ = setting.toBool(); });
}

// Runs `change` at once, so the callers' lambdas may capture locals by reference. With gnome_
// already true, appearance_ turning true emits nothing.
void DesktopContrast::update(const std::function<void()>& change) {
    const bool before = wanted();
    change();
    if (wanted() != before)
        emit wantedChanged(wanted());
}

#include "DesktopContrast.moc"
