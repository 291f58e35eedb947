#include "access/EventSounds.h"

#include "words/TerminalLines.h"
#include "words/Version.h"
#include "words/Wording.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <array>
#include <canberra.h>
#include <dlfcn.h>

const char* soundEventId(Sound sound) {
    switch (sound) {
    case Sound::StickTaken:
        return "audio-volume-change";
    case Sound::TurnClosed:
        return "message";
    case Sound::ComputerMoved:
        return "message-new-instant";
    case Sound::RowWon:
        return "complete";
    case Sound::RowLost:
        return "dialog-warning";
    // Not "dialog-error": Debian's theme makes it a link to "dialog-warning", the lost row's sound.
    case Sound::Cheated:
        return "suspend-error";
    case Sound::RowLaidOut:
        return "service-login";
    case Sound::CannotAct:
        return "bell";
    }
    return "bell";
}

std::optional<Sound> soundOf(const News& news) {
    if (news.told)
        switch (*news.told) {
        case trelvo::Message::Cheated:
            return Sound::Cheated;
        case trelvo::Message::Won:
            return Sound::RowWon;
        case trelvo::Message::Lost:
            return Sound::RowLost;
        }
    if (news.laidOut > 0)
        return Sound::RowLaidOut;
    if (news.computerMoved)
        return Sound::ComputerMoved;
    if (news.handedOver)
        return Sound::TurnClosed;
    if (news.stickTaken)
        return Sound::StickTaken;
    if (news.pressedAfterEnd)
        return Sound::CannotAct;
    return std::nullopt;
}

namespace {

// libcanberra, opened by name at the first sound. Its functions as the header declares them.
class Canberra final : public SoundOutput {
public:
    // The libraries stay loaded to the end of the run, as linked ones would: ALSA's driver keeps its
    // configuration until it is told to let it go, which is done here once the context is gone.
    ~Canberra() override {
        if (context_)
            destroy_(context_);
        if (alsa_)
            if (const auto freeConfiguration =
                    reinterpret_cast<int (*)()>(dlsym(alsa_, "snd_config_update_free_global")))
                freeConfiguration();
    }

    void play(Sound sound) override {
        if (!ready())
            return;
        const char* id = soundEventId(sound);
        const int result = play_(context_, 0, CA_PROP_EVENT_ID, id, CA_PROP_MEDIA_ROLE, "event", nullptr);
        // The library says "not found" also where the theme has the sound but no device plays it: the
        // theme is looked at here.
        if (result != CA_SUCCESS && result != CA_ERROR_DISABLED)
            silent(inTheme(id) ? soundsSilentText(SoundsSilent::NoSoundServer, {})
                               : soundsSilentText(SoundsSilent::NoThemeSound, QString::fromLatin1(id)));
    }

private:
    // Loaded and set up once; a library or context that could not be had is not tried again.
    bool ready() {
        if (context_ || unavailable_)
            return context_ != nullptr;
        unavailable_ = true;
        quietenAlsa();
        library_ = dlopen("libcanberra.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!library_ || !resolve(create_, "ca_context_create") || !resolve(destroy_, "ca_context_destroy") ||
            !resolve(change_, "ca_context_change_props") || !resolve(play_, "ca_context_play")) {
            silent(soundsSilentText(SoundsSilent::NoLibrary, QStringLiteral("libcanberra.so.0")));
            return false;
        }
        if (create_(&context_) != CA_SUCCESS) {
            context_ = nullptr;
            silent(soundsSilentText(SoundsSilent::NoSoundServer, {}));
            return false;
        }
        change_(context_, CA_PROP_APPLICATION_NAME, trelvo::name, CA_PROP_APPLICATION_ID,
                trelvo::applicationId, nullptr);
        unavailable_ = false;
        return true;
    }

    // ALSA, which libcanberra plays through where no sound server runs, writes its own lines to the standard
    // error output where it finds no device; the program's one line says what matters. Its error handler
    // is set to one that says nothing, in the library as libcanberra's driver will load it.
    using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error,
                                      const char* format, ...);
    static void sayNothing(const char*, int, const char*, int, const char*, ...) {}
    void quietenAlsa() {
        alsa_ = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!alsa_)
            return;
        using SetHandler = int (*)(AlsaErrorHandler);
        if (const auto set = reinterpret_cast<SetHandler>(dlsym(alsa_, "snd_lib_error_set_handler")))
            set(&sayNothing);
    }

    // The freedesktop theme's file for the sound `id`, where the desktop keeps its data.
    static bool inTheme(const char* id) {
        for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
            for (const char* suffix : {".oga", ".ogg", ".wav"})
                if (QFileInfo::exists(folder + QStringLiteral("/sounds/freedesktop/stereo/") +
                                      QLatin1String(id) + QLatin1String(suffix)))
                    return true;
        return false;
    }

    template <class Function> bool resolve(Function& function, const char* name) {
        function = reinterpret_cast<Function>(dlsym(library_, name));
        return function != nullptr;
    }

    // Said once a run, whatever keeps the sounds silent.
    void silent(const QString& why) {
        if (told_)
            return;
        told_ = true;
        qWarning("%s", qPrintable(programLine(why)));
    }

    void* library_ = nullptr;
    void* alsa_ = nullptr;
    ca_context* context_ = nullptr;
    bool unavailable_ = false;
    bool told_ = false;
    decltype(&ca_context_create) create_ = nullptr;
    decltype(&ca_context_destroy) destroy_ = nullptr;
    decltype(&ca_context_change_props) change_ = nullptr;
    decltype(&ca_context_play) play_ = nullptr;
};

} // namespace

std::unique_ptr<SoundOutput> desktopSounds() {
    return std::make_unique<Canberra>();
}

void askWhetherAScreenReaderRuns(QObject* receiver, std::function<void()> answer) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QDBusMessage ask = QDBusMessage::createMethodCall(
        QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("GetAll"));
    ask << QStringLiteral("org.a11y.Status");
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(ask), receiver);
    QObject::connect(
        watcher, &QDBusPendingCallWatcher::finished, receiver, [watcher, answer = std::move(answer)] {
            // A screen reader turns the desktop's accessibility on as it starts (Orca sets IsEnabled); a
            // desktop that starts one says ScreenReaderEnabled.
            const QDBusPendingReply<QVariantMap> reply = *watcher;
            if (!reply.isError() && (reply.value().value(QStringLiteral("IsEnabled")).toBool() ||
                                     reply.value().value(QStringLiteral("ScreenReaderEnabled")).toBool()))
                answer();
            watcher->deleteLater();
        });
}
