// The desktop's wish for high contrast, as its portal says it: read at start, followed while the game
// runs, and where the desktop says nothing, the designed colours exactly as they are. Run on a session
// bus of its own, where a stand-in answers for the portal: this program again, in a process of its own
// (`--stand-in-portal`), so that nothing of the portal's side is known to the game's process but what the
// bus brings.

#include "look/DesktopContrast.h"

#include "look/GameStyle.h"
#include "ProgramFixture.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QProcess>
#include <QSocketNotifier>

#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

const QString appearance = QStringLiteral("org.freedesktop.appearance");
const QString gnomeA11y = QStringLiteral("org.gnome.desktop.a11y.interface");

// The portal's settings as the desktop gives them: Read answers with the value in two variants, as the
// portal does, or with the portal's error for a setting it does not have; a change is signalled.
class StandInPortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    explicit StandInPortal(QVariantMap settings)
        : settings_(std::move(settings)),
          bus_(QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("portal"))) {
        if (!bus_.registerObject(path, this,
                                 QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals) ||
            !bus_.registerService(service))
            qFatal("the stand-in portal is not on the bus: %s", qPrintable(bus_.lastError().message()));
    }
    ~StandInPortal() override {
        bus_.unregisterService(service);
        bus_.unregisterObject(path);
        QDBusConnection::disconnectFromBus(QStringLiteral("portal"));
    }

    void change(const QString& group, const QString& key, const QVariant& value) {
        settings_[group + u' ' + key] = value;
        emit SettingChanged(group, key, QDBusVariant(value));
    }

public slots:
    QDBusVariant Read(const QString& group, const QString& key, const QDBusMessage& message) {
        const auto setting = settings_.constFind(group + u' ' + key);
        if (setting == settings_.cend()) {
            message.setDelayedReply(true);
            bus_.send(message.createErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"),
                                               QStringLiteral("Requested setting not found")));
            return {};
        }
        return QDBusVariant(QVariant::fromValue(QDBusVariant(*setting)));
    }

signals:
    void SettingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    static inline const QString service = QStringLiteral("org.freedesktop.portal.Desktop");
    static inline const QString path = QStringLiteral("/org/freedesktop/portal/desktop");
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

// The stand-in portal in a process of its own, on the test's session bus: started with its settings,
// ready once it owns the portal's name; each change is written to its input.
class PortalProcess {
public:
    explicit PortalProcess(const QVariantMap& settings) {
        QStringList arguments{QStringLiteral("--stand-in-portal")};
        for (auto setting = settings.cbegin(); setting != settings.cend(); ++setting)
            arguments << encoded(setting.key(), setting.value());
        process_.start(QCoreApplication::applicationFilePath(), arguments);
    }
    ~PortalProcess() {
        process_.closeWriteChannel();
        if (!process_.waitForFinished(10000))
            process_.kill();
    }
    bool ready() {
        return QTest::qWaitFor(
                   [this] { return process_.canReadLine() || process_.state() == QProcess::NotRunning; },
                   10000) &&
               process_.readLine() == "ready\n";
    }
    void change(const QString& group, const QString& key, const QVariant& value) {
        process_.write((encoded(group + u' ' + key, value) + u'\n').toUtf8());
    }

private:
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

bool drawnInHighContrast(Program& p) {
    return p.action(controls::window::HoherKontrast1)->isChecked() &&
           drawnContrast(&p.Form1) == look::Contrast::High &&
           p.in("table")->palette().color(QPalette::Window) == look::tableColours(look::Contrast::High).table;
}

} // namespace

class DesktopContrastTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void theDesktopsWishIsReadAtStart_data();
    void theDesktopsWishIsReadAtStart();
    void theDesktopIsFollowedWhileTheGameRuns();

private:
    QPalette desktops_; // the application's palette before any window was made
};

void DesktopContrastTest::initTestCase() {
    QVERIFY2(QDBusConnection::sessionBus().isConnected(), "run on a session bus of the test's own");
    desktops_ = QApplication::palette();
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
    if (!high) {
        // The designed colours, exactly.
        QCOMPARE(QApplication::palette(), desktops_);
        QCOMPARE(p.in("table")->palette().color(QPalette::Window), QColor(0, 0, 255));
        QCOMPARE(p.in("Label4")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    }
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

// The stand-in portal: its settings from the command line, a change a line on its input; it ends when
// its input does.
int standInPortal(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QVariantMap settings;
    for (const QString& argument : application.arguments().mid(2)) {
        const auto [groupAndKey, value] = decoded(argument);
        settings[groupAndKey] = value;
    }
    StandInPortal portal(settings);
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
