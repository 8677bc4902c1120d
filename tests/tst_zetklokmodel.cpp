// SPDX-License-Identifier: GPL-3.0-or-later
// The cardboard clock of "zet de klok": where the hands land, how the keys turn them, which
// times are asked, what the clock shows and which rule a wrong clock breaks.

#include "verder/zetklokmodel.h"

#include <QSet>
#include <QTest>

using verder::Time;
using namespace verder::zetklok;

Q_DECLARE_METATYPE(verder::Time)
Q_DECLARE_METATYPE(verder::zetklok::Level)
Q_DECLARE_METATYPE(verder::zetklok::Hand)
Q_DECLARE_METATYPE(verder::zetklok::Turn)
Q_DECLARE_METATYPE(verder::zetklok::Rule)
Q_DECLARE_METATYPE(verder::zetklok::Reading::Kind)

namespace {

const Level levels[] = {Level::HeleUren, Level::HalveUren, Level::Kwartieren, Level::VijfMinuten};

const char *levelName(Level level)
{
    switch (level) {
    case Level::HeleUren: return "hele uren";
    case Level::HalveUren: return "halve uren";
    case Level::Kwartieren: return "kwartieren";
    case Level::VijfMinuten: return "vijf minuten";
    }
    return "?";
}

const char *ruleName(Rule rule)
{
    switch (rule) {
    case Rule::None: return "none";
    case Rule::Swapped: return "swapped";
    case Rule::HourOnNumber: return "hour on a number";
    case Rule::HourAnHourOn: return "hour an hour on";
    case Rule::HourAnHourBack: return "hour an hour back";
    case Rule::Mirrored: return "mirrored";
    case Rule::Elsewhere: return "elsewhere";
    }
    return "?";
}

// Every position a pupil can set at a level: the minute hand on the level's places, the
// hour hand on any of its own.
template <typename F> void forEachSettable(Level level, F f)
{
    for (int minute = 0; minute < 60; minute += minuteStep(level))
        for (int place = 0; place < hourPlaces; ++place)
            f(Hands{minute, place});
}

} // namespace

class tst_zetklokmodel : public QObject {
    Q_OBJECT

private slots:
    // Letting go: degrees clockwise from 12 to the place the hand snaps to. The hour hand
    // snaps alike at every level; halfway goes clockwise; past a full turn and below 0
    // the dial goes on.
    void drop_data()
    {
        QTest::addColumn<Hand>("hand");
        QTest::addColumn<Level>("level");
        QTest::addColumn<double>("degrees");
        QTest::addColumn<int>("placed");
        const struct {
            Hand hand;
            Level level;
            double degrees;
            int placed;
        } rows[] = {
            {Hand::Minute, Level::VijfMinuten, 0, 0},
            {Hand::Minute, Level::VijfMinuten, 14.9, 0},
            {Hand::Minute, Level::VijfMinuten, 15, 5},
            {Hand::Minute, Level::VijfMinuten, 87, 15},
            {Hand::Minute, Level::VijfMinuten, 200, 35},
            {Hand::Minute, Level::VijfMinuten, 344, 55},
            {Hand::Minute, Level::VijfMinuten, 345, 0},
            {Hand::Minute, Level::VijfMinuten, 359.9, 0},
            {Hand::Minute, Level::VijfMinuten, 375, 5},
            {Hand::Minute, Level::VijfMinuten, -3, 0},
            {Hand::Minute, Level::VijfMinuten, -16, 55},
            {Hand::Minute, Level::Kwartieren, 87, 15},
            {Hand::Minute, Level::Kwartieren, 44.9, 0},
            {Hand::Minute, Level::Kwartieren, 45, 15},
            {Hand::Minute, Level::Kwartieren, 300, 45},
            {Hand::Minute, Level::Kwartieren, 320, 0},
            {Hand::Minute, Level::HalveUren, 87, 0},
            {Hand::Minute, Level::HalveUren, 90, 30},
            {Hand::Minute, Level::HalveUren, 200, 30},
            {Hand::Minute, Level::HalveUren, 269.9, 30},
            {Hand::Minute, Level::HalveUren, 270, 0},
            {Hand::Minute, Level::HeleUren, 90, 0},
            {Hand::Minute, Level::HeleUren, 180, 0},
            {Hand::Minute, Level::HeleUren, 350, 0},
            {Hand::Hour, Level::HeleUren, 0, 0},
            {Hand::Hour, Level::HeleUren, 1.2, 0},
            {Hand::Hour, Level::HeleUren, 1.25, 1},
            {Hand::Hour, Level::HeleUren, 105, 42},
            {Hand::Hour, Level::VijfMinuten, 105, 42},
            {Hand::Hour, Level::VijfMinuten, 106.3, 43},
            {Hand::Hour, Level::Kwartieren, 91, 36},
            {Hand::Hour, Level::HalveUren, 357.5, 143},
            {Hand::Hour, Level::HalveUren, 358.75, 0},
            {Hand::Hour, Level::VijfMinuten, 361, 0},
            {Hand::Hour, Level::VijfMinuten, -2, 143},
            {Hand::Hour, Level::VijfMinuten, 720 + 30, 12},
        };
        for (const auto &r : rows)
            QTest::addRow("%s %s %.2f", r.hand == Hand::Minute ? "minute" : "hour", levelName(r.level), r.degrees)
                << r.hand << r.level << r.degrees << r.placed;
    }
    void drop()
    {
        QFETCH(Hand, hand);
        QFETCH(Level, level);
        QFETCH(double, degrees);
        QFETCH(int, placed);
        QCOMPARE(hand == Hand::Minute ? dropMinuteHand(degrees, level) : dropHourHand(degrees), placed);
    }

    // The pointer's direction as the screen gives it, y downward, and the hand dropped
    // where it was drawn lands where it stood, at every place.
    void directions()
    {
        QCOMPARE(dialDegrees(0, -100), 0.0);
        QCOMPARE(dialDegrees(100, 0), 90.0);
        QCOMPARE(dialDegrees(0, 100), 180.0);
        QCOMPARE(dialDegrees(-100, 0), 270.0);
        QCOMPARE(dialDegrees(-100, -100), 315.0);
        for (int place = 0; place < hourPlaces; ++place)
            QCOMPARE(dropHourHand(hourDegrees(place)), place);
        for (const Level level : levels)
            for (int minute = 0; minute < 60; minute += minuteStep(level))
                QCOMPARE(dropMinuteHand(minuteDegrees(minute), level), minute);
    }

    // The hand a press takes: the one whose line passes nearest; on top of each other the
    // hour hand, unless the press is beyond its tip.
    void nearest_data()
    {
        QTest::addColumn<Hands>("hands");
        QTest::addColumn<QPointF>("press");
        QTest::addColumn<Hand>("taken");
        // Twips from the centre; the minute hand is 3600 long, the hour hand 2640.
        QTest::newRow("minute tip on the 12") << Hands{0, 42} << QPointF(0, -3500) << Hand::Minute;
        QTest::newRow("halfway up the minute hand") << Hands{0, 42} << QPointF(100, -1500) << Hand::Minute;
        QTest::newRow("hour hand between 3 and 4") << Hands{0, 42} << QPointF(2000, 500) << Hand::Hour;
        QTest::newRow("beside the hour tip, far from the minute hand") << Hands{0, 42} << QPointF(2800, 900) << Hand::Hour;
        QTest::newRow("on each other, on the hour hand") << Hands{15, 36} << QPointF(1500, 0) << Hand::Hour;
        QTest::newRow("on each other, beyond the hour tip") << Hands{15, 36} << QPointF(3000, 0) << Hand::Minute;
        QTest::newRow("nearer the minute hand by a little") << Hands{15, 42} << QPointF(2000, 200) << Hand::Minute;
        QTest::newRow("past 12: minute at 55, hour at 12") << Hands{55, 0} << QPointF(-1600, -2900) << Hand::Minute;
    }
    void nearest()
    {
        QFETCH(Hands, hands);
        QFETCH(QPointF, press);
        QFETCH(Hand, taken);
        QCOMPARE(nearestHand(press.x(), press.y(), hands), taken);
    }

    // Right/Up, Left/Down, Page Up, Page Down on a focused hand, at each level, round past 12.
    void keys_data()
    {
        QTest::addColumn<Hand>("hand");
        QTest::addColumn<Level>("level");
        QTest::addColumn<int>("from");
        QTest::addColumn<Turn>("turn");
        QTest::addColumn<int>("to");
        const struct {
            Hand hand;
            Level level;
            int from;
            Turn turn;
            int to;
        } rows[] = {
            {Hand::Minute, Level::VijfMinuten, 20, Turn::StepOn, 25},
            {Hand::Minute, Level::VijfMinuten, 20, Turn::StepBack, 15},
            {Hand::Minute, Level::VijfMinuten, 55, Turn::StepOn, 0},
            {Hand::Minute, Level::VijfMinuten, 0, Turn::StepBack, 55},
            {Hand::Minute, Level::VijfMinuten, 20, Turn::BigOn, 35},
            {Hand::Minute, Level::VijfMinuten, 50, Turn::BigOn, 5},
            {Hand::Minute, Level::VijfMinuten, 10, Turn::BigBack, 55},
            {Hand::Minute, Level::Kwartieren, 45, Turn::StepOn, 0},
            {Hand::Minute, Level::Kwartieren, 0, Turn::StepBack, 45},
            {Hand::Minute, Level::Kwartieren, 15, Turn::BigOn, 30},
            {Hand::Minute, Level::HalveUren, 0, Turn::StepOn, 30},
            {Hand::Minute, Level::HalveUren, 30, Turn::StepOn, 0},
            {Hand::Minute, Level::HalveUren, 0, Turn::BigOn, 30},
            {Hand::Minute, Level::HalveUren, 30, Turn::BigBack, 0},
            {Hand::Minute, Level::HeleUren, 0, Turn::StepOn, 0},
            {Hand::Minute, Level::HeleUren, 0, Turn::BigBack, 0},
            // Left between the level's places by a finer level: onto the next place either way.
            {Hand::Minute, Level::Kwartieren, 25, Turn::StepOn, 30},
            {Hand::Minute, Level::Kwartieren, 25, Turn::StepBack, 15},
            {Hand::Minute, Level::Kwartieren, 25, Turn::BigOn, 45},
            {Hand::Minute, Level::Kwartieren, 25, Turn::BigBack, 0},
            {Hand::Minute, Level::HalveUren, 50, Turn::StepOn, 0},
            {Hand::Minute, Level::HalveUren, 50, Turn::StepBack, 30},
            {Hand::Minute, Level::HeleUren, 25, Turn::StepOn, 0},
            {Hand::Minute, Level::HeleUren, 25, Turn::StepBack, 0},
            // The hour hand steps its own places at every level, and an hour at a time.
            {Hand::Hour, Level::HeleUren, 36, Turn::StepOn, 37},
            {Hand::Hour, Level::VijfMinuten, 36, Turn::StepBack, 35},
            {Hand::Hour, Level::HeleUren, 36, Turn::BigOn, 48},
            {Hand::Hour, Level::VijfMinuten, 42, Turn::BigBack, 30},
            {Hand::Hour, Level::Kwartieren, 143, Turn::StepOn, 0},
            {Hand::Hour, Level::Kwartieren, 0, Turn::StepBack, 143},
            {Hand::Hour, Level::HalveUren, 138, Turn::BigOn, 6},
            {Hand::Hour, Level::HalveUren, 6, Turn::BigBack, 138},
        };
        const char *turnNames[] = {"on", "back", "page on", "page back"};
        for (const auto &r : rows)
            QTest::addRow("%s %s %d %s", r.hand == Hand::Minute ? "minute" : "hour", levelName(r.level), r.from,
                          turnNames[int(r.turn)])
                << r.hand << r.level << r.from << r.turn << r.to;
    }
    void keys()
    {
        QFETCH(Hand, hand);
        QFETCH(Level, level);
        QFETCH(int, from);
        QFETCH(Turn, turn);
        QFETCH(int, to);
        QCOMPARE(hand == Hand::Minute ? turnMinuteHand(from, turn, level) : turnHourHand(from, turn), to);
    }

    // Stepping on and back again returns to the same place, all round the dial.
    void keysUndo()
    {
        for (const Level level : levels)
            for (int minute = 0; minute < 60; minute += minuteStep(level)) {
                QCOMPARE(turnMinuteHand(turnMinuteHand(minute, Turn::StepOn, level), Turn::StepBack, level), minute);
                QCOMPARE(turnMinuteHand(turnMinuteHand(minute, Turn::BigOn, level), Turn::BigBack, level), minute);
            }
        for (int place = 0; place < hourPlaces; ++place) {
            QCOMPARE(turnHourHand(turnHourHand(place, Turn::StepOn), Turn::StepBack), place);
            QCOMPARE(turnHourHand(turnHourHand(place, Turn::BigOn), Turn::BigBack), place);
        }
    }

    // What the clock shows, also when the hour hand stands off its place: the time with these
    // minutes whose hour hand is nearest, or the two it stands exactly between.
    void shown_data()
    {
        QTest::addColumn<Hands>("hands");
        QTest::addColumn<Reading::Kind>("kind");
        QTest::addColumn<Time>("time");
        QTest::addColumn<Time>("later");
        using K = Reading::Kind;
        QTest::newRow("half 4") << Hands{30, 42} << K::Exact << Time{3, 30} << Time{3, 30};
        QTest::newRow("kwart over 3") << Hands{15, 39} << K::Exact << Time{3, 15} << Time{3, 15};
        QTest::newRow("12 uur") << Hands{0, 0} << K::Exact << Time{12, 0} << Time{12, 0};
        QTest::newRow("vijf voor 1") << Hands{55, 11} << K::Exact << Time{12, 55} << Time{12, 55};
        QTest::newRow("hour on the 4 at the half") << Hands{30, 48} << K::Between << Time{3, 30} << Time{4, 30};
        QTest::newRow("hour just past the 4 at the half") << Hands{30, 49} << K::About << Time{4, 30} << Time{4, 30};
        QTest::newRow("hour on the 3 at 25") << Hands{25, 36} << K::About << Time{3, 25} << Time{3, 25};
        QTest::newRow("hour on the 3 at 35") << Hands{35, 36} << K::About << Time{2, 35} << Time{2, 35};
        QTest::newRow("hour a place off at 10") << Hands{10, 39} << K::About << Time{3, 10} << Time{3, 10};
        QTest::newRow("hour on the 12 at 55") << Hands{55, 0} << K::About << Time{11, 55} << Time{11, 55};
        QTest::newRow("hour just before 12 at the hour") << Hands{0, 143} << K::About << Time{12, 0} << Time{12, 0};
        QTest::newRow("hour just past 12 at the hour") << Hands{0, 2} << K::About << Time{12, 0} << Time{12, 0};
        QTest::newRow("hour between 12 and 1 at the hour") << Hands{0, 6} << K::Between << Time{12, 0} << Time{1, 0};
    }
    void shown()
    {
        QFETCH(Hands, hands);
        QFETCH(Reading::Kind, kind);
        QFETCH(Time, time);
        QFETCH(Time, later);
        const Reading r = reading(hands);
        QCOMPARE(r.kind, kind);
        QCOMPARE(r.time, time);
        QCOMPARE(r.later, later);
        QCOMPARE(shownTime(hands).has_value(), kind == Reading::Kind::Exact);
    }

    // Every place of the hour hand in one hour, and the turn from 12 to 1 and past a full turn.
    void hourPositions_data()
    {
        QTest::addColumn<int>("place");
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("past");
        for (int past = 0; past < 12; ++past)
            QTest::addRow("3 + %d", past) << 36 + past << 3 << past;
        QTest::newRow("on the 12") << 0 << 12 << 0;
        QTest::newRow("half 1") << 6 << 12 << 6;
        QTest::newRow("before 12") << 143 << 11 << 11;
        QTest::newRow("on the 1") << 12 << 1 << 0;
        QTest::newRow("a turn on") << 144 + 13 << 1 << 1;
        QTest::newRow("below 0") << -1 << 11 << 11;
    }
    void hourPositions()
    {
        QFETCH(int, place);
        QFETCH(int, hour);
        QFETCH(int, past);
        const HourPosition at = hourPosition(place);
        QCOMPARE(at.hour, hour);
        QCOMPARE(at.past, past);
    }

    // Each level asks its own times, never the one on the clock nor the last one, and
    // every other one for some draw.
    void questions_data()
    {
        QTest::addColumn<Level>("level");
        QTest::addColumn<int>("count");
        QTest::addColumn<Hands>("shown");
        QTest::addColumn<Time>("last");
        QTest::addColumn<QList<Time>>("never");  // of the level's times, those not to be asked
        QTest::newRow("hele uren") << Level::HeleUren << 12 << Hands{0, 36} << Time{4, 0}
                                   << QList<Time>{{3, 0}, {4, 0}};
        QTest::newRow("hele uren, 12 on the clock") << Level::HeleUren << 12 << Hands{0, 0} << Time{1, 0}
                                                    << QList<Time>{{12, 0}, {1, 0}};
        QTest::newRow("halve uren, asked what it shows") << Level::HalveUren << 24 << Hands{30, 42} << Time{3, 30}
                                                         << QList<Time>{{3, 30}};
        QTest::newRow("kwartieren") << Level::Kwartieren << 48 << Hands{45, 45} << Time{3, 15}
                                    << QList<Time>{{3, 45}, {3, 15}};
        QTest::newRow("kwartieren, a time no quarter on the clock") << Level::Kwartieren << 48 << Hands{10, 38}
                                                                    << Time{12, 0} << QList<Time>{{12, 0}};
        QTest::newRow("vijf minuten") << Level::VijfMinuten << 144 << Hands{55, 11} << Time{12, 5}
                                      << QList<Time>{{12, 55}, {12, 5}};
        QTest::newRow("hands off any time") << Level::VijfMinuten << 144 << Hands{30, 48} << Time{4, 30}
                                            << QList<Time>{{4, 30}};
    }
    void questions()
    {
        QFETCH(Level, level);
        QFETCH(int, count);
        QFETCH(Hands, shown);
        QFETCH(Time, last);
        QFETCH(QList<Time>, never);
        const std::vector<Time> times = askedTimes(level);
        QCOMPARE(int(times.size()), count);
        for (const Time t : times)
            QCOMPARE(t.minute % minuteStep(level), 0);

        QSet<QString> asked;
        const int draws = 1024;
        for (int i = 0; i < draws; ++i) {
            const float r = float(i) / draws;
            const Time t = question(level, r, shown, last);
            QVERIFY(t.minute % minuteStep(level) == 0);
            QVERIFY2(!never.contains(t), qPrintable(QStringLiteral("%1:%2").arg(t.hour).arg(t.minute)));
            asked << QStringLiteral("%1:%2").arg(t.hour).arg(t.minute);
        }
        QVERIFY(!never.contains(question(level, 0.99999994f, shown, last)));
        QCOMPARE(asked.size(), count - int(never.size()));
    }

    // The rule that fits first: the asked time, the level, the hands as the pupil set them (on
    // places the level lets them stand).
    void mistakes_data()
    {
        QTest::addColumn<Time>("asked");
        QTest::addColumn<Level>("level");
        QTest::addColumn<Hands>("hands");
        QTest::addColumn<Rule>("rule");
        const struct {
            Time asked;
            Level level;
            Hands hands;
            Rule rule;
        } rows[] = {
            // The big hand on the 4 and the small one on the 6 for half 4.
            {{3, 30}, Level::VijfMinuten, {20, 72}, Rule::Swapped},
            {{9, 15}, Level::Kwartieren, {45, 36}, Rule::Swapped},
            {{6, 0}, Level::HalveUren, {30, 0}, Rule::Swapped},
            {{3, 20}, Level::VijfMinuten, {15, 48}, Rule::Swapped},

            {{3, 30}, Level::VijfMinuten, {30, 48}, Rule::HourOnNumber},
            {{3, 30}, Level::HalveUren, {30, 36}, Rule::HourOnNumber},
            {{3, 45}, Level::Kwartieren, {45, 48}, Rule::HourOnNumber},
            {{3, 35}, Level::VijfMinuten, {35, 36}, Rule::HourOnNumber},
            {{12, 15}, Level::Kwartieren, {15, 0}, Rule::HourOnNumber},

            {{3, 30}, Level::VijfMinuten, {30, 54}, Rule::HourAnHourOn},
            {{3, 45}, Level::Kwartieren, {45, 57}, Rule::HourAnHourOn},
            {{4, 0}, Level::HeleUren, {0, 60}, Rule::HourAnHourOn},
            {{3, 10}, Level::VijfMinuten, {10, 50}, Rule::HourAnHourOn},
            // Past the 12: an hour on from 11 is the 12.
            {{11, 0}, Level::HeleUren, {0, 0}, Rule::HourAnHourOn},
            {{3, 30}, Level::HalveUren, {30, 30}, Rule::HourAnHourBack},
            {{12, 30}, Level::HalveUren, {30, 138}, Rule::HourAnHourBack},

            {{3, 45}, Level::Kwartieren, {15, 45}, Rule::Mirrored},
            {{3, 25}, Level::VijfMinuten, {35, 41}, Rule::Mirrored},
            {{12, 15}, Level::Kwartieren, {45, 3}, Rule::Mirrored},

            // Kwart over 4 for kwart voor 4: voor and over mixed up, but the hour hand with it.
            {{3, 45}, Level::Kwartieren, {15, 51}, Rule::Elsewhere},
            // The minute hand on the 3 cannot stay there at this level: no swap to be seen.
            {{3, 0}, Level::HeleUren, {0, 0}, Rule::Elsewhere},
            {{3, 20}, Level::VijfMinuten, {50, 40}, Rule::Elsewhere},
            // Mirrored half hours are themselves: a minute hand on the 12 for half is just wrong.
            {{3, 30}, Level::HalveUren, {0, 42}, Rule::Elsewhere},
            {{3, 15}, Level::Kwartieren, {30, 39}, Rule::Elsewhere},
        };
        for (const auto &r : rows)
            QTest::addRow("%s %d:%02d %s %d/%d", ruleName(r.rule), r.asked.hour, r.asked.minute, levelName(r.level),
                          r.hands.minute, r.hands.hourPlace)
                << r.asked << r.level << r.hands << r.rule;
    }
    void mistakes()
    {
        QFETCH(Time, asked);
        QFETCH(Level, level);
        QFETCH(Hands, hands);
        QFETCH(Rule, rule);
        // Only positions a pupil can set, for questions the level asks.
        QCOMPARE(hands.minute % minuteStep(level), 0);
        QVERIFY(hands.hourPlace >= 0 && hands.hourPlace < hourPlaces);
        QCOMPARE(asked.minute % minuteStep(level), 0);
        QCOMPARE(mistakeOf(asked, hands, level).rule, rule);
    }

    // Over every question and every position a pupil can set: only the right clock breaks no
    // rule, a mistake names the hands that are off, and between the levels every rule is reached.
    void everyPosition()
    {
        QSet<int> reached;
        for (const Level level : levels)
            for (const Time asked : askedTimes(level))
                forEachSettable(level, [&](Hands hands) {
                    const Mistake mistake = mistakeOf(asked, hands, level);
                    const Hands right = handsOf(asked);
                    const bool minuteOff = hands.minute != right.minute, hourOff = hands.hourPlace != right.hourPlace;
                    if ((mistake.rule == Rule::None) != (!minuteOff && !hourOff) || mistake.minuteHand != minuteOff
                        || mistake.hourHand != hourOff)
                        QFAIL(qPrintable(QStringLiteral("%1:%2 at %3/%4 judged %5 (%6, %7)").arg(asked.hour).arg(asked.minute)
                                             .arg(hands.minute).arg(hands.hourPlace).arg(ruleName(mistake.rule))
                                             .arg(mistake.minuteHand).arg(mistake.hourHand)));
                    reached << int(mistake.rule);
                });
        for (const Rule rule : {Rule::None, Rule::Swapped, Rule::HourOnNumber, Rule::HourAnHourOn, Rule::HourAnHourBack,
                                Rule::Mirrored, Rule::Elsewhere})
            QVERIFY2(reached.contains(int(rule)), ruleName(rule));
    }
};

QTEST_APPLESS_MAIN(tst_zetklokmodel)
#include "tst_zetklokmodel.moc"
