// SPDX-License-Identifier: GPL-3.0-or-later
// What comes next, played by simulated pupils over hundreds of rounds with a seeded random
// source: the times a pupil gets wrong come back, and the others keep coming.

#include "verder/vraagpicker.h"

#include "ui/random.h"

#include <QTest>
#include <algorithm>
#include <functional>
#include <map>
#include <random>

using verder::Time;
using verder::Vergissing;
using verder::VraagPicker;

Q_DECLARE_METATYPE(std::vector<verder::Time>)

namespace {

// The program's draws, from a fixed seed.
class SeededRandom final : public ui::Random {
public:
    explicit SeededRandom(unsigned seed)
        : m_engine(seed)
    {
    }
    void randomize() override {}
    float rnd() override { return float(m_engine() >> 8) * 0x1p-24f; }

private:
    std::mt19937 m_engine;
};

const std::vector<Time> vijfMinuten = [] {
    const auto all = verder::allTimes();
    return std::vector<Time>(all.begin(), all.end());
}();

// A pupil of the five-minute quiz: what it answers for the asked time in a round (1-based).
using Pupil = std::function<Time(Time asked, int round)>;

struct Round {
    Time time;
    bool returning;
    Vergissing vergissing;
};

std::vector<Round> play(VraagPicker &picker, const Pupil &pupil, int rounds, int firstRound = 1,
                        const std::vector<Time> &level = vijfMinuten)
{
    std::vector<Round> played;
    for (int round = firstRound; round < firstRound + rounds; ++round) {
        const VraagPicker::Pick pick = picker.next(level);
        const Vergissing vergissing = verder::vergissingOf(pick.time, pupil(pick.time, round), 5);
        picker.answered(pick.time, vergissing);
        played.push_back({pick.time, pick.returning, vergissing});
    }
    return played;
}

Time rightAnswer(Time asked, int) { return asked; }

// "vijf over half 4" for "vijf voor half 4", every time.
Time mixesVijfVoorHalf(Time asked, int)
{
    return asked.minute == 25 ? Time{asked.hour, 35} : asked;
}

QString name(Time t) { return QStringLiteral("%1:%2").arg(t.hour).arg(t.minute, 2, 10, QLatin1Char('0')); }

void checkTheOrder(const std::vector<Round> &played)
{
    for (std::size_t i = 1; i < played.size(); ++i) {
        QVERIFY2(played[i].time != played[i - 1].time, qPrintable(QStringLiteral("%1 twice in a row at round %2")
                                                                     .arg(name(played[i].time)).arg(i + 1)));
        QVERIFY2(!(played[i].returning && played[i - 1].returning),
                 qPrintable(QStringLiteral("two returns in a row at round %1").arg(i + 1)));
    }
}

} // namespace

class tst_vraagpicker : public QObject {
    Q_OBJECT

private slots:
    void wrongTimesComeBackMore()
    {
        SeededRandom random(28);
        VraagPicker picker(random);
        const std::vector<Round> played = play(picker, mixesVijfVoorHalf, 300);
        checkTheOrder(played);
        int vijfVoorHalf = 0, others = 0;
        for (const Round &r : played)
            (r.time.minute == 25 ? vijfVoorHalf : others) += 1;
        const double perVijfVoorHalf = vijfVoorHalf / 12.0, perOther = others / 132.0;
        QVERIFY2(perVijfVoorHalf >= 2 * perOther,
                 qPrintable(QStringLiteral("%1 per vijf-voor-half time, %2 per other").arg(perVijfVoorHalf).arg(perOther)));
    }

    // Each time of the level within half and one and a half times its fair share; on a
    // level of few times the deck starts anew often, never with the time just asked.
    void aPupilWhoNeverErrsMeetsEveryTimeAlike_data()
    {
        QTest::addColumn<std::vector<Time>>("level");
        QTest::addColumn<int>("rounds");
        QTest::newRow("vijf minuten") << vijfMinuten << 2000;
        QTest::newRow("hele uren") << verder::zetklok::askedTimes(verder::zetklok::Level::HeleUren) << 1200;
    }
    void aPupilWhoNeverErrsMeetsEveryTimeAlike()
    {
        QFETCH(std::vector<Time>, level);
        QFETCH(int, rounds);
        SeededRandom random(28);
        VraagPicker picker(random);
        const std::vector<Round> played = play(picker, rightAnswer, rounds, 1, level);
        checkTheOrder(played);
        std::map<int, int> met;
        for (const Round &r : played)
            ++met[r.time.hour % 12 * 60 + r.time.minute];
        QCOMPARE(met.size(), level.size());
        const double fair = double(rounds) / double(level.size());
        for (const auto &[minutes, count] : met)
            QVERIFY2(count >= 0.5 * fair && count <= 1.5 * fair,
                     qPrintable(QStringLiteral("%1 met %2 times, fair is %3").arg(minutes).arg(count).arg(fair)));
    }

    // Every wrong answer comes back three to five rounds later, once; a right one does not.
    // Wrong answers seven rounds apart never wait for each other.
    void aWrongTimeComesBackWithinThreeToFiveRounds_data()
    {
        QTest::addColumn<unsigned>("seed");
        for (unsigned seed = 1; seed <= 12; ++seed)
            QTest::addRow("seed %u", seed) << seed;
    }
    void aWrongTimeComesBackWithinThreeToFiveRounds()
    {
        QFETCH(unsigned, seed);
        SeededRandom random(seed);
        VraagPicker picker(random);
        const int rounds = 300;
        const std::vector<Round> played =
            play(picker, [](Time asked, int round) { return round % 7 == 1 ? Time{asked.hour, (asked.minute + 10) % 60} : asked; },
                 rounds);
        checkTheOrder(played);
        std::map<int, int> backAt;  // round of a wrong answer -> round of its return
        for (int i = 0; i < rounds; ++i) {
            if (!played[std::size_t(i)].returning)
                continue;
            int wrong = i - 1;
            while (wrong >= 0 && !(played[std::size_t(wrong)].time == played[std::size_t(i)].time
                                   && played[std::size_t(wrong)].vergissing != Vergissing::Geen))
                --wrong;
            QVERIFY2(wrong >= 0, qPrintable(QStringLiteral("round %1 returns a time never answered wrongly").arg(i + 1)));
            QVERIFY2(!backAt.contains(wrong), qPrintable(QStringLiteral("round %1 came back twice").arg(wrong + 1)));
            backAt[wrong] = i;
        }
        for (int i = 0; i < rounds - 5; ++i) {
            if (played[std::size_t(i)].vergissing == Vergissing::Geen)
                continue;
            QVERIFY2(backAt.contains(i), qPrintable(QStringLiteral("round %1 never came back").arg(i + 1)));
            QVERIFY2(backAt[i] - i >= 3 && backAt[i] - i <= 5,
                     qPrintable(QStringLiteral("round %1 came back %2 rounds later").arg(i + 1).arg(backAt[i] - i)));
        }
    }

    // One picker for the whole run: visits of three levels in turn, the clock showing the
    // pupil's last answer, as zet de klok's does. Every question is a time of the level in
    // play, never the one asked last, also across visits, nor the one the clock shows, and
    // every time of each level comes up.
    void oneRunAcrossLevels()
    {
        SeededRandom random(28);
        VraagPicker picker(random);
        const std::vector<std::vector<Time>> levels{verder::zetklok::askedTimes(verder::zetklok::Level::HeleUren),
                                                    verder::zetklok::askedTimes(verder::zetklok::Level::Kwartieren),
                                                    vijfMinuten};
        std::vector<std::map<int, int>> met(levels.size());
        std::optional<Time> shown;
        std::optional<Time> last;
        bool lastReturned = false;
        for (int round = 1; round <= 1800; ++round) {
            const std::size_t level = std::size_t(round / 6 % 3);
            const VraagPicker::Pick pick = picker.next(levels[level], shown);
            QVERIFY2(std::find(levels[level].begin(), levels[level].end(), pick.time) != levels[level].end(),
                     qPrintable(QStringLiteral("%1 at round %2").arg(name(pick.time)).arg(round)));
            QVERIFY2(pick.time != last && pick.time != shown, qPrintable(QStringLiteral("round %1").arg(round)));
            QVERIFY2(!(pick.returning && lastReturned), qPrintable(QStringLiteral("round %1").arg(round)));
            ++met[level][pick.time.hour % 12 * 60 + pick.time.minute];
            // Wrong every third round: the hour hand a number on.
            const Time answer = round % 3 == 0 ? Time{verder::followingHour(pick.time.hour), pick.time.minute} : pick.time;
            picker.answered(pick.time, answer == pick.time ? Vergissing::Geen : Vergissing::UurErnaast);
            shown = answer;
            last = pick.time;
            lastReturned = pick.returning;
        }
        for (std::size_t level = 0; level < levels.size(); ++level)
            QCOMPARE(met[level].size(), levels[level].size());
    }

    // The kind's times the pupil does get right (vijf over half, tien voor half and tien over
    // half) against the times of no kind it mixes up, in the rounds that are not returns:
    // while the pupil keeps mixing up vijf voor half, after it learnt it, and never.
    void aKindMixedUpIsAskedTwiceAsOften_data()
    {
        QTest::addColumn<int>("learnsAt");  // the round from which the pupil answers right
        QTest::addColumn<double>("least");
        QTest::addColumn<double>("most");
        QTest::newRow("keeps mixing it up") << 100000 << 1.8 << 2.2;
        QTest::newRow("learns it") << 150 << 0.9 << 1.1;
        QTest::newRow("never mixed it up") << 0 << 0.9 << 1.1;
    }
    void aKindMixedUpIsAskedTwiceAsOften()
    {
        QFETCH(int, learnsAt);
        QFETCH(double, least);
        QFETCH(double, most);
        SeededRandom random(28);
        VraagPicker picker(random);
        const Pupil pupil = [learnsAt](Time asked, int round) {
            return round < learnsAt ? mixesVijfVoorHalf(asked, round) : asked;
        };
        play(picker, pupil, 300);
        const std::vector<Round> played = play(picker, pupil, 2000, 301);
        checkTheOrder(played);
        int sameKind = 0, others = 0;
        for (const Round &r : played) {
            if (r.returning || r.time.minute == 25)
                continue;
            const bool aroundTheHalf = r.time.minute >= 20 && r.time.minute <= 40 && r.time.minute != 30;
            (aroundTheHalf ? sameKind : others) += 1;
        }
        const double ratio = (sameKind / 36.0) / (others / 96.0);
        QVERIFY2(ratio >= least && ratio <= most, qPrintable(QStringLiteral("asked %1 times as often").arg(ratio)));
    }
};

QTEST_APPLESS_MAIN(tst_vraagpicker)
#include "tst_vraagpicker.moc"
