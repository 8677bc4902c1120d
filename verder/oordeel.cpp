// SPDX-License-Identifier: GPL-3.0-or-later
#include "verder/oordeel.h"

#include "verder/colours.h"

#include <QStringList>

namespace verder {

namespace {

ui::Label *makeTextLabel(QWidget *screen, const QString &name, int left, int top, int width, int height,
                         const QColor &colour, const QString &role)
{
    auto *label = new ui::Label(screen, name, left, top, width, height);
    label->setForeColor(colour);
    label->setFontName(QStringLiteral("Arial"));
    label->setFontSize(11.25);
    label->setAlignment(ui::Label::Align::Centre);
    label->setAccessibleDescription(role);
    label->setReading(ui::Label::Reading::Whole);
    return label;
}

} // namespace

Oordeel::Oordeel(ui::Label *lblles, ui::Label *lblles2, ui::Label *lblles3, ui::Shape *shapedigitaal, Variant variant)
    : m_lblles(lblles)
    , m_lblles2(lblles2)
    , m_lblles3(lblles3)
    , m_shapedigitaal(shapedigitaal)
    , m_variant(variant)
{
}

ui::Label *Oordeel::makeVraag(QWidget *screen, int left, int top, int width, int height)
{
    return makeTextLabel(screen, QStringLiteral("lblles"), left, top, width, height, questionBlue,
                         QStringLiteral("vraag en antwoord"));
}

ui::Label *Oordeel::makeZin(QWidget *screen, int left, int top, int width, int height)
{
    return makeTextLabel(screen, QStringLiteral("lblles2"), left, top, width, height, textRed,
                         QStringLiteral("minuutwijzer"));
}

void Oordeel::vraag(const QString &caption)
{
    m_lblles->setBackColor(ui::system::buttonFace);
    m_lblles->setForeColor(questionBlue);
    m_lblles->setFontBold(true);
    m_lblles->setFontSize(14);
    m_lblles->setCaption(caption);
}

void Oordeel::goed(Time time)
{
    m_lblles->setCaption(lines({QString(), QStringLiteral(" het is ") + phrase(time, m_variant) + u' '}));
    m_lblles->setBackColor(rightBack);
    m_lblles->setForeColor(rightText);
    m_lblles->setFontBold(true);
    m_lblles->setFontSize(14);
    m_lblles2->setFontBold(true);
    m_lblles2->setFontSize(12);
    // On two lines, the hand and then the time: left to the wrap, a word of the time would
    // hang at the end of the first.
    m_lblles2->setCaption(minuteSentence(time, m_variant).replace(QStringLiteral(": "), QStringLiteral(":\r\n")));
    m_shapedigitaal->setVisible(true);
    m_lblles3->setVisible(true);
    m_lblles3->setCaption(lines({morningDigits(time), afternoonDigits(time), QString(), phrase(time, m_variant)}));
}

void Oordeel::fout(Time time) { fout({QStringLiteral(" het is ") + phrase(time, m_variant) + u' '}, QString()); }

void Oordeel::fout(const QStringList &regels, const QString &waarom)
{
    m_lblles->setCaption(lines(QStringList{QStringLiteral("fout")} + regels));
    m_lblles->setBackColor(wrongBack);
    m_lblles->setForeColor(wrongText);
    m_lblles->setFontBold(true);
    m_lblles->setFontSize(14);
    if (!waarom.isEmpty()) {
        m_lblles2->setFontBold(true);
        m_lblles2->setFontSize(12);
        m_lblles2->setCaption(waarom);
    }
}

void Oordeel::wis()
{
    m_lblles->setBackColor(ui::system::buttonFace);
    m_lblles->setCaption(QString());
    m_lblles2->setCaption(QString());
    m_lblles3->setCaption(QString());
    m_shapedigitaal->setVisible(false);
    m_lblles3->setVisible(false);
}

} // namespace verder
