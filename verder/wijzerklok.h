// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The clock of the second part: the dial, hub and hands of the first part's screens, with
// the hands placed for any five-minute time. In the minute lesson it also shows the four
// counting zones a teacher draws on the dial.

#include "ui/controlarray.h"
#include "ui/controls.h"
#include "verder/tijdwoorden.h"

namespace verder {

class Wijzerklok {
public:
    // The clock controls on a screen, showing `start`; the white panel behind the dial is
    // panelWidth x panelHeight twips. The screen stacks them in its own layout order.
    Wijzerklok(QWidget *screen, int panelWidth, int panelHeight, Time start);

    // Both hands, the hour hand as far past its hour as the minutes say.
    void zet(Time time);

    ui::Shape *Shape2;      // hub
    ui::Line *lijnminuut;
    ui::Line *lijnuur;
    ui::Image *Image1;      // dial
    ui::Shape *Shape1;      // panel behind the dial
};

// One quarter of the dial, lightly coloured, from 12 to 3 (Index 1) round to 9 to 12
// (Index 4): after the hour, before the half, after the half, before the hour. The quarter
// the minute hand stands in is coloured a little stronger.
class Kwartvlak : public ui::Shape {
    Q_OBJECT
public:
    Kwartvlak(QWidget *screen, int Index);
    void setActive(bool active);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_index;
    bool m_active = false;
};

using Kwartvlakken = ui::ControlArray<Kwartvlak, 1, 4>;

// shapevlak(1) to shapevlak(4).
void makeKwartvlakken(QWidget *screen, Kwartvlakken &vlakken);

} // namespace verder
