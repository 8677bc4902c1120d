// SPDX-License-Identifier: GPL-3.0-or-later
#include "verder/oordeel.h"

#include "verder/colours.h"

namespace verder {

namespace {

// The question and verdict label in each of its states; bold, 14 points, whatever it says.
struct Look {
    // Background of lblles in this state.
    QColor back;
    // Text colour of lblles in this state.
    QColor text;
};
// The asking look uses the system button face, the same background wis puts back.
const Look asking{ui::system::buttonFace, questionBlue};
const Look right{rightBack, rightText};
const Look wrong{wrongBack, wrongText};

// makeTextLabel sets 11.25 points, not bold; each show makes lblles bold 14 again, so the question
// and both verdicts share one size.
void show(ui::Label *lblles, const Look &look, const QString &caption)
{
    lblles->setBackColor(look.back);
    lblles->setForeColor(look.text);
    lblles->setFontBold(true);
    lblles->setFontSize(14);
    lblles->setCaption(caption);
}

// Both text labels start alike (Arial 11.25, centred, read whole); only the name, colour and
// accessible role differ.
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

void Oordeel::vraag(const QString &caption) { show(m_lblles, asking, caption); }

void Oordeel::goed(Time time)
{
    show(m_lblles, right, rightVerdict(time, m_variant));
    // lblles2 becomes bold 12 here and stays so, because wis clears only its text.
    m_lblles2->setFontBold(true);
    m_lblles2->setFontSize(12);
    m_lblles2->setCaption(minuteSentence(time, m_variant));
    // The digital panel is shown only on a right answer; wis hides it again.
    m_shapedigitaal->setVisible(true);
    m_lblles3->setVisible(true);
    m_lblles3->setCaption(digitalTime(time, m_variant));
}

// This form gives no reason, so the two-argument fout leaves lblles2's caption as it was.
void Oordeel::fout(Time time) { fout(wrongVerdict(time, m_variant), QString()); }

void Oordeel::fout(const QString &oordeel, const QString &waarom)
{
    show(m_lblles, wrong, oordeel);
    // An empty reason leaves lblles2 untouched rather than blanking it.
    if (!waarom.isEmpty()) {
        m_lblles2->setFontBold(true);
        m_lblles2->setFontSize(12);
        m_lblles2->setCaption(waarom);
    }
}

void Oordeel::wis()
{
    // Only the background goes back; the text colour stays until the next show sets it.
    m_lblles->setBackColor(ui::system::buttonFace);
    m_lblles->setCaption(QString());
    m_lblles2->setCaption(QString());
    m_lblles3->setCaption(QString());
    // The panel and the digital label are hidden together, just as goed shows them together.
    m_shapedigitaal->setVisible(false);
    m_lblles3->setVisible(false);
}

} // namespace verder
