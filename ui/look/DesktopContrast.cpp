#include "look/DesktopContrast.h"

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
    if (value.metaType() == QMetaType::fromType<QDBusVariant>())
        return qvariant_cast<QDBusVariant>(value).variant();
    return value;
}

} // namespace

DesktopContrast::DesktopContrast(QObject* parent) : QObject(parent) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 10, 0)
    const QAccessibilityHints* hints = QGuiApplication::styleHints()->accessibility();
    toolkit_ = hints->contrastPreference() == Qt::ContrastPreference::HighContrast;
    connect(hints, &QAccessibilityHints::contrastPreferenceChanged, this,
            [this](Qt::ContrastPreference preference) {
                update([&] { toolkit_ = preference == Qt::ContrastPreference::HighContrast; });
            });
#endif
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    bus.connect(portalService, portalPath, settingsInterface, QStringLiteral("SettingChanged"), this,
                SLOT(settingChanged(QString, QString, QDBusVariant)));
    ask(appearance, contrastKey);
    ask(gnomeA11y, highContrastKey);
}

bool DesktopContrast::wanted() const {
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
                --asked_;
                // A portal without the setting, or no portal at all, says nothing.
                if (!reply.isError())
                    take(group, key, reply.value().variant());
                call->deleteLater();
            });
}

void DesktopContrast::settingChanged(const QString& group, const QString& key, const QDBusVariant& value) {
    take(group, key, value.variant());
}

void DesktopContrast::take(const QString& group, const QString& key, const QVariant& value) {
    const QVariant setting = unwrapped(value);
    if (group == appearance && key == contrastKey && setting.metaType() == QMetaType::fromType<uint>())
        update([&] { appearance_ = setting.toUInt() == 1; });
    else if (group == gnomeA11y && key == highContrastKey &&
             setting.metaType() == QMetaType::fromType<bool>())
        update([&] { gnome_ = setting.toBool(); });
}

void DesktopContrast::update(const std::function<void()>& change) {
    const bool before = wanted();
    change();
    if (wanted() != before)
        emit wantedChanged(wanted());
}
