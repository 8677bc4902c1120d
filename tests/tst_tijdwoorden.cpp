// SPDX-License-Identifier: GPL-3.0-or-later
// The words of the clock: every five-minute time in both variants, against the rules of
// Dutch clock reading written here a second time, in another way than the table states them.

#include "verder/tijdwoorden.h"

#include <QSet>
#include <QTest>

using verder::Time;
using verder::Variant;

Q_DECLARE_METATYPE(verder::Variant)
Q_DECLARE_METATYPE(verder::Time)

namespace {

// The rules as a teacher draws them: three moments in every hour (the hour just gone, the
// half, named after the coming hour, and the coming hour), and a time is counted from the
// nearest of them, at most ten minutes away. The quarters are the exception: they are
// counted from the full hours.
struct Reading {
    int count;             // minutes away from the moment: 0, 5, 10 or 15
    bool after;            // after the moment (otherwise before it, or on it)
    bool half;             // the moment is a half hour
    int hour;              // the hour the moment is named after
};

Reading read(Time t)
{
    const int next = t.hour == 12 ? 1 : t.hour + 1;
    if (t.minute == 15)
        return {15, true, false, t.hour};
    if (t.minute == 45)
        return {15, false, false, next};
    struct Moment { int at; bool half; int hour; };
    for (const Moment m : {Moment{0, false, t.hour}, Moment{30, true, next}, Moment{60, false, next}}) {
        const int d = t.minute - m.at;
        if (d >= -10 && d <= 10)
            return {d < 0 ? -d : d, d > 0, m.half, m.hour};
    }
    qFatal("no moment within ten minutes of %d:%02d", t.hour, t.minute);
}

QString countWord(int count) { return count == 5 ? "vijf" : count == 10 ? "tien" : "kwart"; }

QString momentText(const Reading &r) { return (r.half ? "half " : "") + QString::number(r.hour); }

QString expectedPhrase(Time t, Variant v)
{
    const Reading r = read(t);
    if (r.count == 0)
        return r.half ? momentText(r) : QString::number(r.hour) + " uur";
    const QString way = r.after ? (v == Variant::Flanders ? "na" : "over") : "voor";
    return countWord(r.count) + ' ' + way + ' ' + momentText(r);
}

// The first step of an answer is the phrase without its hour; the full hour says "uur".
QString expectedMinuteWords(Time t, Variant v)
{
    if (t.minute == 0)
        return "uur";
    const QString whole = expectedPhrase(t, v);
    return whole.left(whole.lastIndexOf(' '));
}

QString expectedCountingPoint(Time t, Variant v)
{
    const Reading r = read(t);
    if (r.count == 0)
        return "precies " + momentText(r) + (r.half ? "" : " uur");
    return QString(r.after ? (v == Variant::Flanders ? "na " : "over ") : "voor ") + momentText(r);
}

QString variantName(Variant v) { return v == Variant::Flanders ? "Vlaams" : "Nederlands"; }

const Variant variants[] = {Variant::Netherlands, Variant::Flanders};

} // namespace

class tst_tijdwoorden : public QObject {
    Q_OBJECT

private slots:
    void everyTime_data()
    {
        QTest::addColumn<Time>("time");
        QTest::addColumn<Variant>("variant");
        for (const Variant v : variants)
            for (const Time t : verder::allTimes())
                QTest::addRow("%s %d:%02d", qPrintable(variantName(v)), t.hour, t.minute) << t << v;
    }
    void everyTime()
    {
        QFETCH(Time, time);
        QFETCH(Variant, variant);
        QCOMPARE(verder::phrase(time, variant), expectedPhrase(time, variant));
        QCOMPARE(verder::minuteWords(time.minute, variant), expectedMinuteWords(time, variant));
        QCOMPARE(verder::countingPoint(time, variant), expectedCountingPoint(time, variant));
        // The named hour is the number in the phrase, and with the minute it gives the time back.
        QVERIFY(expectedPhrase(time, variant).contains(QString::number(verder::namedHour(time))));
        QCOMPARE(verder::timeNamed(time.minute, verder::namedHour(time)), time);
        QCOMPARE(verder::phraseWithoutHour(time.minute, variant).replace("...", QString::number(verder::namedHour(time))),
                 expectedPhrase(time, variant));
        // The quarter of the dial the time is counted in, as the lesson colours it.
        const Reading r = read(time);
        const int quarter = r.count == 0 ? 0 : r.after ? (r.half ? 3 : 1) : (r.half ? 2 : 4);
        QCOMPARE(verder::countingQuarter(time.minute), quarter);
    }

    // The school forms word for word through one hour, and the turn of the dial at 12 and 1.
    void literal_data()
    {
        QTest::addColumn<Time>("time");
        QTest::addColumn<QString>("nederlands");
        QTest::addColumn<QString>("vlaams");
        QTest::addColumn<QString>("telpuntNederlands");
        const struct {
            Time t;
            const char *nl, *vl, *point;
        } rows[] = {
            {{3, 0}, "3 uur", "3 uur", "precies 3 uur"},
            {{3, 5}, "vijf over 3", "vijf na 3", "over 3"},
            {{3, 10}, "tien over 3", "tien na 3", "over 3"},
            {{3, 15}, "kwart over 3", "kwart na 3", "over 3"},
            {{3, 20}, "tien voor half 4", "tien voor half 4", "voor half 4"},
            {{3, 25}, "vijf voor half 4", "vijf voor half 4", "voor half 4"},
            {{3, 30}, "half 4", "half 4", "precies half 4"},
            {{3, 35}, "vijf over half 4", "vijf na half 4", "over half 4"},
            {{3, 40}, "tien over half 4", "tien na half 4", "over half 4"},
            {{3, 45}, "kwart voor 4", "kwart voor 4", "voor 4"},
            {{3, 50}, "tien voor 4", "tien voor 4", "voor 4"},
            {{3, 55}, "vijf voor 4", "vijf voor 4", "voor 4"},
            {{12, 0}, "12 uur", "12 uur", "precies 12 uur"},
            {{12, 5}, "vijf over 12", "vijf na 12", "over 12"},
            {{12, 20}, "tien voor half 1", "tien voor half 1", "voor half 1"},
            {{12, 30}, "half 1", "half 1", "precies half 1"},
            {{12, 55}, "vijf voor 1", "vijf voor 1", "voor 1"},
            {{11, 30}, "half 12", "half 12", "precies half 12"},
            {{11, 55}, "vijf voor 12", "vijf voor 12", "voor 12"},
            {{1, 0}, "1 uur", "1 uur", "precies 1 uur"},
        };
        for (const auto &r : rows)
            QTest::addRow("%d:%02d", r.t.hour, r.t.minute) << r.t << r.nl << r.vl << r.point;
    }
    void literal()
    {
        QFETCH(Time, time);
        QFETCH(QString, nederlands);
        QFETCH(QString, vlaams);
        QFETCH(QString, telpuntNederlands);
        QCOMPARE(verder::phrase(time, Variant::Netherlands), nederlands);
        QCOMPARE(verder::phrase(time, Variant::Flanders), vlaams);
        QCOMPARE(verder::countingPoint(time, Variant::Netherlands), telpuntNederlands);
    }

    // Before and after noon, never "24 : ..".
    void digits_data()
    {
        QTest::addColumn<Time>("time");
        QTest::addColumn<QString>("morning");
        QTest::addColumn<QString>("afternoon");
        QTest::newRow("3:25") << Time{3, 25} << "03 : 25" << "15 : 25";
        QTest::newRow("12:00") << Time{12, 0} << "00 : 00" << "12 : 00";
        QTest::newRow("12:05") << Time{12, 5} << "00 : 05" << "12 : 05";
        QTest::newRow("12:25") << Time{12, 25} << "00 : 25" << "12 : 25";
        QTest::newRow("12:55") << Time{12, 55} << "00 : 55" << "12 : 55";
        QTest::newRow("1:00") << Time{1, 0} << "01 : 00" << "13 : 00";
        QTest::newRow("9:45") << Time{9, 45} << "09 : 45" << "21 : 45";
        QTest::newRow("10:10") << Time{10, 10} << "10 : 10" << "22 : 10";
        QTest::newRow("11:55") << Time{11, 55} << "11 : 55" << "23 : 55";
    }
    void digits()
    {
        QFETCH(Time, time);
        QFETCH(QString, morning);
        QFETCH(QString, afternoon);
        QCOMPARE(verder::morningDigits(time), morning);
        QCOMPARE(verder::afternoonDigits(time), afternoon);
    }

    // A pupil must be able to tell every answer from every other.
    void noTwoAlike_data()
    {
        QTest::addColumn<Variant>("variant");
        for (const Variant v : variants)
            QTest::addRow("%s", qPrintable(variantName(v))) << v;
    }
    void noTwoAlike()
    {
        QFETCH(Variant, variant);
        QSet<QString> phrases, words;
        for (const Time t : verder::allTimes())
            phrases << verder::phrase(t, variant);
        for (int minute = 0; minute < 60; minute += 5)
            words << verder::minuteWords(minute, variant);
        QCOMPARE(phrases.size(), verder::timesOnTheDial);
        QCOMPARE(words.size(), 12);
    }

    void theDialInOrder()
    {
        const auto times = verder::allTimes();
        QCOMPARE(times.front(), (Time{12, 0}));
        QCOMPARE(times.back(), (Time{11, 55}));
        for (std::size_t i = 1; i < times.size(); ++i) {
            const Time a = times[i - 1], b = times[i];
            const bool nextHour = a.minute == 55 && b.minute == 0 && b.hour == verder::followingHour(a.hour);
            QVERIFY2(nextHour || (b.hour == a.hour && b.minute == a.minute + 5),
                     qPrintable(QStringLiteral("%1:%2 then %3:%4").arg(a.hour).arg(a.minute).arg(b.hour).arg(b.minute)));
        }
    }
};

QTEST_APPLESS_MAIN(tst_tijdwoorden)
#include "tst_tijdwoorden.moc"
