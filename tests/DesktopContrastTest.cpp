// The desktop's wish for high contrast, as its portal says it: read at start, followed while the game
// runs, and where the desktop says nothing, the designed colours exactly as they are. Run on a session
// bus of its own, where a stand-in answers for the portal: this program again, in a process of its own
// (`--stand-in-portal`), so that nothing of the portal's side is known to the game's process but what the
// bus brings.

#include "look/DesktopContrast.h"

#include "look/GameStyle.h"
#include "ProgramFixture.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSocketNotifier>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

const QString appearance = QStringLiteral("org.freedesktop.appearance");
const QString gnomeA11y = QStringLiteral("org.gnome.desktop.a11y.interface");

// The settings as the desktop gives them, served on the bus either as the desktop portal itself or as
// a portal backend behind the real `xdg-desktop-portal`, which hands the program's questions on to it and
// its changes back. Read answers with the value in a variant (inside the answer's own, as the portal
// does), or with the portal's error for a setting it does not have; ReadAll, which a backend is asked as
// well, with every setting of the groups asked for; a change is signalled. A silent one takes every
// question and never answers, as a hung portal would; each question is written to the standard output.
class StandInPortal : public QDBusVirtualObject {
public:
    enum class Role { Portal, Backend };
    static inline const QString backendService = QStringLiteral("org.freedesktop.impl.portal.desktop.trelvo");

    StandInPortal(Role role, bool silent, QVariantMap settings)
        : interface_(role == Role::Portal ? QStringLiteral("org.freedesktop.portal.Settings")
                                          : QStringLiteral("org.freedesktop.impl.portal.Settings")),
          role_(role), silent_(silent), settings_(std::move(settings)),
          bus_(QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("portal"))) {
        qDBusRegisterMetaType<QMap<QString, QVariantMap>>();
        const QString service =
            role == Role::Portal ? QStringLiteral("org.freedesktop.portal.Desktop") : backendService;
        if (!bus_.registerVirtualObject(path, this) || !bus_.registerService(service))
            qFatal("the stand-in portal is not on the bus: %s", qPrintable(bus_.lastError().message()));
    }
    ~StandInPortal() override { QDBusConnection::disconnectFromBus(QStringLiteral("portal")); }

    void change(const QString& group, const QString& key, const QVariant& value) {
        settings_[group + u' ' + key] = value;
        QDBusMessage changed = QDBusMessage::createSignal(path, interface_, QStringLiteral("SettingChanged"));
        changed << group << key << QVariant::fromValue(QDBusVariant(value));
        bus_.send(changed);
    }

    QString introspect(const QString&) const override {
        return QStringLiteral("<interface name=\"%1\">"
                              "<method name=\"Read\"><arg type=\"s\" direction=\"in\"/>"
                              "<arg type=\"s\" direction=\"in\"/><arg type=\"v\" direction=\"out\"/></method>"
                              "<method name=\"ReadAll\"><arg type=\"as\" direction=\"in\"/>"
                              "<arg type=\"a{sa{sv}}\" direction=\"out\"/></method>"
                              "<signal name=\"SettingChanged\"><arg type=\"s\"/><arg type=\"s\"/>"
                              "<arg type=\"v\"/></signal></interface>")
            .arg(interface_);
    }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.interface() != interface_)
            return false;
        const QList<QVariant> arguments = message.arguments();
        std::printf("asked %s %s\n", qPrintable(message.member()),
                    qPrintable(arguments.value(0).toString() + u' ' + arguments.value(1).toString()));
        std::fflush(stdout);
        if (silent_)
            return true;
        if (message.member() == QStringLiteral("Read") && arguments.size() == 2)
            connection.send(read(message, arguments[0].toString(), arguments[1].toString()));
        else if (message.member() == QStringLiteral("ReadAll") && arguments.size() == 1)
            connection.send(message.createReply(QVariant::fromValue(all(arguments[0].toStringList()))));
        else
            return false;
        return true;
    }

private:
    static inline const QString path = QStringLiteral("/org/freedesktop/portal/desktop");

    QDBusMessage read(const QDBusMessage& message, const QString& group, const QString& key) const {
        const auto setting = settings_.constFind(group + u' ' + key);
        if (setting == settings_.cend())
            return message.createErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"),
                                            QStringLiteral("Requested setting not found"));
        // The portal wraps the backend's answer in a variant of its own.
        const QVariant value = role_ == Role::Portal ? QVariant::fromValue(QDBusVariant(*setting)) : *setting;
        return message.createReply(QVariant::fromValue(QDBusVariant(value)));
    }

    QMap<QString, QVariantMap> all(const QStringList& groups) const {
        QMap<QString, QVariantMap> all;
        for (auto setting = settings_.cbegin(); setting != settings_.cend(); ++setting) {
            const QString group = setting.key().section(u' ', 0, 0);
            if (groups.isEmpty() || groups.contains(group))
                all[group][setting.key().section(u' ', 1)] = *setting;
        }
        return all;
    }

    const QString interface_;
    const Role role_;
    const bool silent_;
    QVariantMap settings_; // by "group key"
    QDBusConnection bus_;
};

// A setting as the stand-in's command line and input give it: "group key u:1", "… b:true", "… s:1".
QString encoded(const QString& groupAndKey, const QVariant& value) {
    const QString type = value.metaType() == QMetaType::fromType<uint>()   ? QStringLiteral("u")
                         : value.metaType() == QMetaType::fromType<bool>() ? QStringLiteral("b")
                                                                           : QStringLiteral("s");
    return groupAndKey + u' ' + type + u':' + value.toString();
}

std::pair<QString, QVariant> decoded(const QString& line) {
    const QStringList parts = line.split(u' ');
    const QString field = parts.value(2);
    const QString value = field.mid(2);
    const QChar type = field.isEmpty() ? u's' : field.at(0);
    const QVariant typed = type == u'u'   ? QVariant(value.toUInt())
                           : type == u'b' ? QVariant(value == QStringLiteral("true"))
                                          : QVariant(value);
    return {parts.value(0) + u' ' + parts.value(1), typed};
}

// The stand-in in a process of its own, on the test's session bus: started with its role and settings,
// ready once it owns its name; each change is written to its input, each question it was asked read
// from its output.
class PortalProcess {
public:
    enum class Answers { Yes, Never };

    PortalProcess(StandInPortal::Role role, const QVariantMap& settings, Answers answers = Answers::Yes) {
        QStringList arguments{
            QStringLiteral("--stand-in-portal"),
            role == StandInPortal::Role::Portal ? QStringLiteral("portal") : QStringLiteral("backend"),
            answers == Answers::Yes ? QStringLiteral("answering") : QStringLiteral("silent")};
        for (auto setting = settings.cbegin(); setting != settings.cend(); ++setting)
            arguments << encoded(setting.key(), setting.value());
        process_.start(QCoreApplication::applicationFilePath(), arguments);
    }
    explicit PortalProcess(const QVariantMap& settings)
        : PortalProcess(StandInPortal::Role::Portal, settings) {}
    ~PortalProcess() {
        process_.closeWriteChannel();
        if (!process_.waitForFinished(10000))
            process_.kill();
    }
    bool ready() { return nextLine() == "ready\n"; }
    // Whether it was asked for each of these settings ("group key"), in any order.
    bool asked(QStringList settings) {
        while (!settings.isEmpty()) {
            const QString line = QString::fromUtf8(nextLine()).trimmed();
            if (!line.startsWith(QStringLiteral("asked Read ")))
                return false;
            settings.removeOne(line.mid(11));
        }
        return true;
    }
    void change(const QString& group, const QString& key, const QVariant& value) {
        process_.write((encoded(group + u' ' + key, value) + u'\n').toUtf8());
    }

private:
    QByteArray nextLine() {
        if (!QTest::qWaitFor(
                [this] { return process_.canReadLine() || process_.state() == QProcess::NotRunning; }, 10000))
            return {};
        return process_.readLine();
    }
    QProcess process_;
};

// The real desktop portal, in a process of its own on the test's session bus, with the stand-in backend
// as its only backend for settings: its own folder of backends, its own choice of them, its own desktop.
class RealPortal {
public:
    static inline const QString program = QStringLiteral("/usr/libexec/xdg-desktop-portal");

    RealPortal() {
        QDir(home_.path()).mkpath(QStringLiteral("portals"));
        QDir(home_.path()).mkpath(QStringLiteral("config/xdg-desktop-portal"));
        write(QStringLiteral("portals/trelvo.portal"),
              "[portal]\nDBusName=" + StandInPortal::backendService.toUtf8() +
                  "\nInterfaces=org.freedesktop.impl.portal.Settings;\nUseIn=trelvo\n");
        write(QStringLiteral("config/xdg-desktop-portal/portals.conf"), "[preferred]\ndefault=trelvo\n");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DESKTOP_PORTAL_DIR"),
                           home_.filePath(QStringLiteral("portals")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("trelvo"));
        process_.setProcessEnvironment(environment);
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(program, {QStringLiteral("--replace")});
    }
    ~RealPortal() {
        process_.terminate();
        if (!process_.waitForFinished(10000))
            process_.kill();
    }
    // Once it owns the portal's name.
    bool ready() {
        return QTest::qWaitFor(
                   [this] {
                       return process_.state() == QProcess::NotRunning ||
                              QDBusConnection::sessionBus().interface()->isServiceRegistered(
                                  QStringLiteral("org.freedesktop.portal.Desktop"));
                   },
                   20000) &&
               process_.state() == QProcess::Running;
    }

private:
    void write(const QString& name, const QByteArray& text) {
        QFile file(home_.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            qFatal("cannot write %s", qPrintable(file.fileName()));
    }
    QTemporaryDir home_;
    QProcess process_;
};

// The program started, with every answer of the portal to its questions at start arrived: asked once
// the main window is on its way to the screen.
bool settled(Program& p) {
    return QTest::qWaitFor([&p] {
        const auto* desktop = p.Form1.findChild<DesktopContrast*>();
        return desktop != nullptr && !desktop->asking();
    });
}

// The designed colours, exactly, and the application's palette as the desktop gave it.
bool drawnInTheDesignedColours(Program& p, const QPalette& desktops) {
    return !p.action(controls::window::highContrastItem)->isChecked() &&
           QApplication::palette() == desktops &&
           p.in(controls::window::table)->palette().color(QPalette::Window) == QColor(0, 0, 255) &&
           p.in(role::isOnTurn)->palette().color(QPalette::WindowText) == QColor(255, 0, 0);
}

bool drawnInHighContrast(Program& p) {
    return p.action(controls::window::highContrastItem)->isChecked() &&
           drawnContrast(&p.Form1) == look::Contrast::High &&
           p.in(controls::window::table)->palette().color(QPalette::Window) ==
               look::tableColours(look::Contrast::High).table;
}

} // namespace

class DesktopContrastTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void theDesktopsWishIsReadAtStart_data();
    void theDesktopsWishIsReadAtStart();
    void theDesktopIsFollowedWhileTheGameRuns();
    void aPortalThatNeverAnswersChangesNothing();
    void theRealPortalIsFollowed();

private:
    QPalette desktops_; // the application's palette before any window was made
};

void DesktopContrastTest::initTestCase() {
    QVERIFY2(QDBusConnection::sessionBus().isConnected(), "run on a session bus of the test's own");
    desktops_ = QApplication::palette();
}

// Whatever the portal answers, or fails to, the program says nothing of it.
void DesktopContrastTest::init() {
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
}

void DesktopContrastTest::theDesktopsWishIsReadAtStart_data() {
    QTest::addColumn<bool>("portal");
    QTest::addColumn<QVariantMap>("settings");
    QTest::addColumn<bool>("high");
    const QString contrast = appearance + QStringLiteral(" contrast");
    const QString gnome = gnomeA11y + QStringLiteral(" high-contrast");
    QTest::newRow("the portal's appearance") << true << QVariantMap{{contrast, 1u}} << true;
    QTest::newRow("GNOME's own setting") << true << QVariantMap{{contrast, 0u}, {gnome, true}} << true;
    QTest::newRow("no wish") << true << QVariantMap{{contrast, 0u}, {gnome, false}} << false;
    QTest::newRow("a value of another type") << true << QVariantMap{{contrast, QStringLiteral("1")}} << false;
    QTest::newRow("neither setting") << true << QVariantMap{} << false;
    QTest::newRow("no portal") << false << QVariantMap{} << false;
}

void DesktopContrastTest::theDesktopsWishIsReadAtStart() {
    QFETCH(bool, portal);
    QFETCH(QVariantMap, settings);
    QFETCH(bool, high);
    const std::unique_ptr<PortalProcess> standIn =
        portal ? std::make_unique<PortalProcess>(settings) : nullptr;
    QVERIFY(!standIn || standIn->ready());
    Program p;
    QVERIFY(settled(p));
    QCOMPARE(drawnInHighContrast(p), high);
    QCOMPARE(drawnInTheDesignedColours(p, desktops_), !high);
}

// A portal that takes the questions and never answers leaves the designed colours, and nothing is said.
void DesktopContrastTest::aPortalThatNeverAnswersChangesNothing() {
    PortalProcess standIn(StandInPortal::Role::Portal, {{appearance + QStringLiteral(" contrast"), 1u}},
                          PortalProcess::Answers::Never);
    QVERIFY(standIn.ready());
    Program p;
    QVERIFY(QTest::qWaitForWindowExposed(&p.Form1));
    QVERIFY(standIn.asked(
        {appearance + QStringLiteral(" contrast"), gnomeA11y + QStringLiteral(" high-contrast")}));
    QCoreApplication::processEvents();
    QVERIFY(p.Form1.findChild<DesktopContrast*>()->asking());
    QVERIFY(drawnInTheDesignedColours(p, desktops_));
}

// The real portal hands the program's questions to its backend and the backend's changes to the
// program: read at start, and followed while the game runs.
void DesktopContrastTest::theRealPortalIsFollowed() {
    QVERIFY2(QFile::exists(RealPortal::program), "the test command installs xdg-desktop-portal");
    PortalProcess backend(StandInPortal::Role::Backend,
                          {{appearance + QStringLiteral(" contrast"), 1u},
                           {gnomeA11y + QStringLiteral(" high-contrast"), false}});
    QVERIFY(backend.ready());
    RealPortal portal;
    QVERIFY2(portal.ready(), "the real portal did not take its name on the test's bus");
    Program p;
    QVERIFY(settled(p));
    QVERIFY(drawnInHighContrast(p));
    backend.change(appearance, QStringLiteral("contrast"), 0u);
    QTRY_VERIFY(drawnInTheDesignedColours(p, desktops_));
    backend.change(gnomeA11y, QStringLiteral("high-contrast"), true);
    QTRY_VERIFY(drawnInHighContrast(p));
    backend.change(gnomeA11y, QStringLiteral("high-contrast"), false);
    QTRY_VERIFY(drawnInTheDesignedColours(p, desktops_));
}

// Each setting, changed while the game runs, turns high contrast on and off again.
void DesktopContrastTest::theDesktopIsFollowedWhileTheGameRuns() {
    PortalProcess standIn({{appearance + QStringLiteral(" contrast"), 0u},
                           {gnomeA11y + QStringLiteral(" high-contrast"), false}});
    QVERIFY(standIn.ready());
    Program p;
    QVERIFY(settled(p));
    QVERIFY(!drawnInHighContrast(p));
    standIn.change(appearance, QStringLiteral("contrast"), 1u);
    QTRY_VERIFY(drawnInHighContrast(p));
    standIn.change(appearance, QStringLiteral("contrast"), 0u);
    QTRY_VERIFY(!drawnInHighContrast(p));
    standIn.change(gnomeA11y, QStringLiteral("high-contrast"), true);
    QTRY_VERIFY(drawnInHighContrast(p));
    standIn.change(gnomeA11y, QStringLiteral("high-contrast"), false);
    QTRY_VERIFY(!drawnInHighContrast(p));
}

// The stand-in: its role, whether it answers and its settings from the command line, a change a line on its
// input; it ends when its input does.
int standInPortal(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    QVariantMap settings;
    for (const QString& argument : arguments.mid(4)) {
        const auto [groupAndKey, value] = decoded(argument);
        settings[groupAndKey] = value;
    }
    StandInPortal portal(arguments.value(2) == QStringLiteral("portal") ? StandInPortal::Role::Portal
                                                                        : StandInPortal::Role::Backend,
                         arguments.value(3) == QStringLiteral("silent"), settings);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &application, [&] {
        char line[256];
        const ssize_t length = ::read(STDIN_FILENO, line, sizeof line - 1);
        if (length <= 0) {
            application.quit();
            return;
        }
        for (const QString& change : QString::fromUtf8(line, length).split(u'\n', Qt::SkipEmptyParts)) {
            const auto [groupAndKey, value] = decoded(change);
            const qsizetype blank = groupAndKey.indexOf(u' ');
            portal.change(groupAndKey.left(blank), groupAndKey.mid(blank + 1), value);
        }
    });
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    return application.exec();
}

int main(int argc, char** argv) {
    if (argc > 1 && qstrcmp(argv[1], "--stand-in-portal") == 0)
        return standInPortal(argc, argv);
    QApplication application(argc, argv);
    application.setAttribute(Qt::AA_Use96Dpi, true); // as the test library's own main sets it
    DesktopContrastTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "DesktopContrastTest.moc"
