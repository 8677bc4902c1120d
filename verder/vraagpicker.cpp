// SPDX-License-Identifier: GPL-3.0-or-later
#include "verder/vraagpicker.h"

#include "ui/random.h"

#include <algorithm>

namespace verder {

namespace {

std::size_t indexOf(Time time) { return std::size_t(time.hour % 12 * 12 + time.minute / 5); }

bool contains(const std::vector<Time> &times, Time time) { return std::find(times.begin(), times.end(), time) != times.end(); }

} // namespace

VraagPicker::VraagPicker(ui::Random &random)
    : m_random(random)
{
}

std::optional<Time> VraagPicker::dueReturn(const std::vector<Time> &keptClear)
{
    // The one that has waited most questions comes first; right after another return only
    // one whose last chance this is, so none is ever late. With two waiting at most and no
    // question keeping them clear, none ever needs that: each comes at its third counted
    // question, the other one or two later.
    auto best = m_returns.end();
    for (auto it = m_returns.begin(); it != m_returns.end(); ++it) {
        if (contains(keptClear, it->time) || it->counted < (m_lastReturned ? latest : soonest))
            continue;
        if (best == m_returns.end() || it->counted > best->counted)
            best = it;
    }
    if (best == m_returns.end())
        return std::nullopt;
    return best->time;
}

VraagPicker::Deck &VraagPicker::deckOf(const std::vector<Time> &levelTimes)
{
    std::bitset<timesOnTheDial> times;
    for (const Time t : levelTimes)
        times.set(indexOf(t));
    for (Deck &deck : m_decks)
        if (deck.times == times)
            return deck;
    m_decks.push_back({times, {}, {}});
    return m_decks.back();
}

Time VraagPicker::fromTheDeck(const std::vector<Time> &levelTimes, const std::vector<Time> &keptClear)
{
    Deck &deck = deckOf(levelTimes);
    // A time waiting to come back is not drawn before, so it is not met again too soon; only
    // when every other time of the level waits too.
    bool evenWaiting = false;
    const auto drawable = [&](Time t) {
        return t != m_last && !contains(keptClear, t)
               && (evenWaiting || std::none_of(m_returns.begin(), m_returns.end(), [t](const Return &r) { return r.time == t; }));
    };
    const auto entries = [&] {
        int count = 0;
        for (const Time t : levelTimes)
            if (drawable(t))
                count += deck.inDeck[indexOf(t)];
        return count;
    };
    int count = entries();
    if (count == 0) {
        // A new round of the deck: every time once, the times of a practised kind twice.
        for (const Time t : levelTimes) {
            deck.twice[indexOf(t)] = practised(t);
            deck.inDeck[indexOf(t)] += practised(t) ? 2 : 1;
        }
        count = entries();
    }
    if (count == 0) {
        evenWaiting = true;
        count = entries();
    }
    int draw = ui::drawWhole(m_random.rnd(), count);
    for (const Time t : levelTimes) {
        if (!drawable(t))
            continue;
        int &inDeck = deck.inDeck[indexOf(t)];
        draw -= inDeck;
        if (draw <= 0) {
            --inDeck;
            return t;
        }
    }
    return levelTimes.front();  // a level of one time, asked last
}

VraagPicker::Pick VraagPicker::next(const std::vector<Time> &levelTimes, const std::vector<Time> &keptClear)
{
    m_random.randomize();
    // A level without the time cannot keep its promise: it is let go, its kind still counts.
    std::erase_if(m_returns, [&](const Return &r) { return !contains(levelTimes, r.time); });
    for (Return &r : m_returns)
        if (!contains(keptClear, r.time))
            ++r.counted;
    Pick pick{{}, false};
    if (const std::optional<Time> back = dueReturn(keptClear))
        pick = {*back, true};
    else
        pick = {fromTheDeck(levelTimes, keptClear), false};
    // Asked now, whatever the way: a return still waiting for it is done.
    std::erase_if(m_returns, [&](const Return &r) { return r.time == pick.time; });
    m_last = pick.time;
    m_lastReturned = pick.returning;
    return pick;
}

bool VraagPicker::practised(Time time) const
{
    for (std::size_t kind = 0; kind < m_kinds.size(); ++kind)
        if (m_kinds[kind].practised && isTimeOf(Vergissing(kind), time))
            return true;
    return false;
}

void VraagPicker::answered(Time time, Vergissing vergissing)
{
    bool noRoom = false;
    if (vergissing != Vergissing::Geen) {
        std::erase_if(m_returns, [&](const Return &r) { return r.time == time; });
        if (int(m_returns.size()) < waitingAtMost)
            m_returns.push_back({time});
        else
            noRoom = true;
    }
    for (std::size_t kind = 0; kind < m_kinds.size(); ++kind) {
        KindRecord &record = m_kinds[kind];
        const bool ofThisKind = kind == std::size_t(vergissing) && vergissing != Vergissing::Geen;
        if (ofThisKind) {
            ++record.wrong;
            record.rightInARow = 0;
            record.practised = record.practised || record.wrong > record.right || noRoom;
        } else if (isTimeOf(Vergissing(kind), time)) {
            // Its time answered: right counts for the kind, wrong in another way breaks the row.
            if (vergissing == Vergissing::Geen) {
                ++record.right;
                ++record.rightInARow;
            } else {
                record.rightInARow = 0;
            }
        }
        if (record.rightInARow >= 2)
            record.practised = false;
    }
    updateDeck();
}

void VraagPicker::updateDeck()
{
    // A kind taken up or let go counts at once, not from the deck's next round.
    for (Deck &deck : m_decks) {
        for (const Time t : allTimes()) {
            const std::size_t i = indexOf(t);
            if (!deck.times.test(i))
                continue;
            const bool twice = practised(t);
            if (twice && !deck.twice[i])
                ++deck.inDeck[i];
            else if (!twice && deck.twice[i] && deck.inDeck[i] > 0)
                --deck.inDeck[i];
            deck.twice[i] = twice;
        }
    }
}

} // namespace verder
