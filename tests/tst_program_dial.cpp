// SPDX-License-Identifier: GPL-3.0-or-later
// The second part's clocks as a pupil sees them: the hands turn about the middle of the dial,
// so a hand at 3, 6, 9 or 12 lies on that tick and the minute hand reaches the ring alike all
// round. Measured on the drawn screen, at 100 % and 200 %.

#include "testsupport.h"

#include "app/app.h"
#include "clock/clockface.h"
#include "ui/units.h"
#include "verder/frmkwartier.h"
#include "verder/frmminutenles.h"
#include "verder/frmvijfminuten.h"
#include "verder/frmzetklok.h"

#include <QImage>
#include <cmath>
#include <functional>
#include <optional>

using shell::ScreenId;
using verder::Time;

namespace {

// A clock screen of the second part, its hands set to a time, one of them taken away.
struct ClockScreen {
    testsupport::Registry registry;
    verder::Oefening oefening{registry.random};
    ui::Form *form = nullptr;
    std::function<void(Time)> set;
    QString hourHand, minuteHand;

    explicit ClockScreen(ScreenId id)
    {
        app::registerVerderScreens(registry.screens, verder::Variant::Netherlands, oefening);
        form = &registry.screens.screen(id);
        if (auto *s = dynamic_cast<verder::frmkwartier *>(form))
            set = [s](Time t) { s->klok().zet(t); };
        else if (auto *s = dynamic_cast<verder::frmvijfminuten *>(form))
            set = [s](Time t) { s->klok().zet(t); };
        else if (auto *s = dynamic_cast<verder::frmminutenles *>(form))
            set = [s](Time t) { s->klok().zet(t); };
        if (set) {
            hourHand = QStringLiteral("lijnuur");
            minuteHand = QStringLiteral("lijnminuut");
        } else if (auto *s = dynamic_cast<verder::frmzetklok *>(form)) {
            set = [s](Time t) { s->klok().zet(verder::zetklok::handsOf(t)); };
            hourHand = QStringLiteral("uurwijzer");
            minuteHand = QStringLiteral("minuutwijzer");
        }
    }

    // The time, with only `shown` of the two hands on the dial (none: the dial alone).
    QImage render(Time time, const QString &shown, double scale)
    {
        set(time);
        for (const QString &hand : {hourHand, minuteHand})
            testsupport::control(form, hand)->setVisible(hand == shown);
        QImage shot(QSize(int(std::ceil(form->width() * scale)), int(std::ceil(form->height() * scale))),
                    QImage::Format_RGB32);
        shot.setDevicePixelRatio(scale);
        shot.fill(Qt::magenta);
        form->render(&shot);
        return shot;
    }
};

// Directions as the dial has them: 3, 6, 9 and 12 o'clock, in screen pixels (y down).
QPointF directionOf(int hour)
{
    switch (hour) {
    case 3: return {1, 0};
    case 6: return {0, 1};
    case 9: return {-1, 0};
    default: return {0, -1};
    }
}

// Where the hands turn, in logical pixels.
const QPointF pivot = ui::twipsPoint(clockface::centre.x, clockface::centre.y);

bool isTick(QColor c)
{
    // The dial's dark green, also under a quarter's light colour; not its red dots, not the
    // hands, not the hub's brighter green.
    const double lightness = 0.2126 * c.redF() + 0.7152 * c.greenF() + 0.0722 * c.blueF();
    return lightness < 0.5 && c.green() > c.red() + 20;
}

bool isColour(QColor c, QColor wanted)
{
    return std::abs(c.red() - wanted.red()) + std::abs(c.green() - wanted.green()) + std::abs(c.blue() - wanted.blue())
        < 90;
}

// The middle, in logical pixels across the direction, of what `matches` at `radius` logical
// pixels from the pivot out along `hour`; nothing when nothing matches within 30 pixels.
std::optional<double> middleAcross(const QImage &shot, double scale, int hour, double radius,
                                   const std::function<bool(QColor)> &matches)
{
    const QPointF along = directionOf(hour), across(-along.y(), along.x());
    const QPointF at = pivot + along * radius;
    std::optional<int> first, last;
    for (int d = int(-30 * scale); d <= int(30 * scale); ++d) {
        const QPointF p = at * scale + across * (d + 0.5);
        if (matches(shot.pixelColor(int(std::floor(p.x())), int(std::floor(p.y()))))) {
            if (!first)
                first = d;
            last = d;
        }
    }
    if (!first)
        return std::nullopt;
    return (*first + *last + 1) / 2.0 / scale;
}

// How far out along `hour`, in logical pixels from the pivot, the last pixel that matches lies.
double reach(const QImage &shot, double scale, int hour, double from, double to, const std::function<bool(QColor)> &matches)
{
    const QPointF along = directionOf(hour);
    double found = 0;
    for (int d = int(from * scale); d <= int(to * scale); ++d) {
        const QPointF p = pivot * scale + along * (d + 0.5);
        const int x = int(std::floor(p.x())), y = int(std::floor(p.y()));
        if (shot.rect().contains(x, y) && matches(shot.pixelColor(x, y)))
            found = (d + 1) / scale;
    }
    return found;
}

constexpr double tickRadius = 224;  // logical pixels out, half way along a tick

void addScreens(const std::function<void(const char *, ScreenId)> &add)
{
    add("kwartier", ScreenId::frmkwartier);
    add("vijf minuten", ScreenId::frmvijfminuten);
    add("de minutenles", ScreenId::frmminutenles);
    add("zet de klok", ScreenId::frmzetklok);
}

} // namespace

class tst_program_dial : public QObject {
    Q_OBJECT

private slots:
    void handLiesOnItsTick_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<double>("scale");
        QTest::addColumn<bool>("minuteHand");
        QTest::addColumn<int>("hour");  // where the hand points
        addScreens([](const char *name, ScreenId id) {
            for (const double scale : {1.0, 2.0})
                for (const bool minute : {false, true})
                    for (const int hour : {3, 6, 9, 12})
                        QTest::addRow("%s %d %%, %s hand at %d", name, int(scale * 100), minute ? "minute" : "hour", hour)
                            << int(id) << scale << minute << hour;
        });
    }
    // The hand's axis, drawn on out to the tick, passes through the tick's middle.
    void handLiesOnItsTick()
    {
        QFETCH(int, screen);
        QFETCH(double, scale);
        QFETCH(bool, minuteHand);
        QFETCH(int, hour);
        ClockScreen s{ScreenId(screen)};
        // The hand under test alone: the other is taken away, so it cannot hide or pass for it.
        const Time time = minuteHand ? Time{1, hour % 12 * 5} : Time{hour, 0};
        const auto tick = middleAcross(s.render(time, QString(), scale), scale, hour, tickRadius, isTick);
        QVERIFY2(tick, "no tick found");

        const QColor colour = minuteHand ? clockface::minuteColor : clockface::hourColor;
        const QImage shot = s.render(time, minuteHand ? s.minuteHand : s.hourHand, scale);
        const auto isHand = [&](QColor c) { return isColour(c, colour); };
        const auto near = middleAcross(shot, scale, hour, 60, isHand), far = middleAcross(shot, scale, hour, 150, isHand);
        QVERIFY2(near && far, "no hand found");
        const double axis = *near + (*far - *near) * (tickRadius - 60) / (150 - 60);
        QVERIFY2(std::abs(axis - *tick) <= 1.0,
                 qPrintable(QStringLiteral("hand's axis %1 px, tick's middle %2 px across").arg(axis).arg(*tick)));
        if (scale == 1.0 && hour == 3 && minuteHand)
            testsupport::saveShot(s.form, QStringLiteral("dial-") + s.form->objectName());
    }

    void minuteHandReachesTheRingAlike_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<double>("scale");
        addScreens([](const char *name, ScreenId id) {
            for (const double scale : {1.0, 2.0})
                QTest::addRow("%s %d %%", name, int(scale * 100)) << int(id) << scale;
        });
    }
    // How far the minute hand's tip lies past the outer edge of the ring is the same at 3, 6,
    // 9 and 12, within a pixel.
    void minuteHandReachesTheRingAlike()
    {
        QFETCH(int, screen);
        QFETCH(double, scale);
        ClockScreen s{ScreenId(screen)};
        const auto isMinuteHand = [](QColor c) { return isColour(c, clockface::minuteColor); };
        double least = 1e9, most = -1e9;
        QStringList seen;
        for (const int hour : {3, 6, 9, 12}) {
            const Time time{1, hour % 12 * 5};
            const double ring = reach(s.render(time, QString(), scale), scale, hour, 200, 270, isTick);
            const double tip = reach(s.render(time, s.minuteHand, scale), scale, hour, 200, 270, isMinuteHand);
            QVERIFY2(ring > 0 && tip > 0, "no ring or no hand found");
            least = std::min(least, tip - ring);
            most = std::max(most, tip - ring);
            seen << QStringLiteral("%1: %2").arg(hour).arg(tip - ring);
        }
        QVERIFY2(most - least <= 1.0, qPrintable(QStringLiteral("past the ring, in px: ") + seen.join(QStringLiteral(", "))));
    }
};

KLOK_TEST_MAIN(tst_program_dial)
#include "tst_program_dial.moc"
