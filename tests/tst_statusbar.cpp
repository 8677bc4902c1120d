// SPDX-License-Identifier: GPL-3.0-or-later
// The status bar: where its panels lie in pixels, what date and time panels show, and
// that they wake the program only while the bar is on screen.

#include "testsupport.h"
#include "ui/statusbar.h"

namespace {

// The about screen's bar: 10185 x 375 twips with panels of 2000, 3500, 1200, 1000 and 3000.
std::unique_ptr<ui::StatusBar> aboutBar(QWidget *parent = nullptr)
{
    // The bar and its panels are given in twips at 15 to a pixel, so the bar is 679 pixels wide
    // and 25 high. The panel widths add up to 10700 twips, about 713 pixels, so the last panel
    // runs past the bar's edge.
    auto bar = std::make_unique<ui::StatusBar>(parent, QStringLiteral("StatusBar1"), 0, 0, 10185, 375);
    using Kind = ui::StatusBar::PanelKind;
    bar->addPanel(Kind::Text, 2000);
    bar->addPanel(Kind::Text, 3500);
    bar->addPanel(Kind::Date, 1200);
    bar->addPanel(Kind::Time, 1000);
    // This is the only panel given text of its own; dateAndTime reads it back as panel 5.
    bar->addPanel(Kind::Text, 3000, QStringLiteral("Gratis software"), QStringLiteral("Gratis software"));
    return bar;
}

} // namespace

class tst_statusbar : public QObject {
    Q_OBJECT

private slots:
    void partRect_data();
    void partRect();
    void missingPartLeavesTheRectangle_data();
    void missingPartLeavesTheRectangle();
    void dateAndTime_data();
    void dateAndTime();
    void clockRunsOnlyOnScreen();
};

void tst_statusbar::partRect_data()
{
    QTest::addColumn<int>("part");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    // Edges from the running sum of twips: 133.3, 366.7, 446.7, 513.3 and 713.3 pixels.
    QTest::newRow("first") << 0 << 0 << 133;
    // Each right edge is the running sum rounded to the nearest pixel: 5500 / 15 = 366.7 gives
    // 367. Each later panel starts two pixels after the previous edge, so this one starts at 133 +
    // 2 = 135.
    QTest::newRow("second") << 1 << 135 << 367;
    QTest::newRow("date") << 2 << 369 << 447;
    QTest::newRow("time") << 3 << 449 << 513;
    QTest::newRow("last, past the bar's edge") << 4 << 515 << 713;
}

void tst_statusbar::partRect()
{
    QFETCH(int, part);
    QFETCH(int, left);
    QFETCH(int, right);
    const auto bar = aboutBar();
    ui::PixelRect r;
    // partRect counts panels from 0, while displayText and removePanel count them from 1.
    QVERIFY(bar->partRect(part, r));
    QCOMPARE(r.left, left);
    QCOMPARE(r.right, right);
    // Every panel gets the same top of 2 and a bottom of 25, which is the bar's 375 twips.
    QCOMPARE(r.top, 2);
    QCOMPARE(r.bottom, 25);
}

void tst_statusbar::missingPartLeavesTheRectangle_data()
{
    QTest::addColumn<int>("panels");
    QTest::addColumn<int>("part");
    QTest::newRow("one past the last") << 5 << 5;
    QTest::newRow("negative") << 5 << -1;
    QTest::newRow("second of a single panel") << 1 << 1;
    QTest::newRow("no panels at all") << 0 << 0;
}

void tst_statusbar::missingPartLeavesTheRectangle()
{
    QFETCH(int, panels);
    QFETCH(int, part);
    const auto bar = aboutBar();
    while (bar->panelCount() > panels)
        bar->removePanel(bar->panelCount());
    // The rectangle is filled in beforehand so the test can see that a failing call leaves it
    // untouched.
    ui::PixelRect r{1, 2, 3, 4};
    QVERIFY(!bar->partRect(part, r));
    QCOMPARE(r.left, 1);
    QCOMPARE(r.top, 2);
    QCOMPARE(r.right, 3);
    QCOMPARE(r.bottom, 4);
}

void tst_statusbar::dateAndTime_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    // Day and month have no leading zero, while hour and minute are padded to two digits. The
    // seconds are dropped and do not round up: 9:07:59 shows 09:07.
    QTest::newRow("morning, one-digit day and month") << QDateTime(QDate(2025, 3, 5), QTime(9, 7, 59)) << "5-3-2025" << "09:07";
    QTest::newRow("last minute of the year") << QDateTime(QDate(2026, 12, 31), QTime(23, 59, 0)) << "31-12-2026" << "23:59";
    QTest::newRow("midnight") << QDateTime(QDate(2027, 1, 1), QTime(0, 0, 0)) << "1-1-2027" << "00:00";
}

void tst_statusbar::dateAndTime()
{
    QFETCH(QDateTime, now);
    QFETCH(QString, date);
    QFETCH(QString, time);
    const auto bar = aboutBar();
    // The bar reads the time from this function, so the texts stay fixed whatever the real clock
    // says.
    bar->setClock([now] { return now; });
    QCOMPARE(bar->displayText(3), date);
    QCOMPARE(bar->displayText(4), time);
    QCOMPARE(bar->displayText(5), QStringLiteral("Gratis software"));
}

void tst_statusbar::clockRunsOnlyOnScreen()
{
    QWidget window;
    const auto bar = aboutBar(&window);
    // The bar already has a date and a time panel, yet the clock waits until the window is shown.
    QVERIFY(!bar->isClockRunning());
    window.show();
    QVERIFY(bar->isClockRunning());
    window.hide();
    QVERIFY(!bar->isClockRunning());
    window.show();
    QVERIFY(bar->isClockRunning());

    // A bar with only text panels has nothing to keep current.
    bar->removePanel(4);
    // The time panel, panel 4, goes first so that 3 still names the date. In the other order,
    // removing 3 would shift the time panel to 3, and removePanel(4) would then take the text
    // panel.
    bar->removePanel(3);
    // The clock stops as soon as its last date or time panel goes, with no hide needed.
    QVERIFY(!bar->isClockRunning());
    window.hide();
    window.show();
    QVERIFY(!bar->isClockRunning());
}

KLOK_TEST_MAIN(tst_statusbar)
#include "tst_statusbar.moc"
