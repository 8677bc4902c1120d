// SPDX-License-Identifier: GPL-3.0-or-later
// The cardboard clock of "zet de klok": where the hands land, how the keys turn them, which
// times are asked, and the one sentence about what is wrong.

#include "verder/zetklokmodel.h"

#include <QSet>
#include <QTest>

using verder::Time;
using verder::Variant;
using namespace verder::zetklok;

Q_DECLARE_METATYPE(verder::Time)
Q_DECLARE_METATYPE(verder::zetklok::Level)
Q_DECLARE_METATYPE(verder::zetklok::Hand)
Q_DECLARE_METATYPE(verder::zetklok::Turn)
Q_DECLARE_METATYPE(verder::zetklok::Mistake)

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

const char *mistakeName(Mistake mistake)
{
    switch (mistake) {
    case Mistake::None: return "none";
    case Mistake::Swapped: return "swapped";
    case Mistake::HourOnNumber: return "hour on a number";
    case Mistake::HourOff: return "hour off";
    case Mistake::Mirrored: return "mirrored";
    case Mistake::Elsewhere: return "elsewhere";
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

    // What the clock shows in words, also when the hour hand stands off its place.
    void shown_data()
    {
        QTest::addColumn<Hands>("hands");
        QTest::addColumn<QString>("nederlands");
        QTest::addColumn<QString>("vlaams");
        QTest::newRow("half 4") << Hands{30, 42} << "half 4" << "half 4";
        QTest::newRow("kwart over 3") << Hands{15, 39} << "kwart over 3" << "kwart na 3";
        QTest::newRow("12 uur") << Hands{0, 0} << "12 uur" << "12 uur";
        QTest::newRow("vijf voor 1") << Hands{55, 11} << "vijf voor 1" << "vijf voor 1";
        QTest::newRow("hour on the 4 at the half") << Hands{30, 48} << "tussen half 4 en half 5" << "tussen half 4 en half 5";
        QTest::newRow("hour just past the 4 at the half") << Hands{30, 49} << "ongeveer half 5" << "ongeveer half 5";
        QTest::newRow("hour on the 3 at 25") << Hands{25, 36} << "ongeveer vijf voor half 4" << "ongeveer vijf voor half 4";
        QTest::newRow("hour on the 3 at 35") << Hands{35, 36} << "ongeveer vijf over half 3" << "ongeveer vijf na half 3";
        QTest::newRow("hour a place off at 10") << Hands{10, 39} << "ongeveer tien over 3" << "ongeveer tien na 3";
        QTest::newRow("hour on the 12 at 55") << Hands{55, 0} << "ongeveer vijf voor 12" << "ongeveer vijf voor 12";
        QTest::newRow("hour just before 12 at the hour") << Hands{0, 143} << "ongeveer 12 uur" << "ongeveer 12 uur";
        QTest::newRow("hour just past 12 at the hour") << Hands{0, 2} << "ongeveer 12 uur" << "ongeveer 12 uur";
        QTest::newRow("hour between 12 and 1 at the hour") << Hands{0, 6} << "tussen 12 uur en 1 uur" << "tussen 12 uur en 1 uur";
    }
    void shown()
    {
        QFETCH(Hands, hands);
        QFETCH(QString, nederlands);
        QFETCH(QString, vlaams);
        QCOMPARE(shownInWords(hands, Variant::Netherlands), nederlands);
        QCOMPARE(shownInWords(hands, Variant::Flanders), vlaams);
        // After "de klok staat": on a time, or between two.
        QCOMPARE(standsAt(hands, Variant::Flanders), (vlaams.startsWith("tussen") ? "" : "op ") + vlaams);
    }

    // Every place of the hour hand in one hour, and the turn from 12 to 1.
    void hourWords_data()
    {
        QTest::addColumn<int>("place");
        QTest::addColumn<QString>("words");
        const char *hourThree[] = {
            "op de 3",
            "net voorbij de 3", "net voorbij de 3", "net voorbij de 3",
            "tussen de 3 en de 4, dichter bij de 3", "tussen de 3 en de 4, dichter bij de 3",
            "tussen de 3 en de 4",
            "tussen de 3 en de 4, dichter bij de 4", "tussen de 3 en de 4, dichter bij de 4",
            "net voor de 4", "net voor de 4", "net voor de 4",
        };
        for (int past = 0; past < 12; ++past)
            QTest::addRow("3 + %d", past) << 36 + past << hourThree[past];
        QTest::newRow("on the 12") << 0 << "op de 12";
        QTest::newRow("half 1") << 6 << "tussen de 12 en de 1";
        QTest::newRow("before 12") << 143 << "net voor de 12";
        QTest::newRow("half 12") << 138 << "tussen de 11 en de 12";
        QTest::newRow("on the 1") << 12 << "op de 1";
    }
    void hourWords()
    {
        QFETCH(int, place);
        QFETCH(QString, words);
        QCOMPARE(hourPlaceWords(place), words);
    }

    // Each level asks its own times, never the one on the clock nor the last one, and
    // every other one for some draw.
    void questions_data()
    {
        QTest::addColumn<Level>("level");
        QTest::addColumn<int>("count");
        QTest::addColumn<Hands>("shown");
        QTest::addColumn<Time>("last");
        QTest::newRow("hele uren") << Level::HeleUren << 12 << Hands{0, 36} << Time{4, 0};
        QTest::newRow("hele uren, 12 on the clock") << Level::HeleUren << 12 << Hands{0, 0} << Time{1, 0};
        QTest::newRow("halve uren") << Level::HalveUren << 24 << Hands{30, 42} << Time{12, 30};
        QTest::newRow("kwartieren") << Level::Kwartieren << 48 << Hands{45, 45} << Time{3, 15};
        QTest::newRow("vijf minuten") << Level::VijfMinuten << 144 << Hands{55, 11} << Time{12, 5};
        QTest::newRow("hands off any time") << Level::VijfMinuten << 144 << Hands{30, 48} << Time{4, 30};
    }
    void questions()
    {
        QFETCH(Level, level);
        QFETCH(int, count);
        QFETCH(Hands, shown);
        QFETCH(Time, last);
        const std::vector<Time> times = askedTimes(level);
        QCOMPARE(int(times.size()), count);
        for (const Time t : times)
            QCOMPARE(t.minute % minuteStep(level), 0);

        const auto onTheClock = shownTime(shown);
        QSet<QString> asked;
        const int draws = 1024;
        for (int i = 0; i < draws; ++i) {
            const float r = float(i) / draws;
            const Time t = question(level, r, shown, last);
            QVERIFY(t.minute % minuteStep(level) == 0);
            QVERIFY(t != last);
            QVERIFY(!onTheClock || t != *onTheClock);
            asked << QStringLiteral("%1:%2").arg(t.hour).arg(t.minute);
        }
        QVERIFY(question(level, 0.99999994f, shown, last) != last);
        const int excluded = 1 + (onTheClock && *onTheClock != last && onTheClock->minute % minuteStep(level) == 0);
        QCOMPARE(asked.size(), count - excluded);
    }

    // The one sentence per mistake, in both variants: the asked time, the level, the hands
    // as the pupil set them (on places the level lets them stand), the rule that fits first.
    void mistakes_data()
    {
        QTest::addColumn<Time>("asked");
        QTest::addColumn<Level>("level");
        QTest::addColumn<Hands>("hands");
        QTest::addColumn<Variant>("variant");
        QTest::addColumn<Mistake>("mistake");
        QTest::addColumn<QString>("sentence");
        const struct {
            Time asked;
            Level level;
            Hands hands;
            Mistake mistake;
            const char *nederlands;
            const char *vlaams;
        } rows[] = {
            // The big hand on the 4 and the small one on the 6 for half 4.
            {{3, 30}, Level::VijfMinuten, {20, 72}, Mistake::Swapped,
             "je hebt de wijzers verwisseld: de minuutwijzer hoort op de 6, de uurwijzer tussen de 3 en de 4",
             "je hebt de wijzers verwisseld: de minuutwijzer hoort op de 6, de uurwijzer tussen de 3 en de 4"},
            {{9, 15}, Level::Kwartieren, {45, 36}, Mistake::Swapped,
             "je hebt de wijzers verwisseld: de minuutwijzer hoort op de 3, de uurwijzer net voorbij de 9",
             "je hebt de wijzers verwisseld: de minuutwijzer hoort op de 3, de uurwijzer net voorbij de 9"},
            {{6, 0}, Level::HalveUren, {30, 0}, Mistake::Swapped,
             "je hebt de wijzers verwisseld: de minuutwijzer hoort op de 12, de uurwijzer op de 6",
             "je hebt de wijzers verwisseld: de minuutwijzer hoort op de 12, de uurwijzer op de 6"},
            {{3, 20}, Level::VijfMinuten, {15, 48}, Mistake::Swapped,
             "je hebt de wijzers verwisseld: de minuutwijzer hoort op de 4, de uurwijzer tussen de 3 en de 4, dichter bij de 3",
             "je hebt de wijzers verwisseld: de minuutwijzer hoort op de 4, de uurwijzer tussen de 3 en de 4, dichter bij de 3"},

            {{3, 30}, Level::VijfMinuten, {30, 48}, Mistake::HourOnNumber,
             "bij half 4 staat de uurwijzer tussen de 3 en de 4",
             "bij half 4 staat de uurwijzer tussen de 3 en de 4"},
            {{3, 30}, Level::HalveUren, {30, 36}, Mistake::HourOnNumber,
             "bij half 4 staat de uurwijzer tussen de 3 en de 4",
             "bij half 4 staat de uurwijzer tussen de 3 en de 4"},
            {{3, 45}, Level::Kwartieren, {45, 48}, Mistake::HourOnNumber,
             "bij kwart voor 4 staat de uurwijzer net voor de 4",
             "bij kwart voor 4 staat de uurwijzer net voor de 4"},
            {{3, 35}, Level::VijfMinuten, {35, 36}, Mistake::HourOnNumber,
             "bij vijf over half 4 staat de uurwijzer tussen de 3 en de 4, dichter bij de 4",
             "bij vijf na half 4 staat de uurwijzer tussen de 3 en de 4, dichter bij de 4"},
            {{12, 15}, Level::Kwartieren, {15, 0}, Mistake::HourOnNumber,
             "bij kwart over 12 staat de uurwijzer net voorbij de 12",
             "bij kwart na 12 staat de uurwijzer net voorbij de 12"},

            {{3, 30}, Level::VijfMinuten, {30, 54}, Mistake::HourOff,
             "bij half 4 is het nog geen 4 uur: de uurwijzer staat tussen de 3 en de 4",
             "bij half 4 is het nog geen 4 uur: de uurwijzer staat tussen de 3 en de 4"},
            {{3, 45}, Level::Kwartieren, {45, 57}, Mistake::HourOff,
             "bij kwart voor 4 is het nog geen 4 uur: de uurwijzer staat net voor de 4",
             "bij kwart voor 4 is het nog geen 4 uur: de uurwijzer staat net voor de 4"},
            {{3, 40}, Level::VijfMinuten, {40, 56}, Mistake::HourOff,
             "bij tien over half 4 is het nog geen 4 uur: de uurwijzer staat tussen de 3 en de 4, dichter bij de 4",
             "bij tien na half 4 is het nog geen 4 uur: de uurwijzer staat tussen de 3 en de 4, dichter bij de 4"},
            {{4, 0}, Level::HeleUren, {0, 60}, Mistake::HourOff,
             "de uurwijzer staat een uur te ver: bij 4 uur staat hij op de 4",
             "de uurwijzer staat een uur te ver: bij 4 uur staat hij op de 4"},
            {{3, 10}, Level::VijfMinuten, {10, 50}, Mistake::HourOff,
             "de uurwijzer staat een uur te ver: bij tien over 3 staat hij net voorbij de 3",
             "de uurwijzer staat een uur te ver: bij tien na 3 staat hij net voorbij de 3"},
            {{11, 0}, Level::HeleUren, {0, 0}, Mistake::HourOff,
             "de uurwijzer staat een uur te ver: bij 11 uur staat hij op de 11",
             "de uurwijzer staat een uur te ver: bij 11 uur staat hij op de 11"},
            {{3, 30}, Level::HalveUren, {30, 30}, Mistake::HourOff,
             "de uurwijzer moet nog een uur verder: bij half 4 staat hij tussen de 3 en de 4",
             "de uurwijzer moet nog een uur verder: bij half 4 staat hij tussen de 3 en de 4"},
            {{12, 30}, Level::HalveUren, {30, 138}, Mistake::HourOff,
             "de uurwijzer moet nog een uur verder: bij half 1 staat hij tussen de 12 en de 1",
             "de uurwijzer moet nog een uur verder: bij half 1 staat hij tussen de 12 en de 1"},

            {{3, 45}, Level::Kwartieren, {15, 45}, Mistake::Mirrored,
             "let op voor en over: bij kwart voor 4 staat de minuutwijzer op de 9, niet op de 3",
             "let op voor en na: bij kwart voor 4 staat de minuutwijzer op de 9, niet op de 3"},
            {{3, 25}, Level::VijfMinuten, {35, 41}, Mistake::Mirrored,
             "let op voor en over: bij vijf voor half 4 staat de minuutwijzer op de 5, niet op de 7",
             "let op voor en na: bij vijf voor half 4 staat de minuutwijzer op de 5, niet op de 7"},
            {{12, 15}, Level::Kwartieren, {45, 3}, Mistake::Mirrored,
             "let op voor en over: bij kwart over 12 staat de minuutwijzer op de 3, niet op de 9",
             "let op voor en na: bij kwart na 12 staat de minuutwijzer op de 3, niet op de 9"},

            // Kwart over 4 for kwart voor 4: voor and over mixed up, but the hour hand with it.
            {{3, 45}, Level::Kwartieren, {15, 51}, Mistake::Elsewhere,
             "de minuutwijzer hoort op de 9, de uurwijzer net voor de 4",
             "de minuutwijzer hoort op de 9, de uurwijzer net voor de 4"},
            // The minute hand on the 3 cannot stay there at this level: no swap to be seen.
            {{3, 0}, Level::HeleUren, {0, 0}, Mistake::Elsewhere,
             "de minuutwijzer staat goed, de uurwijzer hoort op de 3",
             "de minuutwijzer staat goed, de uurwijzer hoort op de 3"},
            {{3, 20}, Level::VijfMinuten, {50, 40}, Mistake::Elsewhere,
             "de uurwijzer staat goed, de minuutwijzer hoort op de 4",
             "de uurwijzer staat goed, de minuutwijzer hoort op de 4"},
            // Mirrored half hours are themselves: a minute hand on the 12 for half is just wrong.
            {{3, 30}, Level::HalveUren, {0, 42}, Mistake::Elsewhere,
             "de uurwijzer staat goed, de minuutwijzer hoort op de 6",
             "de uurwijzer staat goed, de minuutwijzer hoort op de 6"},
            {{3, 15}, Level::Kwartieren, {30, 39}, Mistake::Elsewhere,
             "de uurwijzer staat goed, de minuutwijzer hoort op de 3",
             "de uurwijzer staat goed, de minuutwijzer hoort op de 3"},
        };
        for (const auto &r : rows)
            for (const Variant v : {Variant::Netherlands, Variant::Flanders})
                QTest::addRow("%s %d:%02d %s %d/%d %s", mistakeName(r.mistake), r.asked.hour, r.asked.minute,
                              levelName(r.level), r.hands.minute, r.hands.hourPlace,
                              v == Variant::Flanders ? "vlaams" : "nederlands")
                    << r.asked << r.level << r.hands << v << r.mistake
                    << QString::fromUtf8(v == Variant::Flanders ? r.vlaams : r.nederlands);
    }
    void mistakes()
    {
        QFETCH(Time, asked);
        QFETCH(Level, level);
        QFETCH(Hands, hands);
        QFETCH(Variant, variant);
        QFETCH(Mistake, mistake);
        QFETCH(QString, sentence);
        // Only positions a pupil can set, for questions the level asks.
        QCOMPARE(hands.minute % minuteStep(level), 0);
        QVERIFY(hands.hourPlace >= 0 && hands.hourPlace < hourPlaces);
        QCOMPARE(asked.minute % minuteStep(level), 0);
        QCOMPARE(mistakeOf(asked, hands, level), mistake);
        QCOMPARE(mistakeSentence(asked, hands, level, variant), sentence);
    }

    // Over every question and every position a pupil can set: only the right clock goes
    // without a sentence, each kind of mistake found for a question has one in both
    // variants, and between the levels every rule is reached.
    void everyPosition()
    {
        QSet<int> reached;
        for (const Level level : levels)
            for (const Time asked : askedTimes(level)) {
                QSet<int> sentenced;
                forEachSettable(level, [&](Hands hands) {
                    const Mistake mistake = mistakeOf(asked, hands, level);
                    if ((mistake == Mistake::None) != (hands == handsOf(asked)))
                        QFAIL(qPrintable(QStringLiteral("%1:%2 at %3/%4 judged %5").arg(asked.hour).arg(asked.minute)
                                             .arg(hands.minute).arg(hands.hourPlace).arg(mistakeName(mistake))));
                    reached << int(mistake);
                    if (sentenced.contains(int(mistake)))
                        return;
                    sentenced << int(mistake);
                    for (const Variant v : {Variant::Netherlands, Variant::Flanders})
                        QCOMPARE(mistakeSentence(asked, hands, level, v).isEmpty(), mistake == Mistake::None);
                    if (mistake == Mistake::None)
                        QCOMPARE(shownInWords(hands, Variant::Netherlands), verder::phrase(asked, Variant::Netherlands));
                });
            }
        QCOMPARE(reached.size(), 6);
    }
};

QTEST_APPLESS_MAIN(tst_zetklokmodel)
#include "tst_zetklokmodel.moc"
