// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the second part's activities share for as long as the program runs: which time comes
// next, after what the pupil got wrong in any of them, and the teacher's record when one was
// asked for. The program keeps one and hands it to kwartier, vijf minuten and zet de klok.

#include "verder/verslag.h"
#include "verder/vraagpicker.h"

#include <functional>
#include <vector>

namespace verder {

class Oefening {
public:
    explicit Oefening(ui::Random &random)
        : m_picker(random)
    {
    }

    // The next question among the level's times, none of those the screen keeps clear.
    VraagPicker::Pick next(const std::vector<Time> &levelTimes, const std::vector<Time> &keptClear = {})
    {
        return m_picker.next(levelTimes, keptClear);
    }

    // One answered round: the picker learns from it, and the record, if any, gets its line.
    void answered(const Ronde &ronde)
    {
        m_picker.answered(ronde.asked, ronde.vergissing);
        if (m_record)
            m_record(ronde);
    }

    // Where every answered round goes from now on.
    void setRecord(std::function<void(const Ronde &)> record) { m_record = std::move(record); }

private:
    VraagPicker m_picker;
    std::function<void(const Ronde &)> m_record;
};

} // namespace verder
