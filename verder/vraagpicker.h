// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which time comes next in kwartier, vijf minuten and zet de klok, following the pupil
// for as long as the program runs; nothing is kept afterwards. One picker serves every
// activity and every visit, so a time missed in one comes back in the next when its level
// has it.
//
//   - A time answered wrongly comes back as a new question three to five rounds later, not
//     before (later only when other returns are waiting; the one due soonest comes first).
//   - At most every other round is such a return, so other times keep coming.
//   - The other rounds go through the level's times as through a shuffled deck, so every
//     time is asked about equally often. A time of a kind of mistake the pupil makes lies
//     in the deck twice while that kind is wrong more often than right, until the pupil
//     gets two of its times right in a row.
//   - Never the time asked last, nor the one the clock already shows.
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

    struct Pick {
        Time time;
        bool returning;  // a time answered wrongly before
    };

    // The next question among the level's times.
    Pick next(const std::vector<Time> &levelTimes, std::optional<Time> shown = std::nullopt);

    // How the pupil answered the question: Geen when right.
    void answered(Time time, Vergissing vergissing);

private:
    struct Return {
        Time time;
        int earliest;  // the round it may come back from
        int planned;   // the round it comes back, if no other return is due then
        int latest;    // the round it should have come back by
    };
    struct KindRecord {
        int wrong = 0;
        int right = 0;
        int rightInARow = 0;
        bool practised = false;  // its times lie twice in the deck
    };

    bool mayAsk(Time time, std::optional<Time> shown) const;
    std::optional<Time> dueReturn(const std::vector<Time> &levelTimes, std::optional<Time> shown);
    Time fromTheDeck(const std::vector<Time> &levelTimes, std::optional<Time> shown);
    bool practised(Time time) const;
    void updateDeck();

    ui::Random &m_random;
    int m_round = 0;
    std::optional<Time> m_last;
    bool m_lastReturned = false;
    std::vector<Return> m_returns;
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
