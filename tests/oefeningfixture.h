// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The second part's practice in the screens' tests: the exact random source's value for which
// it asks a chosen time next, found on copies of it, so the screens run the program's own picker.

#include "testsupport.h"
#include "verder/oefening.h"

#include <optional>
#include <vector>

namespace oefeningfixture {

inline std::optional<float> drawFor(const verder::Oefening &oefening, testsupport::FixedRandom &random,
                                    verder::Time wanted, const std::vector<verder::Time> &times,
                                    const std::vector<verder::Time> &keptClear)
{
    const int seeds = random.seeds;
    const auto queued = random.values;
    constexpr int draws = 4096;
    std::optional<float> found;
    for (int i = 0; i < draws && !found; ++i) {
        const float r = (float(i) + 0.5f) / draws;
        verder::Oefening probe = oefening;
        random.values = {r};
        if (probe.next(times, keptClear).time == wanted)
            found = r;
    }
    random.seeds = seeds;
    random.values = queued;
    return found;
}

// Every round the practice is told of, as the record gets it.
struct Rondes {
    explicit Rondes(verder::Oefening &oefening)
    {
        oefening.setRecord([this](const verder::Ronde &ronde) { rondes.push_back(ronde); });
    }
    std::vector<verder::Ronde> rondes;
};

} // namespace oefeningfixture
