// SPDX-License-Identifier: GPL-3.0-or-later
// The clock that shows any minute: where its hands end for a table of times.

#include "clock/anyminute.h"

#include <QTest>

using clockface::Point;
namespace anyminute = clockface::anyminute;

Q_DECLARE_METATYPE(clockface::Point)

class tst_anyminute : public QObject {
    Q_OBJECT

private slots:
    // Tips worked out by hand: the hour hand 2640 twips out at (hour + minute / 60) x 30
    // degrees clockwise from 12, the minute hand 3600 out at minute x 6 degrees.
    void tips_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<Point>("hourTip");
        QTest::addColumn<Point>("minuteTip");
        // Twelve o'clock is the full-hour exercise's own entry, for both hands.
        QTest::newRow("12:00") << 12 << 0 << clockface::tipAt(clockface::fullHour_frmuur, 12)
                               << clockface::minuteAt12_frmuur.tip;
        QTest::newRow("0:00 is 12:00") << 0 << 0 << Point{3720, 1080} << Point{3720, 120};
        QTest::newRow("3:00") << 3 << 0 << Point{6360, 3720} << Point{3720, 120};
        QTest::newRow("6:00") << 6 << 0 << Point{3720, 6360} << Point{3720, 120};
        QTest::newRow("9:00") << 9 << 0 << Point{1080, 3720} << Point{3720, 120};
        QTest::newRow("1:00") << 1 << 0 << Point{5040, 1434} << Point{3720, 120};
        QTest::newRow("12:05") << 12 << 5 << Point{3835, 1083} << Point{5520, 602};
        QTest::newRow("12:15") << 12 << 15 << Point{4065, 1103} << Point{7320, 3720};
        QTest::newRow("12:55, nearly 1") << 12 << 55 << Point{4939, 1378} << Point{1920, 602};
        QTest::newRow("3:25") << 3 << 25 << Point{6297, 4291} << Point{5520, 6838};
        QTest::newRow("3:30, half way to 4") << 3 << 30 << Point{6270, 4403} << Point{3720, 7320};
        QTest::newRow("6:40") << 6 << 40 << Point{2817, 6201} << Point{602, 5520};
        QTest::newRow("11:55, nearly 12") << 11 << 55 << Point{3605, 1083} << Point{1920, 602};
    }
    void tips()
    {
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(Point, hourTip);
        QFETCH(Point, minuteTip);
        QCOMPARE(anyminute::hourTip(hour, minute), hourTip);
        QCOMPARE(anyminute::minuteTip(minute), minuteTip);
        // Both hands start at the centre, tip first as the line model places them.
        QCOMPARE(anyminute::hourHand(hour, minute).inner, clockface::centre);
        QCOMPARE(anyminute::minuteHand(minute).tip, minuteTip);
    }
};

QTEST_APPLESS_MAIN(tst_anyminute)
#include "tst_anyminute.moc"
