// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How one visit of kwartier, vijf minuten or zet de klok goes: the rounds answered and how many
// went right, shown under the answers as the pupil plays ("7 goed"), and what is left to
// practise after the ones that went wrong, for the summary on the way out: the kinds of
// mistakes missed most, a few at most, so the summary stays short enough to take in and fits
// its screen. The tally is for the eye: a screen reader finds it on the screen, but its changes
// are not told, so it never talks over a verdict, and the voice leaves it alone.

#include "ui/controls.h"
#include "verder/tijdwoorden.h"
#include "verder/vergissing.h"

#include <QList>
#include <array>

namespace verder {

class Telling {
public:
    // Builds the tally label, lblgoed, empty until the first round is answered.
    Telling(QWidget *screen, int left, int top, int width, int height, Variant variant);

    // One answered round; vergissing is Geen when right.
    void tel(Vergissing vergissing);
    // A new visit.
    void wis();

    int rondes() const { return m_rondes; }
    int goed() const { return m_goed; }
    // The kinds to practise, most missed first (of two missed as often, the one missed first).
    QList<Vergissing> oefenen() const;
    static constexpr qsizetype genoemd = 3;  // kinds the summary names at most
    QString samenvatting() const;

    ui::Label *lblgoed;

private:
    Variant m_variant;
    int m_rondes = 0;
    int m_goed = 0;
    std::array<int, vergissingCount> m_fout{};  // wrong rounds by kind
    QList<Vergissing> m_volgorde;              // the kinds in the order first missed
};

} // namespace verder
