// SPDX-License-Identifier: GPL-3.0-or-later
#include "verder/frmminutenles.h"

#include "verder/colours.h"
#include "verder/oordeel.h"
#include "verder/zinnen.h"

namespace verder {

frmminutenles::frmminutenles(shell::Screens &screens, Variant variant)
    : Lesson(screens, QStringLiteral("frmminutenles"), QStringLiteral("Leer de minuutwijzer"), stappen)
    , m_variant(variant)
{
    // The controls are made here, before resetClock or toonstap can run, because both use m_klok
    // and shapevlak.
    buildControls();
}

frmminutenles::~frmminutenles() = default;

void frmminutenles::buildControls()
{
    m_klok = std::make_unique<Wijzerklok>(this, 7575, 7935, eerstestap);
    Image3->setAccessibleName(QStringLiteral("logo"));
    Image2->setAccessibleName(QStringLiteral("logo"));
    lblles2->setForeColor(textRed);
    makeKwartvlakken(this, shapevlak);

    Wijzerklok &k = *m_klok;
    ui::ZOrder order;
    // The list runs front to back, so the quarter shapes lie behind the hour hand but in front of
    // the clock's Image1 and Shape1.
    order << cmdeinde << cmdstart << Shape3 << k.Shape2 << k.lijnminuut << Image3 << Image2 << lblles2 << lblles
          << k.lijnuur << shapevlak << k.Image1 << k.Shape1;
    order.apply();
}

void frmminutenles::resetClock()
{
    m_klok->zet(eerstestap);
    // Minute 0 lights the quarter for eerstestap, whose minute is 0, so the colouring matches the
    // clock just set.
    kleurKwart(0);
}

// ---- Operations

Time frmminutenles::tijdVanStap(int n)
{
    // The sum counts minutes from twelve: step 1 is 180 (3:00), step 2 is 185 (3:05), and step 13
    // is 240 (4:00); % 12 wraps the hour, and hour 0 reads as 12.
    const int minutes = (eerstestap.hour % 12) * 60 + eerstestap.minute + (n - 1) * 5;
    const int hour = minutes / 60 % 12;
    return {hour == 0 ? 12 : hour, minutes % 60};
}

void frmminutenles::toonstap()
{
    // The last step's text is cleared first; then the clock, the coloured quarter and both
    // captions all follow this one time.
    wisles();
    const Time time = tijdVanStap(teller);
    m_klok->zet(time);
    kleurKwart(time.minute);
    lblles->setCaption(lessonStep(time, m_variant));
    lblles2->setCaption(lessonDigits(time));
}

void frmminutenles::kleurKwart(int minute)
{
    // One quarter is active when countingQuarter gives 1 to 4; any other value leaves all four
    // dark.
    const int active = countingQuarter(minute);
    for (int Index = 1; Index <= 4; ++Index)
        shapevlak[Index]->setActive(Index == active);
}

} // namespace verder
