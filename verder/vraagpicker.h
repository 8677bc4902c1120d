// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which time comes next in kwartier, vijf minuten and zet de klok, following the pupil
// for as long as the program runs; nothing is kept afterwards. One picker serves every
// activity and every visit, so a time missed in one comes back in the next when its level
// has it.
//
//   - A time answered wrongly waits to come back. At most two wait at once: a wrong answer
//     while two wait does not wait, its kind comes more often instead (below). A time that
//     comes back and is answered wrongly again waits anew; there is always room for it.
//   - A waiting time comes back at the third question after the wrong answer, or at the
//     fourth or fifth when another came back just before. Questions that may not ask it,
//     because the screen keeps it clear (its clock shows the time, or nearly after a wrong
//     clock), are not counted. A question of a level without the time lets it go.
//   - At most every other question is such a return: only a time at its fifth counted
//     question comes right after another. Only questions that keep times clear can bring
//     that about; without them two waiting times always find rounds apart.
//   - The other questions go through the level's times as through a shuffled deck, so every
//     time is asked about equally often. The times of a kind of mistake lie in the deck twice
//     from a wrong answer of that kind while the kind has been wrong more often than right,
//     or one that found no room to wait, until the pupil gets two of its times right in a row.
//   - Never the time asked last, nor one the screen keeps clear.
//
// The program keeps one, beside its random source, and gives it to the three activities.

#include "verder/tijdwoorden.h"
#include "verder/vergissing.h"

#include <array>
#include <bitset>
#include <optional>
#include <vector>

namespace ui {
class Random;
}

namespace verder {

class VraagPicker {
public:
    explicit VraagPicker(ui::Random &random);

    // How many wrong times wait at once, and the questions after the wrong answer in which
    // one comes back.
    static constexpr int waitingAtMost = 2;
    static constexpr int soonest = 3;
    static constexpr int latest = 5;

    struct Pick {
        Time time;
        bool returning;  // a time answered wrongly before
    };

    // The next question among the level's times, none of those the screen keeps clear.
    Pick next(const std::vector<Time> &levelTimes, const std::vector<Time> &keptClear = {});

    // How the pupil answered the question: Geen when right.
    void answered(Time time, Vergissing vergissing);

private:
    struct Return {
        Time time;
        int counted = 0;  // questions since the wrong answer that could have asked it
    };
    struct KindRecord {
        int wrong = 0;
        int right = 0;
        int rightInARow = 0;
        bool practised = false;  // its times lie twice in the deck
    };

    std::optional<Time> dueReturn(const std::vector<Time> &keptClear);
    Time fromTheDeck(const std::vector<Time> &levelTimes, const std::vector<Time> &keptClear);
    bool practised(Time time) const;
    void updateDeck();

    ui::Random &m_random;
    std::optional<Time> m_last;
    bool m_lastReturned = false;
    std::vector<Return> m_returns;  // in the order they were answered wrongly
    // A deck for each level's set of times, so one level's rounds do not fill another's.
    struct Deck {
        std::bitset<timesOnTheDial> times;
        std::array<int, timesOnTheDial> inDeck{};  // how often each time is still in this round of the deck
        std::array<bool, timesOnTheDial> twice{};  // whether one of those is for its kind
    };
    Deck &deckOf(const std::vector<Time> &levelTimes);

    std::vector<Deck> m_decks;
    std::array<KindRecord, vergissingCount> m_kinds{};
};

} // namespace verder
