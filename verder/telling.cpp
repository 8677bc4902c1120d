// SPDX-License-Identifier: GPL-3.0-or-later
#include "verder/telling.h"

#include "verder/colours.h"
#include "verder/zinnen.h"

#include <algorithm>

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

void Telling::tel(Vergissing vergissing)
{
    // Every round adds to rondes. A right one adds to goed, and a wrong one adds to the count for
    // its kind.
    ++m_rondes;
    if (vergissing == Vergissing::Geen) {
        ++m_goed;
    } else if (m_fout[std::size_t(vergissing)]++ == 0) {
        m_volgorde << vergissing;
    }
    lblgoed->setCaption(tally(m_goed, m_variant));
}

void Telling::wis()
{
    m_rondes = 0;
    m_goed = 0;
    // Zeroes every kind's count.
    m_fout = {};
    m_volgorde.clear();
    lblgoed->setCaption(QString());
}

QList<Vergissing> Telling::oefenen() const
{
    QList<Vergissing> kinds = m_volgorde;
    // The sort puts the most frequent kind first, and stable_sort keeps first-seen order among
    // ties. For example, A seen once and then B twice gives B, A. mid then keeps at most genoemd
    // kinds.
    std::stable_sort(kinds.begin(), kinds.end(), [this](Vergissing a, Vergissing b) {
        return m_fout[std::size_t(a)] > m_fout[std::size_t(b)];
    });
    return kinds.mid(0, genoemd);
}

QString Telling::samenvatting() const { return summary(m_goed, m_rondes, oefenen(), m_variant); }

} // namespace verder
