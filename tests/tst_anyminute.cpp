// SPDX-License-Identifier: GPL-3.0-or-later
// The clock that shows any minute: where its hands end for a table of times, and how they
// are drawn at the desktop's scales.

#include "clock/anyminute.h"
#include "clock/clockface.h"
#include "testsupport.h"
#include "ui/units.h"

#include <QImage>
#include <cmath>

using clockface::Point;
namespace anyminute = clockface::anyminute;

Q_DECLARE_METATYPE(clockface::Point)

namespace {

// A bare screen with the clock controls in their fixed order, hub in front.
struct ClockScreen {
    ui::Form form{QStringLiteral("clock"), QStringLiteral("clock"), 7695, 7935, ui::FrameStyle::Sizable};
    ui::Shape *hub = clockface::makeHub(&form);
    ui::Line *minute = clockface::makeMinuteHand(&form, 3720, 120, 3720, 3720, true);
    ui::Line *hour = clockface::makeHourHand(&form, 3720, 1080, 3720, 3720);
    ui::Image *dial = clockface::makeDial(&form);
    ui::Shape *panel = clockface::makeBackPanel(&form, 7695, 7935);
    ClockScreen()
    {
        ui::ZOrder order;
        order << hub << minute << hour << dial << panel;
        order.apply();
    }
    void show(int h, int m)
    {
        clockface::placeHand(hour, anyminute::hourHand(h, m));
        clockface::placeHand(minute, anyminute::minuteHand(m));
    }
    QImage render(double scale)
    {
        QImage shot(QSize(int(std::ceil(form.width() * scale)), int(std::ceil(form.height() * scale))),
                    QImage::Format_RGB32);
        shot.setDevicePixelRatio(scale);
        shot.fill(Qt::magenta);
        form.render(&shot);
        return shot;
    }
};

// The device pixel a fraction of the way from the centre to a tip.
QPoint along(Point tip, double fraction, double scale)
{
    const double x = (clockface::centre.x + (tip.x - clockface::centre.x) * fraction) / ui::twipsPerPixel;
    const double y = (clockface::centre.y + (tip.y - clockface::centre.y) * fraction) / ui::twipsPerPixel;
    return {int(std::floor(x * scale)), int(std::floor(y * scale))};
}

} // namespace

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

    void drawnAtEveryScale_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        for (const double scale : {1.0, 1.25, 1.5, 1.75, 2.0})
            for (const auto &[h, m] : {std::pair{3, 25}, std::pair{6, 40}, std::pair{12, 55}})
                QTest::addRow("%d %% %d:%02d", int(scale * 100), h, m) << scale << h << m;
    }
    // Each hand shows its own colour along its whole length, in front of the dial, and the
    // hub hides where they meet.
    void drawnAtEveryScale()
    {
        QFETCH(double, scale);
        QFETCH(int, hour);
        QFETCH(int, minute);
        ClockScreen screen;
        screen.show(hour, minute);
        const QImage shot = screen.render(scale);
        for (const double f : {0.35, 0.5, 0.7, 0.9}) {
            QCOMPARE(shot.pixelColor(along(anyminute::hourTip(hour, minute), f, scale)), clockface::hourColor);
            QCOMPARE(shot.pixelColor(along(anyminute::minuteTip(minute), f, scale)), clockface::minuteColor);
        }
        QCOMPARE(shot.pixelColor(along(clockface::centre, 0, scale)), clockface::hubColor);
        if (scale == 1.0)
            testsupport::saveShot(&screen.form, QStringLiteral("anyminute-%1.%2").arg(hour).arg(minute, 2, 10, QLatin1Char('0')));
    }

    // At twelve the longer red hand lies over the blue one and hides it, without a blue fringe
    // at its edges where a scaled screen splits pixels.
    void minuteHandHidesHourHandAtTwelve_data()
    {
        QTest::addColumn<double>("scale");
        for (const double scale : {1.0, 1.25, 1.5, 1.75, 2.0})
            QTest::addRow("%d %%", int(scale * 100)) << scale;
    }
    void minuteHandHidesHourHandAtTwelve()
    {
        QFETCH(double, scale);
        ClockScreen screen;
        screen.show(12, 0);
        const QImage shot = screen.render(scale);
        const auto at = [&](double logical) { return int(logical * scale); };
        for (int y = at(1080 / 15.0); y < at(3360 / 15.0); ++y)
            for (int x = at(230); x < at(266); ++x) {
                const QColor c = shot.pixelColor(x, y);
                QVERIFY2(c.blue() <= c.green() + 40, qPrintable(QStringLiteral("blue in %1,%2,%3 at %4,%5")
                                                                    .arg(c.red()).arg(c.green()).arg(c.blue()).arg(x).arg(y)));
            }
    }
};

KLOK_TEST_MAIN(tst_anyminute)
#include "tst_anyminute.moc"
