// SPDX-License-Identifier: GPL-3.0-or-later
// The start of the whole program: the backdrop comes up maximised, also where the window manager
// drops that state at the map, and stays as the pupil leaves it once the pupil has pressed something.

#include "testsupport.h"

#include "app/app.h"

class tst_program_startup : public QObject {
    Q_OBJECT

private slots:
    void backdropMaximised_data()
    {
        QTest::addColumn<QString>("pressFirst");
        QTest::addColumn<bool>("maximisedAfter");
        // The window manager's doing: nothing pressed yet, so the program asks again.
        QTest::newRow("dropped at the map") << QString() << true;
        // After a press, a restored backdrop is the pupil's.
        QTest::newRow("restored after a key") << QStringLiteral("key") << false;
        QTest::newRow("restored after a click") << QStringLiteral("click") << false;
    }
    void backdropMaximised()
    {
        QFETCH(QString, pressFirst);
        QFETCH(bool, maximisedAfter);
        app::App program([] {});
        program.start();
        QWidget &backdrop = program.screens().mainWindow();
        QVERIFY(backdrop.windowState() & Qt::WindowMaximized);
        QWidget *entry = program.screens().existing(shell::ScreenId::frmmecenaat1);
        QVERIFY(entry);
        if (pressFirst == QLatin1String("key"))
            QTest::keyClick(entry, Qt::Key_Shift);
        else if (pressFirst == QLatin1String("click"))
            QTest::mouseClick(&backdrop, Qt::LeftButton, {}, QPoint(20, backdrop.height() - 20));
        // What the window manager's state change or the pupil's restore tells the program.
        backdrop.setWindowState(Qt::WindowNoState);
        QCoreApplication::processEvents();
        QCOMPARE(bool(backdrop.windowState() & Qt::WindowMaximized), maximisedAfter);
    }
};

KLOK_TEST_MAIN(tst_program_startup)
#include "tst_program_startup.moc"
