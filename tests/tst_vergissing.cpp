// SPDX-License-Identifier: GPL-3.0-or-later
// The kinds of mistakes: answers written as a pupil chooses them, in Dutch and Flemish
// school words, and the clocks zet de klok judges.

#include "verder/vergissing.h"
#include "verder/zinnen.h"

#include <QTest>
#include <algorithm>
#include <array>

using verder::Time;
using verder::Variant;
using verder::Vergissing;
using namespace verder::zetklok;

// Registering these types lets QTest::addColumn and QFETCH carry them through the data tables,
// since each column holds its value as a QVariant.
Q_DECLARE_METATYPE(verder::Time)
Q_DECLARE_METATYPE(verder::Variant)
Q_DECLARE_METATYPE(verder::Vergissing)
Q_DECLARE_METATYPE(verder::zetklok::Level)

namespace {

// Finds the time whose full phrase in this variant equals the words by trying every time from
// verder::allTimes in turn and returning the first match. Words that name no hour, such as a first
// step's "vijf over", match no time and give nullopt.
std::optional<Time> timeOfPhrase(const QString &words, Variant variant)
{
    for (const Time t : verder::allTimes())
        if (verder::phrase(t, variant) == words)
            return t;
    return std::nullopt;
}

// Only multiples of five, from 0 to 55, are tried, so words that describe any other minute are
// never found and give nullopt.
std::optional<int> minuteOfWords(const QString &words, Variant variant)
{
    for (int minute = 0; minute < 60; minute += 5)
        if (verder::minuteWords(minute, variant) == words)
            return minute;
    return std::nullopt;
}

} // namespace

class tst_vergissing : public QObject {
    Q_OBJECT

private slots:
    // An answer without an hour is a first step that was already wrong.
    void readingAnswers_data()
    {
        // The columns are added in the same order as the values are streamed into each row by the
        // loop at the end of this function.
        QTest::addColumn<Variant>("variant");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<Vergissing>("kind");
        const Variant nl = Variant::Netherlands, be = Variant::Flanders;
        // Each row is kept as plain C strings and is turned into QString with fromUtf8 when the
        // row is added, so words with non-ASCII letters would still arrive intact. The step is the
        // quiz's minute step: 5 for the five-minute quiz and 15 for the quarters.
        const struct {
            const char *name;
            Variant variant;
            int step;
            const char *asked, *answer;
            Vergissing kind;
        } rows[] = {
            {"right", nl, 5, "3 uur", "3 uur", Vergissing::Geen},
            {"over for voor, the hour passed", nl, 5, "kwart voor 4", "kwart over 3", Vergissing::VoorOver},
            {"over for voor, the hour named", nl, 5, "kwart voor 4", "kwart over 4", Vergissing::VoorOver},
            {"voor for over round 12", nl, 5, "vijf over 12", "vijf voor 12", Vergissing::VoorOver},
            {"over half for voor half", nl, 5, "vijf voor half 4", "vijf over half 4", Vergissing::VoorHalfOverHalf},
            {"voor half for over half", nl, 5, "tien over half 4", "tien voor half 4", Vergissing::VoorHalfOverHalf},
            {"sides and an hour off: the sides", nl, 5, "vijf voor half 4", "vijf over half 3", Vergissing::VoorHalfOverHalf},
            {"sides and two hours off", nl, 5, "vijf voor half 4", "vijf over half 6", Vergissing::Anders},
            {"the hour before the half", nl, 5, "half 4", "half 3", Vergissing::UurErnaast},
            {"the hour after the half", nl, 5, "half 4", "half 5", Vergissing::UurErnaast},
            {"the hour after 12", nl, 5, "12 uur", "1 uur", Vergissing::UurErnaast},
            {"two hours off", nl, 5, "half 4", "half 6", Vergissing::Anders},
            {"a step on", nl, 5, "vijf over 3", "tien over 3", Vergissing::Buurstap},
            {"a step on past the hour", nl, 5, "vijf voor 4", "4 uur", Vergissing::Buurstap},
            {"a step on past 12", nl, 5, "vijf voor 1", "1 uur", Vergissing::Buurstap},
            {"a step and the hour passed: the hour", nl, 5, "vijf voor 4", "3 uur", Vergissing::UurErnaast},
            {"a step into the half, the hour kept: the hour", nl, 5, "kwart over 3", "tien voor half 3", Vergissing::UurErnaast},
            {"counted from the hour for the half", nl, 5, "tien voor half 4", "tien over 4", Vergissing::Anders},
            {"a quarter off among five minutes", nl, 5, "kwart voor 4", "half 4", Vergissing::Anders},
            {"elsewhere", nl, 5, "kwart voor 4", "tien over 3", Vergissing::Anders},
            {"first step: over half for voor half", nl, 5, "vijf voor half 4", "vijf over half", Vergissing::VoorHalfOverHalf},
            {"first step: a step back", nl, 5, "tien over 3", "vijf over", Vergissing::Buurstap},
            {"first step: elsewhere", nl, 5, "kwart voor 4", "tien over", Vergissing::Anders},
            {"quarters: a quarter back", nl, 15, "kwart voor 4", "half 4", Vergissing::Buurstap},
            {"quarters: over for voor", nl, 15, "kwart over 3", "kwart voor 3", Vergissing::VoorOver},
            {"quarters: the hour after the half", nl, 15, "half 12", "half 1", Vergissing::UurErnaast},
            {"quarters, first step: a quarter on", nl, 15, "half 4", "kwart voor", Vergissing::Buurstap},
            {"Flemish: na for voor", be, 5, "kwart voor 4", "kwart na 3", Vergissing::VoorOver},
            {"Flemish: na half for voor half", be, 5, "vijf voor half 4", "vijf na half 4", Vergissing::VoorHalfOverHalf},
            {"Flemish, first step: na half", be, 5, "vijf voor half 4", "vijf na half", Vergissing::VoorHalfOverHalf},
            {"Flemish: a step on", be, 5, "vijf na 3", "tien na 3", Vergissing::Buurstap},
            {"Flemish: a step into the half, the hour kept", be, 5, "kwart na 3", "tien voor half 3", Vergissing::UurErnaast},
            {"Flemish: the hour before the half", be, 5, "half 4", "half 3", Vergissing::UurErnaast},
            {"Flemish: elsewhere", be, 5, "kwart voor 4", "tien na 3", Vergissing::Anders},
            {"Flemish, quarters: voor for na", be, 15, "kwart na 3", "kwart voor 4", Vergissing::VoorOver},
        };
        // Each row's name becomes its data tag, so a failing case is reported under that name.
        for (const auto &r : rows)
            QTest::newRow(r.name) << r.variant << r.step << QString::fromUtf8(r.asked) << QString::fromUtf8(r.answer)
                                  << r.kind;
    }
    // The asked words must be a whole phrase. An answer that is also a whole phrase is judged as a
    // full time. Otherwise the answer is treated as a first step that gives only the minute, and
    // it is judged by its minute alone. For example, "vijf over half" names no hour, so it goes
    // through minuteOfWords and vergissingOfMinuteWords.
    void readingAnswers()
    {
        QFETCH(Variant, variant);
        QFETCH(int, step);
        QFETCH(QString, asked);
        QFETCH(QString, answer);
        QFETCH(Vergissing, kind);
        const std::optional<Time> askedTime = timeOfPhrase(asked, variant);
        // This fails with the phrase printed when the asked words are no phrase of the variant,
        // because the data row itself is then wrong.
        QVERIFY2(askedTime, qPrintable(asked));
        if (const std::optional<Time> whole = timeOfPhrase(answer, variant)) {
            QCOMPARE(verder::vergissingOf(*askedTime, *whole, step), kind);
        } else {
            const std::optional<int> minute = minuteOfWords(answer, variant);
            // An answer that is neither a whole phrase nor a five-minute step's words cannot be
            // judged, so the row fails with the answer printed.
            QVERIFY2(minute, qPrintable(answer));
            QCOMPARE(verder::vergissingOfMinuteWords(*askedTime, *minute, step), kind);
        }
    }

    // zet de klok's own rules, a mirrored minute hand split by where its time is counted from.
    void clocksSet_data()
    {
        QTest::addColumn<Time>("asked");
        QTest::addColumn<int>("minuteHand");
        QTest::addColumn<int>("hourPlace");
        QTest::addColumn<Level>("level");
        QTest::addColumn<Vergissing>("kind");
        // The hour hand's place is given as hourPlaceOf of some time, which may differ from the
        // asked time. For example, "an hour on" asks 3:30 with the minute hand at 30 but puts the
        // hour hand where 4:30 would put it. "hour hand on the number" puts it where 3:00 would,
        // while the minute hand still shows half past.
        QTest::newRow("right") << Time{3, 45} << 45 << hourPlaceOf({3, 45}) << Level::Kwartieren << Vergissing::Geen;
        QTest::newRow("mirrored from the hour")
            << Time{3, 45} << 15 << hourPlaceOf({3, 45}) << Level::Kwartieren << Vergissing::VoorOver;
        QTest::newRow("mirrored from the half")
            << Time{3, 25} << 35 << hourPlaceOf({3, 25}) << Level::VijfMinuten << Vergissing::VoorHalfOverHalf;
        QTest::newRow("an hour on") << Time{3, 30} << 30 << hourPlaceOf({4, 30}) << Level::HalveUren << Vergissing::UurErnaast;
        QTest::newRow("an hour back") << Time{3, 0} << 0 << hourPlaceOf({2, 0}) << Level::HeleUren << Vergissing::UurErnaast;
        QTest::newRow("hour hand on the number")
            << Time{3, 30} << 30 << hourPlaceOf({3, 0}) << Level::HalveUren << Vergissing::UurwijzerOpGetal;
        QTest::newRow("swapped") << Time{3, 0} << 15 << hourPlaceOf({12, 0}) << Level::HeleUren << Vergissing::WijzersVerwisseld;
        QTest::newRow("elsewhere") << Time{3, 20} << 50 << hourPlaceOf({3, 20}) << Level::VijfMinuten << Vergissing::Anders;
    }
    // The classification takes two steps: mistakeOf turns the hands and the level into a Mistake,
    // and vergissingOf then maps that Mistake onto the shared Vergissing kinds, which is the value
    // compared.
    void clocksSet()
    {
        QFETCH(Time, asked);
        QFETCH(int, minuteHand);
        QFETCH(int, hourPlace);
        QFETCH(Level, level);
        QFETCH(Vergissing, kind);
        QCOMPARE(verder::vergissingOf(asked, mistakeOf(asked, Hands{minuteHand, hourPlace}, level)), kind);
    }

    // A clock set consistently to a time, over every question of every level and every such
    // clock: when the reading quiz with the level's times (the quarters' up to kwartieren)
    // takes that time as voor and over, voor half and over half or the hour before or after,
    // so does zet de klok, and it has a sentence for it; otherwise it is none of these.
    void clocksShowingATime()
    {
        // These are the only kinds that the reading quiz and zet de klok must agree on. Every
        // other reading is checked only in that the clock gives none of these three.
        const std::array kinds{Vergissing::VoorOver, Vergissing::VoorHalfOverHalf, Vergissing::UurErnaast};
        for (const Level level : {Level::HeleUren, Level::HalveUren, Level::Kwartieren, Level::VijfMinuten}) {
            // The step is capped at 15, so a level whose minuteStep is larger is read with the
            // quarters' step of 15, while smaller steps are kept as they are.
            const int step = std::min(minuteStep(level), 15);
            for (const Time asked : askedTimes(level)) {
                // Every ordered pair of distinct times from the level's questions is checked. The
                // second time is set on the clock exactly through handsOf, so the clock shows a
                // real time.
                for (const Time set : askedTimes(level)) {
                    if (set == asked)
                        continue;
                    const Vergissing read = verder::vergissingOf(asked, set, step);
                    // The clock is judged with clockMistake on the hands of the set time, while
                    // the reading quiz compares the two times directly. The check below holds
                    // these two paths against each other.
                    const Mistake mistake = verder::clockMistake(asked, handsOf(set), level);
                    const Vergissing judged = verder::vergissingOf(asked, mistake);
                    // The failure message gives both times, the level as a number and the two
                    // kinds as numbers, so a failing pair can be found among the thousands of
                    // combinations.
                    const QString what = QStringLiteral("%1:%2 set as %3:%4 at %5 is %6, read %7")
                                             .arg(asked.hour).arg(asked.minute).arg(set.hour).arg(set.minute)
                                             .arg(int(level)).arg(int(judged)).arg(int(read));
                    // The check goes one way only. If the reading gives one of the three shared
                    // kinds, the clock must give the same one. If the reading gives some other
                    // kind, the clock must give a kind outside the three, though not necessarily
                    // the same one.
                    if (std::find(kinds.begin(), kinds.end(), read) != kinds.end())
                        QVERIFY2(judged == read, qPrintable(what));
                    else
                        QVERIFY2(std::find(kinds.begin(), kinds.end(), judged) == kinds.end(), qPrintable(what));
                    // Every such mistake must come with a non-empty sentence. Only the Netherlands
                    // variant is checked here.
                    QVERIFY2(!mistakeSentence(asked, handsOf(set), mistake, verder::Variant::Netherlands).isEmpty(),
                             qPrintable(what));
                }
            }
        }
    }
};

// This builds main without creating a QApplication, which these tests do not need, and runs every
// private slot in order.
QTEST_APPLESS_MAIN(tst_vergissing)
#include "tst_vergissing.moc"
