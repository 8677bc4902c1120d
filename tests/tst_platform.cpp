// SPDX-License-Identifier: GPL-3.0-or-later
// Which window system the program asks Qt for, from the environment it starts in, and whether
// that window system answers before Qt is asked to start on it.

#include "ui/platform.h"

#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The variables the tests change.
constexpr const char *variables[] = {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "WAYLAND_SOCKET"};

struct Variable {
    QByteArray name;
    bool set;
    QByteArray value;
    bool operator==(const Variable &) const = default;
};

QList<Variable> environment()
{
    QList<Variable> result;
    for (const char *name : variables)
        result.append({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
    return result;
}

// The variables as they were before a test, put back when it ends however it ends.
class SavedEnvironment {
public:
    ~SavedEnvironment()
    {
        for (const Variable &v : m_saved) {
            if (v.set)
                qputenv(v.name.constData(), v.value);
            else
                qunsetenv(v.name.constData());
        }
    }

private:
    const QList<Variable> m_saved = environment();
};

// A compositor's socket as far as the check can tell: something listening at that path.
class ListeningSocket {
public:
    explicit ListeningSocket(const QString &path)
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray file = QFile::encodeName(path);
        std::memcpy(address.sun_path, file.constData(), size_t(file.size()));
        m_fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (::bind(m_fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0 || ::listen(m_fd, 4) != 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~ListeningSocket()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool listening() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

// No X server runs at this display: the walks' Xvfbs take the lowest free numbers.
constexpr char deadX[] = ":4242";

} // namespace

class tst_platform : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void choice_data();
    void choice();
    void environmentIsRead();
    void unanswered_data();
    void unanswered();
    void cleanupTestCase();

private:
    QList<Variable> m_before;
};

void tst_platform::initTestCase() { m_before = environment(); }

void tst_platform::choice_data()
{
    QTest::addColumn<QString>("qpaPlatform");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("waylandDisplay");
    QTest::addColumn<QString>("chosen");  // empty: Qt's own choice stands

    QTest::newRow("X11 session") << "" << ":0" << "" << "xcb";
    QTest::newRow("Wayland session with XWayland: X11 first") << "" << ":0" << "wayland-0" << "xcb;wayland";
    QTest::newRow("Wayland only") << "" << "" << "wayland-0" << "wayland";
    QTest::newRow("no display at all") << "" << "" << "" << "";
    QTest::newRow("the user's wayland wins over XWayland") << "wayland" << ":0" << "wayland-0" << "";
    QTest::newRow("the user's xcb wins") << "xcb" << "" << "wayland-0" << "";
    QTest::newRow("the user's offscreen wins") << "offscreen" << "" << "" << "";
}

void tst_platform::choice()
{
    QFETCH(QString, qpaPlatform);
    QFETCH(QString, display);
    QFETCH(QString, waylandDisplay);
    QFETCH(QString, chosen);
    QCOMPARE(ui::choosePlatform(ui::PlatformEnvironment{qpaPlatform, display, waylandDisplay}), chosen);
}

void tst_platform::environmentIsRead()
{
    const SavedEnvironment saved;
    // An empty QT_QPA_PLATFORM is no choice (Qt reads it the same way).
    qputenv("QT_QPA_PLATFORM", "");
    qputenv("DISPLAY", ":7");
    qputenv("WAYLAND_DISPLAY", "wayland-7");
    ui::choosePlatform();
    QCOMPARE(qgetenv("QT_QPA_PLATFORM"), QByteArray("xcb;wayland"));
    // Once chosen, a second call leaves it as it is.
    qputenv("DISPLAY", "");
    ui::choosePlatform();
    QCOMPARE(qgetenv("QT_QPA_PLATFORM"), QByteArray("xcb;wayland"));
}

void tst_platform::unanswered_data()
{
    QTest::addColumn<QString>("qpaPlatform");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("waylandDisplay");  // "@listening" and "@listening-path": a socket that answers
    QTest::addColumn<bool>("runtimeDir");
    QTest::addColumn<QString>("problem");

    const QString x = QString::fromLatin1(deadX);
    const QString noX = QStringLiteral("the X display \"%1\" does not answer").arg(x);
    QTest::newRow("X display without a server") << "xcb" << x << "" << true << noX;
    QTest::newRow("X display not set") << "xcb" << "" << "" << true
                                       << "the X display (DISPLAY is not set) does not answer";
    QTest::newRow("Wayland socket that does not exist")
        << "wayland" << "" << "klok-gone" << true << "the Wayland display \"klok-gone\" does not answer";
    QTest::newRow("Wayland's default name") << "wayland" << "" << "" << true
                                            << "the Wayland display \"wayland-0\" does not answer";
    QTest::newRow("Wayland without a runtime folder")
        << "wayland" << "" << "@listening" << false << "the Wayland display \"klok-listening\" does not answer";
    QTest::newRow("neither answers") << "xcb;wayland" << x << "klok-gone" << true
                                     << QStringLiteral("neither the X display \"%1\" nor the Wayland display "
                                                       "\"klok-gone\" answers")
                                            .arg(x);
    QTest::newRow("no X, but Wayland answers") << "xcb;wayland" << x << "@listening" << true << "";
    QTest::newRow("Wayland answers") << "wayland" << "" << "@listening" << true << "";
    QTest::newRow("Wayland answers at a full path") << "wayland" << "" << "@listening-path" << false << "";
    QTest::newRow("another Wayland plugin") << "wayland-egl" << "" << "klok-gone" << true
                                            << "the Wayland display \"klok-gone\" does not answer";
    QTest::newRow("a plugin's own arguments") << "xcb:nograb" << x << "" << true << noX;
    QTest::newRow("offscreen is Qt's to judge") << "offscreen" << x << "klok-gone" << true << "";
    QTest::newRow("a plugin Qt judges ends the list") << "xcb;vnc" << x << "" << true << "";
}

void tst_platform::unanswered()
{
    QFETCH(QString, qpaPlatform);
    QFETCH(QString, display);
    QFETCH(QString, waylandDisplay);
    QFETCH(bool, runtimeDir);
    QFETCH(QString, problem);

    const SavedEnvironment saved;
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    const ListeningSocket compositor(runtime.filePath(QStringLiteral("klok-listening")));
    QVERIFY(compositor.listening());
    if (waylandDisplay == QLatin1String("@listening"))
        waylandDisplay = QStringLiteral("klok-listening");
    else if (waylandDisplay == QLatin1String("@listening-path"))
        waylandDisplay = runtime.filePath(QStringLiteral("klok-listening"));

    qputenv("QT_QPA_PLATFORM", qpaPlatform.toLocal8Bit());
    qputenv("DISPLAY", display.toLocal8Bit());
    qputenv("WAYLAND_DISPLAY", waylandDisplay.toLocal8Bit());
    qunsetenv("WAYLAND_SOCKET");
    if (runtimeDir)
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    else
        qunsetenv("XDG_RUNTIME_DIR");

    ui::WindowSystemCheck check;
    QCOMPARE(check.problem(), problem);
    check.release();
}

void tst_platform::cleanupTestCase()
{
    // Whatever ran, the environment is as the test runner set it.
    const QList<Variable> after = environment();
    for (qsizetype i = 0; i < after.size(); ++i)
        QVERIFY2(after[i] == m_before[i], after[i].name.constData());
}

QTEST_GUILESS_MAIN(tst_platform)
#include "tst_platform.moc"
