// SPDX-License-Identifier: GPL-3.0-or-later
#include "verder/wijzerklok.h"

#include "clock/anyminute.h"
#include "clock/clockface.h"
#include "ui/units.h"

#include <QPainter>
#include <array>

namespace verder {

Wijzerklok::Wijzerklok(QWidget *screen, int panelWidth, int panelHeight, Time start)
    : Shape2(clockface::makeHub(screen))
    , lijnminuut(clockface::makeMinuteHand(screen, 3720, 120, 3720, 3720, true))
    , lijnuur(clockface::makeHourHand(screen, 3720, 1080, 3720, 3720))
    , Image1(clockface::makeDial(screen))
    , Shape1(clockface::makeBackPanel(screen, panelWidth, panelHeight))
{
    zet(start);
}

void Wijzerklok::zet(Time time)
{
    clockface::placeHand(lijnuur, clockface::anyminute::hourHand(time.hour, time.minute));
    clockface::placeHand(lijnminuut, clockface::anyminute::minuteHand(time.minute));
}

namespace {

// The quarters meet on the lines through the hands' centre, which is the ring's centre too;
// their round edge lies just inside the minute dots.
constexpr int zoneRadius = 3165;

struct Quarter {
    int left;
    int top;
    int width;
    int height;
    QColor colour;
};

// Each quarter's box has the hands' centre at one of its corners, so neighbours meet on
// whole pixels and no seam of dial shows between them at any scale.
const std::array<Quarter, 4> quarters{{
    {clockface::centre.x, clockface::centre.y - zoneRadius, zoneRadius, zoneRadius, QColor(90, 170, 255)},  // after the hour
    {clockface::centre.x, clockface::centre.y, zoneRadius, zoneRadius, QColor(255, 170, 40)},  // before the half
    {clockface::centre.x - zoneRadius, clockface::centre.y, zoneRadius, zoneRadius, QColor(80, 200, 80)},  // after the half
    {clockface::centre.x - zoneRadius, clockface::centre.y - zoneRadius, zoneRadius, zoneRadius,
     QColor(255, 110, 170)},  // before the hour
}};

constexpr int lightAlpha = 50;
constexpr int activeAlpha = 110;

} // namespace

Kwartvlak::Kwartvlak(QWidget *screen, int Index)
    : ui::Shape(screen, QStringLiteral("shapevlak_%1").arg(Index), quarters[std::size_t(Index - 1)].left,
                quarters[std::size_t(Index - 1)].top, quarters[std::size_t(Index - 1)].width,
                quarters[std::size_t(Index - 1)].height)
    , m_index(Index)
{
}

void Kwartvlak::setActive(bool active)
{
    m_active = active;
    update();
}

void Kwartvlak::paintEvent(QPaintEvent *)
{
    QColor colour = quarters[std::size_t(m_index - 1)].colour;
    colour.setAlpha(m_active ? activeAlpha : lightAlpha);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Multiplied into the dial, not laid over it: the white turns the quarter's colour as it
    // would under a wash, while the numerals and ticks darken with it and stay easy to read.
    p.setCompositionMode(QPainter::CompositionMode_Multiply);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // A whole disc around the centre; the box cuts out this quarter.
    const QPointF centre = ui::twipsPoint(clockface::centre.x, clockface::centre.y) - QPointF(pos());
    const qreal r = ui::twipsToPixelsF(zoneRadius);
    p.drawEllipse(centre, r, r);
}

void makeKwartvlakken(QWidget *screen, Kwartvlakken &vlakken)
{
    for (int Index = 1; Index <= 4; ++Index) {
        vlakken[Index] = new Kwartvlak(screen, Index);
    }
}

} // namespace verder
