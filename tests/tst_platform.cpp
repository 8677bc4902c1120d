// SPDX-License-Identifier: GPL-3.0-or-later
// Which window system the program asks Qt for, from the environment it starts in.

#include "ui/platform.h"

#include <QTest>

class tst_platform : public QObject {
    Q_OBJECT
private slots:
    void choice_data();
    void choice();
    void environmentIsRead();
};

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
    // An empty QT_QPA_PLATFORM is no choice (Qt reads it the same way).
    const QByteArray saved = qgetenv("QT_QPA_PLATFORM");
    qputenv("QT_QPA_PLATFORM", "");
    qputenv("DISPLAY", ":7");
    qputenv("WAYLAND_DISPLAY", "wayland-7");
    ui::choosePlatform();
    QCOMPARE(qgetenv("QT_QPA_PLATFORM"), QByteArray("xcb;wayland"));
    // Once chosen, a second call leaves it as it is.
    qputenv("DISPLAY", "");
    ui::choosePlatform();
    QCOMPARE(qgetenv("QT_QPA_PLATFORM"), QByteArray("xcb;wayland"));
    qputenv("QT_QPA_PLATFORM", saved);
}

QTEST_GUILESS_MAIN(tst_platform)
#include "tst_platform.moc"
