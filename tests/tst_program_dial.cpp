// SPDX-License-Identifier: GPL-3.0-or-later
// The clocks of both parts as a pupil sees them: the hands turn about the middle of the dial, so
// a hand at 3, 6, 9 or 12 lies on that tick, and in the second part the minute hand reaches the
// ring alike all round. Measured on the drawn screen, at 100 % and 200 %.

#include "testsupport.h"

#include "app/app.h"
#include "clock/clockface.h"
#include "clock/handtables.h"
#include "ui/units.h"
#include "verder/frmkwartier.h"
#include "verder/frmminutenles.h"
#include "verder/frmvijfminuten.h"
#include "verder/frmzetklok.h"

#include <QImage>
#include <QPoint>
#include <cmath>
#include <functional>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

using shell::ScreenId;
using verder::Time;

namespace {

// A clock screen of either part, its hands set to a time (the first part's by the entries of the
// screen's own tables), one of them taken away.
struct ClockScreen {
    testsupport::Registry registry;
    verder::Oefening oefening{registry.random};
    ui::Form *form = nullptr;
    std::function<void(Time)> set;
    QString hourHand = QStringLiteral("lijnuur"), minuteHand = QStringLiteral("lijnminuut");

    explicit ClockScreen(ScreenId id)
    {
        app::registerAllScreens(registry.screens);
        app::registerVerderScreens(registry.screens, verder::Variant::Netherlands, oefening);
        form = &registry.screens.screen(id);
        if (auto *s = dynamic_cast<verder::frmkwartier *>(form))
            set = [s](Time t) { s->klok().zet(t); };
        else if (auto *s = dynamic_cast<verder::frmvijfminuten *>(form))
            set = [s](Time t) { s->klok().zet(t); };
        else if (auto *s = dynamic_cast<verder::frmminutenles *>(form))
            set = [s](Time t) { s->klok().zet(t); };
        else if (auto *s = dynamic_cast<verder::frmzetklok *>(form)) {
            set = [s](Time t) { s->klok().zet(verder::zetklok::handsOf(t)); };
            hourHand = QStringLiteral("uurwijzer");
            minuteHand = QStringLiteral("minuutwijzer");
        }
    }

    // The time, with only `shown` of the two hands on the dial (none: the dial alone).
    QImage render(Time time, const QString &shown, double scale)
    {
        set(time);
        return render(shown, scale);
    }

    // The hand `shown` where the first part's table entry puts it, alone on the dial.
    QImage render(const clockface::HandPosition &position, const QString &shown, double scale)
    {
        clockface::placeHand(testsupport::control<ui::Line>(form, shown), position);
        return render(shown, scale);
    }

    QImage render(const QString &shown, double scale)
    {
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

using clockface::HandPosition;

// The first part's table entries that point at 3, 6, 9 or 12, each screen's own.
struct FirstPartHand {
    const char *name;
    ScreenId screen;
    bool minute;
    int hour;
    HandPosition position;
};

HandPosition fullHour(const clockface::HourColumn &column, int hour)
{
    return {clockface::tipAt(column, hour), clockface::centre};
}

std::vector<FirstPartHand> firstPartHands()
{
    std::vector<FirstPartHand> hands;
    const std::pair<const char *, ScreenId> fullHours[] = {{"juist uur", ScreenId::frmuur},
                                                          {"uur en half uur", ScreenId::frmuurenhalf},
                                                          {"Leer de uurwijzer", ScreenId::frmleeruur}};
    const clockface::HourColumn *columns[] = {&clockface::fullHour_frmuur, &clockface::fullHour_frmuurenhalf,
                                              &clockface::fullHour_frmleeruur};
    for (std::size_t i = 0; i < std::size(fullHours); ++i)
        for (const int hour : {3, 6, 9, 12})
            hands.push_back({fullHours[i].first, fullHours[i].second, false, hour, fullHour(*columns[i], hour)});
    hands.push_back({"Leer de uurwijzer at rest", ScreenId::frmleeruur, false, 9, clockface::hourAtRest_frmleeruur});
    hands.push_back({"juist uur", ScreenId::frmuur, true, 12, clockface::minuteAt12_frmuur});
    hands.push_back({"half uur", ScreenId::frmuurhalf, true, 6, clockface::minuteAt6_frmuurhalf});
    hands.push_back({"uur en half uur", ScreenId::frmuurenhalf, true, 12, clockface::minuteAt12_frmuurenhalf});
    hands.push_back({"uur en half uur", ScreenId::frmuurenhalf, true, 6, clockface::minuteAt6_frmuurenhalf});
    hands.push_back({"Leer de uurwijzer", ScreenId::frmleeruur, true, 12, clockface::minuteAt12_frmleeruur});
    hands.push_back({"Leer de uurwijzer", ScreenId::frmleeruur, true, 6, clockface::minuteAt6_frmleeruur});
    hands.push_back({"Leer de uurwijzer at the start", ScreenId::frmleeruur, true, 12,
                     clockface::minuteAtStart_frmleeruur});
    return hands;
}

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
        QTest::addColumn<QPoint>("tip");    // the first part's: the table entry, in twips
        QTest::addColumn<QPoint>("inner");  // (none: the second part's clock set to the time)
        addScreens([](const char *name, ScreenId id) {
            for (const double scale : {1.0, 2.0})
                for (const bool minute : {false, true})
                    for (const int hour : {3, 6, 9, 12})
                        QTest::addRow("%s %d %%, %s hand at %d", name, int(scale * 100), minute ? "minute" : "hour", hour)
                            << int(id) << scale << minute << hour << QPoint() << QPoint();
        });
        for (const FirstPartHand &hand : firstPartHands())
            for (const double scale : {1.0, 2.0})
                QTest::addRow("%s %d %%, %s hand at %d", hand.name, int(scale * 100), hand.minute ? "minute" : "hour",
                              hand.hour)
                    << int(hand.screen) << scale << hand.minute << hand.hour
                    << QPoint(hand.position.tip.x, hand.position.tip.y)
                    << QPoint(hand.position.inner.x, hand.position.inner.y);
    }
    // The hand's axis, drawn on out to the tick, passes through the tick's middle.
    void handLiesOnItsTick()
    {
        QFETCH(int, screen);
        QFETCH(double, scale);
        QFETCH(bool, minuteHand);
        QFETCH(int, hour);
        QFETCH(QPoint, tip);
        QFETCH(QPoint, inner);
        ClockScreen s{ScreenId(screen)};
        const QString hand = minuteHand ? s.minuteHand : s.hourHand;
        // The hand under test alone: the other is taken away, so it cannot hide or pass for it.
        const Time time = minuteHand ? Time{1, hour % 12 * 5} : Time{hour, 0};
        const auto draw = [&](const QString &shown) {
            if (tip.isNull())
                return s.render(time, shown, scale);
            if (shown.isEmpty())
                return s.render(shown, scale);
            return s.render(HandPosition{{tip.x(), tip.y()}, {inner.x(), inner.y()}}, shown, scale);
        };
        const QImage shot = draw(hand);
        const auto tick = middleAcross(draw(QString()), scale, hour, tickRadius, isTick);
        QVERIFY2(tick, "no tick found");

        const QColor colour = minuteHand ? clockface::minuteColor : clockface::hourColor;
        const auto isHand = [&](QColor c) { return isColour(c, colour); };
        const auto near = middleAcross(shot, scale, hour, 60, isHand), far = middleAcross(shot, scale, hour, 150, isHand);
        QVERIFY2(near && far, "no hand found");
        const double axis = *near + (*far - *near) * (tickRadius - 60) / (150 - 60);
        QVERIFY2(std::abs(axis - *tick) <= 1.0,
                 qPrintable(QStringLiteral("hand's axis %1 px, tick's middle %2 px across").arg(axis).arg(*tick)));
        if (scale == 1.0 && hour == 3)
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

    void zetKlokButtonsClearOfTheRing_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<double>("scale");
        for (const char *button : {"cmdtip", "cmdklaar"})
            for (const double scale : {1.0, 2.0, 4.0})
                QTest::addRow("%s at %d %%", button, int(scale * 100)) << QString::fromLatin1(button) << scale;
    }
    // Zet de klok's "tip" and "klaar", below the clock once a question is asked, cover no pixel of
    // the dial's ring: looked at where they stand, while they are not there yet.
    void zetKlokButtonsClearOfTheRing()
    {
        QFETCH(QString, button);
        QFETCH(double, scale);
        ClockScreen s{ScreenId::frmzetklok};
        const QWidget *b = testsupport::control(s.form, button);
        QVERIFY(b && b->isHidden());
        const QImage shot = s.render(QString(), scale);
        const QRect box(QPoint(int(std::floor(b->x() * scale)), int(std::floor(b->y() * scale))),
                        QPoint(int(std::ceil((b->x() + b->width()) * scale)) - 1,
                               int(std::ceil((b->y() + b->height()) * scale)) - 1));
        QStringList under;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                if (isTick(shot.pixelColor(x, y)) && under.size() < 8)
                    under << QStringLiteral("(%1, %2)").arg(x).arg(y);
        QVERIFY2(under.isEmpty(), qPrintable(QStringLiteral("ring under %1 at device pixels ").arg(button)
                                             + under.join(QStringLiteral(", "))));
    }
};

KLOK_TEST_MAIN(tst_program_dial)
#include "tst_program_dial.moc"
