// SPDX-License-Identifier: GPL-3.0-or-later
// The clock: hand tables that point where their time says, and hands drawn where they are put.

#include "testsupport.h"

#include "clock/clockface.h"
#include "clock/handtables.h"
#include "ui/form.h"
#include "ui/units.h"

#include <QImage>
#include <QScopeGuard>
#include <cmath>

using namespace clockface;

namespace {

// Clockwise from 12, in degrees.
double directionOf(Point tip, Point from = centre)
{
    const double deg = std::atan2(double(tip.x - from.x), double(from.y - tip.y)) * 180.0 / M_PI;
    return deg < 0 ? deg + 360.0 : deg;
}

double angleBetween(double a, double b)
{
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return std::min(d, 360.0 - d);
}

// A bare screen with the clock controls in their fixed order, hub in front.
struct ClockScreen {
    ui::Form form{QStringLiteral("clock"), QStringLiteral("clock"), 7575, 7935, ui::FrameStyle::Sizable};
    ui::Shape *hub = makeHub(&form);
    ui::Line *minute = makeMinuteHand(&form, 3720, 120, 3720, 3720, false);
    ui::Line *hour = makeHourHand(&form, 3720, 1080, 3720, 3720);
    ui::Image *dial = makeDial(&form);
    ui::Shape *panel = makeBackPanel(&form, 7575, 7935);
    ClockScreen()
    {
        ui::ZOrder order;
        order << hub << minute << hour << dial << panel;
        order.apply();
    }
};

QPoint pixelAlong(Point tip, Point towards, double twipsFromTip)
{
    const double len = std::hypot(double(towards.x - tip.x), double(towards.y - tip.y));
    const double x = tip.x + (towards.x - tip.x) * twipsFromTip / len;
    const double y = tip.y + (towards.y - tip.y) * twipsFromTip / len;
    return {int(std::floor(x / ui::twipsPerPixel)), int(std::floor(y / ui::twipsPerPixel))};
}

bool near(QColor a, QColor b) { return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 60; }

} // namespace

Q_DECLARE_METATYPE(clockface::Point)

class ClockTest : public QObject {
    Q_OBJECT

private slots:
    // Catches a mistyped entry: each tip lies within a few degrees of its time's direction,
    // at a hand's length, without restating the tables.
    void tipsPointAtTheirTime_data()
    {
        QTest::addColumn<Point>("tip");
        QTest::addColumn<double>("direction");
        struct Column { const char *name; const HourColumn *tips; double offset; };
        const Column columns[] = {
            {"frmuur", &fullHour_frmuur, 0},           {"frmuurenhalf", &fullHour_frmuurenhalf, 0},
            {"frmleeruur", &fullHour_frmleeruur, 0},   {"half frmuurhalf", &half_frmuurhalf, -15},
            {"half frmuurenhalf", &half_frmuurenhalf, -15}, {"half frmleeruur", &half_frmleeruur, -15},
        };
        for (const Column &c : columns)
            for (int n = 1; n <= 12; ++n)
                QTest::addRow("%s %d", c.name, n) << tipAt(*c.tips, n) << n * 30.0 + c.offset;
    }
    void tipsPointAtTheirTime()
    {
        QFETCH(Point, tip);
        QFETCH(double, direction);
        QVERIFY2(angleBetween(directionOf(tip), direction) <= 7.0,
                 qPrintable(QStringLiteral("points at %1 degrees").arg(directionOf(tip))));
        const double length = std::hypot(tip.x - centre.x, tip.y - centre.y);
        QVERIFY2(length > 2200 && length < 3400, qPrintable(QString::number(length)));
    }

    void minuteHandsPointAt12And6()
    {
        for (HandPosition at12 : {minuteAt12_frmuur, minuteAt12_frmuurenhalf, minuteAt12_frmleeruur})
            QVERIFY(at12.tip.x == centre.x && at12.tip.y < 200 && at12.inner.x == centre.x);
        for (HandPosition at6 : {minuteAt6_frmuurhalf, minuteAt6_frmuurenhalf, minuteAt6_frmleeruur})
            QVERIFY(at6.tip.x == centre.x && at6.tip.y > 7100 && at6.inner.x == centre.x);
    }

    void handsAreDrawnAtTheirEntries_data()
    {
        QTest::addColumn<Point>("hourTip");
        QTest::addColumn<bool>("minuteAt6");
        QTest::newRow("frmuur 3") << tipAt(fullHour_frmuur, 3) << false;
        QTest::newRow("frmuur 8") << tipAt(fullHour_frmuur, 8) << false;
        QTest::newRow("frmuurhalf half 1") << tipAt(half_frmuurhalf, 1) << true;
        QTest::newRow("frmuurenhalf half 5") << tipAt(half_frmuurenhalf, 5) << true;
        QTest::newRow("frmleeruur 10") << tipAt(fullHour_frmleeruur, 10) << false;
        QTest::newRow("frmleeruur half 7") << tipAt(half_frmleeruur, 7) << true;
    }
    void handsAreDrawnAtTheirEntries()
    {
        QFETCH(Point, hourTip);
        QFETCH(bool, minuteAt6);
        ClockScreen screen;
        placeHand(screen.hour, {hourTip, centre});
        const HandPosition minute = minuteAt6 ? minuteAt6_frmuurenhalf : minuteAt12_frmuurenhalf;
        placeHand(screen.minute, minute);
        const QImage shot = screen.form.grab().toImage();
        testsupport::saveShot(&screen.form, QStringLiteral("clock-") + QLatin1String(QTest::currentDataTag()));
        QVERIFY(near(shot.pixelColor(pixelAlong(hourTip, centre, 200)), hourColor));
        QVERIFY(near(shot.pixelColor(pixelAlong(minute.tip, centre, 200)), minuteColor));
        // The hub covers both inner ends.
        QVERIFY(near(shot.pixelColor(centre.x / 15, centre.y / 15), hubColor));
        QVERIFY(near(shot.pixelColor(pixelAlong(centre, hourTip, 150)), hubColor));
    }

    // At twelve o'clock the longer red hand in front hides the blue one completely, also where
    // a scaled screen puts the hands' edges between device pixels; and the back panel's border
    // is whole to its corners.
    void minuteHandCoversHourHandAtTwelve_data()
    {
        QTest::addColumn<double>("scale");
        // 80 % and 130 % as a small screen or a class board makes the program draw itself.
        for (const double scale : {1.0, 1.25, 1.5, 1.75, 2.0, 0.8, 1.3})
            QTest::addRow("%d %%", int(scale * 100)) << scale;
    }
    void minuteHandCoversHourHandAtTwelve()
    {
        QFETCH(double, scale);
        // Below 1 the layouts are laid out smaller and Qt draws at 1; above, Qt scales.
        const double device = std::max(scale, 1.0);
        ui::setLayoutScale(scale / device);
        const auto restore = qScopeGuard([] { ui::setLayoutScale(1); });
        ClockScreen screen;
        placeHand(screen.hour, {tipAt(fullHour_frmuur, 12), centre});
        placeHand(screen.minute, minuteAt12_frmuur);
        QImage shot(QSize(int(std::ceil(screen.form.width() * device)), int(std::ceil(screen.form.height() * device))),
                    QImage::Format_RGB32);
        shot.setDevicePixelRatio(device);
        shot.fill(Qt::magenta);
        screen.form.render(&shot);
        const auto at = [&](double logical) { return int(logical * scale); };
        // Any blue, even mixed into the red edges, from the hour hand's tip down to the hub.
        for (int y = at(1080 / 15.0); y < at(3360 / 15.0); ++y)
            for (int x = at(230); x < at(266); ++x) {
                const QColor c = shot.pixelColor(x, y);
                QVERIFY2(c.blue() <= c.green() + 40, qPrintable(QStringLiteral("blue in %1,%2,%3 at %4,%5")
                                                                    .arg(c.red()).arg(c.green()).arg(c.blue()).arg(x).arg(y)));
            }
        QVERIFY(near(shot.pixelColor(at(248), at(100)), minuteColor));
        // The panel's corners, under the dial's reach: its border colour, never the screen behind.
        // Which device pixel a fractional edge rounds to is the Qt version's choice (6.4 leaves
        // the last one of a 656.5-pixel form unpainted, 6.8 paints it), so the corners are
        // where the screen's painting ends, found from outside in.
        const auto painted = [&](int x, int y) { return shot.pixelColor(x, y) != QColor(Qt::magenta); };
        int right = shot.width() - 1, bottom = shot.height() - 1;
        while (right > 0 && !painted(right, shot.height() / 2))
            --right;
        while (bottom > 0 && !painted(shot.width() / 2, bottom))
            --bottom;
        QVERIFY(right >= at(7575 / 15.0) - 1 && bottom >= at(7935 / 15.0) - 1);
        for (const QPoint corner : {QPoint(0, bottom), QPoint(right, bottom)})
            QVERIFY2(shot.pixelColor(corner) == QColor(Qt::black),
                     qPrintable(QStringLiteral("%1 at %2,%3").arg(shot.pixelColor(corner).name()).arg(corner.x()).arg(corner.y())));
    }

    void hiddenMinuteHandLeavesTheDial()
    {
        ClockScreen screen;
        placeHand(screen.minute, minuteAt6_frmuurhalf);
        screen.minute->setVisible(false);
        const QImage shot = screen.form.grab().toImage();
        QVERIFY(!near(shot.pixelColor(pixelAlong(minuteAt6_frmuurhalf.tip, centre, 600)), minuteColor));
        QCOMPARE(screen.minute->Y1(), 7200);  // hidden, not moved
    }
};

KLOK_TEST_MAIN(ClockTest)
#include "tst_clock.moc"
