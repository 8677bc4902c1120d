// SPDX-License-Identifier: GPL-3.0-or-later
#include "verder/vraagpicker.h"

#include "ui/random.h"

#include <algorithm>

namespace verder {

namespace {

std::size_t indexOf(Time time) { return std::size_t(time.hour % 12 * 12 + time.minute / 5); }

constexpr int soonest = 3;  // rounds after a wrong answer
constexpr int latest = 5;

} // namespace

VraagPicker::VraagPicker(ui::Random &random)
    : m_random(random)
{
}

bool VraagPicker::mayAsk(Time time, std::optional<Time> shown) const
{
    return time != m_last && time != shown;
}

std::optional<Time> VraagPicker::dueReturn(const std::vector<Time> &levelTimes, std::optional<Time> shown)
{
    if (m_lastReturned)
        return std::nullopt;
    bool planned = false;
    auto best = m_returns.end();
    for (auto it = m_returns.begin(); it != m_returns.end(); ++it) {
        if (it->earliest > m_round || !mayAsk(it->time, shown)
            || std::find(levelTimes.begin(), levelTimes.end(), it->time) == levelTimes.end())
            continue;
        planned = planned || it->planned <= m_round;
        if (best == m_returns.end() || it->latest < best->latest)
            best = it;
    }
    // The one that must be back soonest takes the slot, so one return seldom makes another late.
    if (!planned)
        return std::nullopt;
    const Time time = best->time;
    m_returns.erase(best);
    return time;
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

Time VraagPicker::fromTheDeck(const std::vector<Time> &levelTimes, std::optional<Time> shown)
{
    Deck &deck = deckOf(levelTimes);
    // A time waiting to come back is not drawn before, so it is not met again too soon; only
    // when every other time of the level waits too.
    bool evenWaiting = false;
    const auto drawable = [&](Time t) {
        return mayAsk(t, shown)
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

VraagPicker::Pick VraagPicker::next(const std::vector<Time> &levelTimes, std::optional<Time> shown)
{
    ++m_round;
    m_random.randomize();
    Pick pick{{}, false};
    if (const std::optional<Time> back = dueReturn(levelTimes, shown))
        pick = {*back, true};
    else
        pick = {fromTheDeck(levelTimes, shown), false};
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
    if (vergissing != Vergissing::Geen) {
        std::erase_if(m_returns, [&](const Return &r) { return r.time == time; });
        m_random.randomize();
        const int planned = m_round + soonest + ui::drawWhole(m_random.rnd(), latest - soonest + 1) - 1;
        m_returns.push_back({time, m_round + soonest, planned, m_round + latest});
        ++m_kinds[std::size_t(vergissing)].wrong;
        m_kinds[std::size_t(vergissing)].rightInARow = 0;
    }
    for (std::size_t kind = 0; kind < m_kinds.size(); ++kind) {
        if (!isTimeOf(Vergissing(kind), time))
            continue;
        KindRecord &record = m_kinds[kind];
        if (vergissing == Vergissing::Geen) {
            ++record.right;
            ++record.rightInARow;
        } else {
            record.rightInARow = 0;
        }
    }
    for (KindRecord &record : m_kinds)
        record.practised = record.wrong > record.right && record.rightInARow < 2;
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
