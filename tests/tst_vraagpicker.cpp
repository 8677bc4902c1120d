// SPDX-License-Identifier: GPL-3.0-or-later
// What comes next, played by simulated pupils over hundreds of rounds with a seeded random
// source: the times a pupil gets wrong come back, and the others keep coming.

#include "verder/vraagpicker.h"

#include "ui/random.h"

#include <QTest>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>

using verder::Time;
using verder::Vergissing;
using verder::VraagPicker;

Q_DECLARE_METATYPE(std::vector<verder::Time>)
Q_DECLARE_METATYPE(verder::zetklok::Level)

namespace {

// The program's draws, from a fixed seed; or one value for every draw, to see on copies of
// a picker what each draw would give.
class SeededRandom final : public ui::Random {
public:
    explicit SeededRandom(unsigned seed)
        : m_engine(seed)
    {
    }
    void randomize() override {}
    float rnd() override { return fixed ? *fixed : float(m_engine() >> 8) * 0x1p-24f; }

    std::optional<float> fixed;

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

// Wrong about one answer in three, each time another of the usual mix-ups or any time at all.
Pupil errsAtRandom(unsigned seed)
{
    auto engine = std::make_shared<std::mt19937>(seed);
    return [engine](Time asked, int) {
        if ((*engine)() % 3 != 0)
            return asked;
        switch ((*engine)() % 4) {
        case 0: return Time{asked.hour, (60 - asked.minute) % 60};
        case 1: return Time{verder::followingHour(asked.hour), asked.minute};
        case 2: return Time{asked.hour, (asked.minute + 5) % 60};
        default: return vijfMinuten[(*engine)() % vijfMinuten.size()];
        }
    };
}

// "vijf over half 4" for "vijf voor half 4", every time.
Time mixesVijfVoorHalf(Time asked, int)
{
    return asked.minute == 25 ? Time{asked.hour, 35} : asked;
}

QString name(Time t) { return QStringLiteral("%1:%2").arg(t.hour).arg(t.minute, 2, 10, QLatin1Char('0')); }

// Never the same time twice in a row, and, where the screen keeps no time clear, never two
// returns in a row.
void checkTheOrder(const std::vector<Round> &played, bool keptClear = false)
{
    for (std::size_t i = 1; i < played.size(); ++i) {
        QVERIFY2(played[i].time != played[i - 1].time, qPrintable(QStringLiteral("%1 twice in a row at round %2")
                                                                     .arg(name(played[i].time)).arg(i + 1)));
        QVERIFY2(keptClear || !(played[i].returning && played[i - 1].returning),
                 qPrintable(QStringLiteral("two returns in a row at round %1").arg(i + 1)));
    }
}


// The promise, checked on a game as played, with the times the screen kept clear in each
// round if any: every return is the time's first question after it was answered wrongly,
// at the third to fifth question since that could ask it; a wrong time that does not come
// back found two others waiting; never more than two wait; a return comes right after
// another only at its last chance; nothing kept clear is asked.
void checkThePromise(const std::vector<Round> &played, const std::vector<std::vector<Time>> &keptClear = {})
{
    constexpr int soonest = VraagPicker::soonest, latest = VraagPicker::latest, most = VraagPicker::waitingAtMost;
    const auto clearAt = [&](std::size_t round, Time t) {
        return round < keptClear.size()
               && std::find(keptClear[round].begin(), keptClear[round].end(), t) != keptClear[round].end();
    };
    const std::size_t rounds = played.size();
    // For every wrong answer: the round it came back in, how many questions that could ask it
    // went by till then, and whether its window closed before the game ended.
    std::vector<std::optional<std::size_t>> backAt(rounds);
    std::vector<int> counted(rounds, 0);
    std::vector<bool> closed(rounds, false);
    for (std::size_t w = 0; w < rounds; ++w) {
        if (played[w].vergissing == Vergissing::Geen)
            continue;
        for (std::size_t r = w + 1; r < rounds && !closed[w]; ++r) {
            if (!clearAt(r, played[w].time))
                ++counted[w];
            if (played[r].time == played[w].time) {
                if (played[r].returning)
                    backAt[w] = r;
                closed[w] = true;
            }
            closed[w] = closed[w] || counted[w] >= latest;
        }
    }
    // Wrong answers before this round that are still to come back in it or after it.
    const auto waiting = [&](std::size_t round, bool afterIt) {
        int count = 0;
        for (std::size_t w = 0; w < round; ++w)
            count += backAt[w] && (afterIt ? *backAt[w] > round : *backAt[w] >= round) ? 1 : 0;
        return count;
    };
    for (std::size_t r = 0; r < rounds; ++r) {
        const QString at = QStringLiteral("round %1 (%2)").arg(r + 1).arg(name(played[r].time));
        QVERIFY2(!clearAt(r, played[r].time), qPrintable(at + QStringLiteral(" was kept clear")));
        QVERIFY2(waiting(r, false) <= most, qPrintable(at + QStringLiteral(": %1 waiting").arg(waiting(r, false))));
        if (backAt[r])
            QVERIFY2(counted[r] >= soonest && counted[r] <= latest,
                     qPrintable(at + QStringLiteral(" came back at the %1th question that could ask it").arg(counted[r])));
        else if (played[r].vergissing != Vergissing::Geen && closed[r])
            QVERIFY2(waiting(r, true) == most,
                     qPrintable(at + QStringLiteral(" never came back, with %1 waiting").arg(waiting(r, true))));
        if (played[r].returning) {
            const auto wrong = std::find(backAt.begin(), backAt.end(), std::optional(r));
            QVERIFY2(wrong != backAt.end(), qPrintable(at + QStringLiteral(" returns a time not answered wrongly within its window before")));
            if (r > 0 && played[r - 1].returning)
                QVERIFY2(counted[std::size_t(wrong - backAt.begin())] == latest,
                         qPrintable(at + QStringLiteral(" comes right after another return before its last chance")));
        }
    }
}

} // namespace

Q_DECLARE_METATYPE(Pupil)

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

    // The hardest pupils of the five-minute quiz, a thousand rounds each: one who always says
    // "vijf over half" for "vijf voor half", and ones who err at random. Every return in its
    // window, never more than two waiting, never two returns in a row.
    void everyPupilGetsTheirWrongTimesBackInTime_data()
    {
        QTest::addColumn<Pupil>("pupil");
        QTest::addColumn<unsigned>("seed");
        QTest::newRow("always mixes up vijf voor half") << Pupil(mixesVijfVoorHalf) << 28u;
        QTest::newRow("always mixes up vijf voor half, another draw") << Pupil(mixesVijfVoorHalf) << 7u;
        for (const unsigned seed : {1u, 2u, 3u})
            QTest::addRow("errs at random %u", seed) << errsAtRandom(seed) << seed;
    }
    void everyPupilGetsTheirWrongTimesBackInTime()
    {
        QFETCH(Pupil, pupil);
        QFETCH(unsigned, seed);
        SeededRandom random(seed);
        VraagPicker picker(random);
        const std::vector<Round> played = play(picker, pupil, 1000);
        checkTheOrder(played);
        checkThePromise(played);
        // The wrong times keep coming back, not only the first few.
        const auto returns = std::count_if(played.begin() + 900, played.end(), [](const Round &r) { return r.returning; });
        QVERIFY2(returns >= 10, qPrintable(QStringLiteral("%1 returns in the last hundred rounds").arg(returns)));
    }

    // zet de klok: after a wrong clock the next question keeps a step of the level clear of
    // what it shows, after a right one the time it shows. Those questions do not count for a
    // waiting time, and a return comes right after another only at its last chance.
    void returnsBesideAClock_data()
    {
        QTest::addColumn<verder::zetklok::Level>("level");
        QTest::addColumn<unsigned>("seed");
        using verder::zetklok::Level;
        for (const unsigned seed : {1u, 2u, 3u, 4u}) {
            QTest::addRow("vijf minuten %u", seed) << Level::VijfMinuten << seed;
            QTest::addRow("hele uren %u", seed) << Level::HeleUren << seed;
        }
    }
    void returnsBesideAClock()
    {
        using namespace verder::zetklok;
        QFETCH(Level, level);
        QFETCH(unsigned, seed);
        SeededRandom random(seed);
        VraagPicker picker(random);
        std::mt19937 pupil(seed);
        const std::vector<Time> times = askedTimes(level);
        // The pupil's clock: mostly right, else the minute hand mirrored, the hour hand an hour
        // on, either hand on another place, or the hands where the last wrong time stands.
        Hands clock{0, 0};
        std::optional<Time> lastWrong;
        std::vector<Round> played;
        std::vector<std::vector<Time>> keptClear;
        for (int round = 1; round <= 1000; ++round) {
            const bool wrongClock = !played.empty() && played.back().vergissing != Vergissing::Geen;
            const std::optional<Time> shown = shownTime(clock);
            keptClear.push_back(wrongClock ? nearShown(clock, level) : shown ? std::vector<Time>{*shown} : std::vector<Time>{});
            const VraagPicker::Pick pick = picker.next(times, keptClear.back());
            const Hands right = handsOf(pick.time);
            switch (pupil() % 8) {
            case 0: clock = {(60 - right.minute) % 60, right.hourPlace}; break;
            case 1: clock = {right.minute, (right.hourPlace + 12) % hourPlaces}; break;
            case 2: clock = {int(pupil() % 12) * minuteStep(level) % 60, right.hourPlace}; break;
            case 3: clock = {right.minute, int(pupil() % hourPlaces)}; break;
            case 4: clock = lastWrong ? handsOf(*lastWrong) : right; break;
            default: clock = right; break;
            }
            const Vergissing vergissing = verder::vergissingOf(pick.time, verder::clockMistake(pick.time, clock, level));
            picker.answered(pick.time, vergissing);
            if (vergissing != Vergissing::Geen)
                lastWrong = pick.time;
            played.push_back({pick.time, pick.returning, vergissing});
        }
        checkTheOrder(played, true);
        checkThePromise(played, keptClear);
    }

    // A waiting time is let go on a level without it; on one with it, it comes back in time,
    // the questions of either level counted.
    void aWrongTimeOnAnotherLevel_data()
    {
        QTest::addColumn<int>("minute");  // of the time answered wrongly
        QTest::addColumn<std::vector<Time>>("missedAt");
        QTest::addColumn<std::vector<Time>>("between");  // the level of the next question
        QTest::addColumn<bool>("comesBack");
        const std::vector<Time> kwartieren = verder::zetklok::askedTimes(verder::zetklok::Level::Kwartieren);
        QTest::newRow("a quarter, then five minutes") << 15 << kwartieren << vijfMinuten << true;
        QTest::newRow("five minutes, then the quarters") << 25 << vijfMinuten << kwartieren << false;
        QTest::newRow("five minutes, a quarter between") << 45 << vijfMinuten << kwartieren << true;
    }
    void aWrongTimeOnAnotherLevel()
    {
        QFETCH(int, minute);
        QFETCH(std::vector<Time>, missedAt);
        QFETCH(std::vector<Time>, between);
        QFETCH(bool, comesBack);
        SeededRandom random(28);
        VraagPicker picker(random);
        Time missed{};
        do {
            missed = picker.next(missedAt).time;
            picker.answered(missed, missed.minute == minute ? Vergissing::Anders : Vergissing::Geen);
        } while (missed.minute != minute);
        int backAt = 0;
        for (int round = 1; round <= 8; ++round) {
            const VraagPicker::Pick pick = picker.next(round == 1 ? between : vijfMinuten);
            picker.answered(pick.time, Vergissing::Geen);
            if (pick.time == missed && pick.returning) {
                backAt = round;
                break;
            }
        }
        QCOMPARE(backAt != 0, comesBack);
        if (comesBack)
            QVERIFY2(backAt >= VraagPicker::soonest && backAt <= VraagPicker::latest, qPrintable(QString::number(backAt)));
    }

    // A wrong time that finds two waiting takes its kind up at once, though the pupil got
    // that kind right more often than wrong, until two of its times are right in a row; with
    // room to wait it does not. Seen as the share of that kind among the next deck draws.
    void aWrongTimeWithoutRoomComesBackByItsKind_data()
    {
        QTest::addColumn<bool>("twoWaiting");
        QTest::newRow("two waiting") << true;
        QTest::newRow("room to wait") << false;
    }
    void aWrongTimeWithoutRoomComesBackByItsKind()
    {
        QFETCH(bool, twoWaiting);
        SeededRandom random(28);
        VraagPicker picker(random);
        const Vergissing kind = Vergissing::VoorHalfOverHalf;
        const auto ofKind = [kind](Time t) { return verder::isTimeOf(kind, t); };
        // The kind's share among what the next draw from the deck can give.
        const auto share = [&](const VraagPicker &now) {
            int of = 0, draws = 0;
            for (int i = 0; i < 1000; ++i) {
                random.fixed = (float(i) + 0.5f) / 1000.0f;
                VraagPicker copy = now;
                VraagPicker::Pick pick = copy.next(vijfMinuten);
                if (pick.returning) {
                    copy.answered(pick.time, Vergissing::Geen);
                    pick = copy.next(vijfMinuten);
                }
                if (!pick.returning) {
                    ++draws;
                    of += ofKind(pick.time) ? 1 : 0;
                }
            }
            random.fixed.reset();
            return double(of) / draws;
        };
        play(picker, rightAnswer, 300);
        // Two other times wrong, then the first time of the kind mixed up.
        int othersWrong = 0;
        double before = 0, after = 0;
        for (;;) {
            const Time t = picker.next(vijfMinuten).time;
            if (!ofKind(t)) {
                othersWrong += twoWaiting ? 1 : 0;
                picker.answered(t, twoWaiting ? Vergissing::Anders : Vergissing::Geen);
                continue;
            }
            if (twoWaiting && othersWrong < 2) {
                picker.answered(t, Vergissing::Geen);
                continue;
            }
            before = share(picker);
            picker.answered(t, kind);
            after = share(picker);
            break;
        }
        if (!twoWaiting) {
            QVERIFY2(after < before * 1.1, qPrintable(QStringLiteral("%1 before, %2 after").arg(before).arg(after)));
            return;
        }
        QVERIFY2(after > before * 1.3, qPrintable(QStringLiteral("%1 before, %2 after").arg(before).arg(after)));
        // Right from now on: taken up until the second of the kind's times in a row.
        int rightInARow = 0;
        while (rightInARow < 2) {
            const Time t = picker.next(vijfMinuten).time;
            if (ofKind(t) && ++rightInARow == 2) {
                before = share(picker);
                picker.answered(t, Vergissing::Geen);
                after = share(picker);
                break;
            }
            picker.answered(t, Vergissing::Geen);
        }
        QVERIFY2(before > after * 1.3, qPrintable(QStringLiteral("%1 before the second right, %2 after").arg(before).arg(after)));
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
            const VraagPicker::Pick pick = picker.next(levels[level], shown ? std::vector<Time>{*shown} : std::vector<Time>{});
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
