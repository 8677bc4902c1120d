// SPDX-License-Identifier: GPL-3.0-or-later
#include "verder/telling.h"

#include "verder/colours.h"
#include "verder/zinnen.h"

namespace verder {

Telling::Telling(QWidget *screen, int left, int top, int width, int height, Variant variant)
    : lblgoed(new ui::Label(screen, QStringLiteral("lblgoed"), left, top, width, height))
    , m_variant(variant)
{
    lblgoed->setForeColor(rightText);
    lblgoed->setFontName(QStringLiteral("Arial"));
    lblgoed->setFontSize(12);
    lblgoed->setFontBold(true);
    lblgoed->setAlignment(ui::Label::Align::Centre);
    lblgoed->setAccessibleDescription(QStringLiteral("aantal goed"));
    // Reading::None, the label's own: not told as it changes.
}

void Telling::tel(Vergissing vergissing, Time asked)
{
    ++m_rondes;
    if (vergissing == Vergissing::Geen)
        ++m_goed;
    else
        m_oefenen << practiceWords(vergissing, asked, m_variant);
    lblgoed->setCaption(tally(m_goed, m_variant));
}

void Telling::wis()
{
    m_rondes = 0;
    m_goed = 0;
    m_oefenen.clear();
    lblgoed->setCaption(QString());
}

QString Telling::samenvatting() const { return summary(m_goed, m_rondes, m_oefenen, m_variant); }

} // namespace verder
