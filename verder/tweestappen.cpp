// SPDX-License-Identifier: GPL-3.0-or-later
#include "verder/tweestappen.h"

#include "clock/clockface.h"
#include "shell/logo.h"
#include "shell/navigation.h"
#include "ui/colors.h"
#include "verder/colours.h"
#include "verder/frmsamenvatting.h"
#include "verder/zetklokmodel.h"

#include <QDateTime>

namespace verder {

namespace {

// The screen first shows four o'clock, as the mixed exercise does.
constexpr Time firstShown{4, 0};

} // namespace

template <int Woorden>
Tweestappen<Woorden>::Tweestappen(shell::Screens &screens, const QString &name, const QString &caption, Variant variant,
                                   Oefening &oefening)
    : ui::Form(name, caption, 11880, 7935, ui::FrameStyle::Sizable)
    , m_screens(screens)
    , m_variant(variant)
    , m_oefening(oefening)
{
    buildControls();
    connectHandlers();
    setKeyboardOrder();
    vorigevraag = std::int16_t(vraagVan(firstShown));
}

template <int Woorden>
Tweestappen<Woorden>::~Tweestappen() = default;

template <int Woorden>
void Tweestappen<Woorden>::buildControls()
{
    // The first-step answers in two columns, as the minute hand goes: the first half hour
    // on the left, the second on the right.
    constexpr int rows = Woorden / 2;
    for (int Index = 1; Index <= Woorden; ++Index) {
        const int column = (Index - 1) / rows, row = (Index - 1) % rows;
        auto *button = new ui::Button(this, QStringLiteral("cmdminuut_%1").arg(Index), 7800 + column * 2040,
                                      1560 + row * 600, 1935, 495);
        button->setCaption(minuteWords(minuutVan(Index), m_variant));
        button->setBackColor(wordYellow);
        button->setLayoutFont(QStringLiteral("MS Sans Serif"), 12, false);
        button->setVisible(false);
        cmdminuut[Index] = button;
    }
    // The second step: one whole phrase per hour, in the place of the first part's answer column.
    for (int Index = 1; Index <= 12; ++Index) {
        auto *button = new ui::Button(this, QStringLiteral("cmduur_%1").arg(Index), 8400, 1560 + (Index - 1) * 480,
                                      2775, 375);
        button->setBackColor(answerPink);
        button->setLayoutFont(QStringLiteral("MS Sans Serif"), 12, true);
        button->setVisible(false);
        cmduur[Index] = button;
    }

    cmdstart = new ui::Button(this, QStringLiteral("cmdstart"), 6240, 6960, 1335, 855);
    cmdstart->setBackColor(ui::rgb(192, 0, 192));
    cmdstart->setPicture(assets::Picture::Shuttle);
    cmdstart->setAccessibleName(QStringLiteral("Start"));

    cmdeinde = new ui::Button(this, QStringLiteral("cmdeinde"), 720, 6960, 1335, 855);
    cmdeinde->setBackColor(ui::rgb(128, 0, 0));
    cmdeinde->setPicture(assets::Picture::Stop);
    cmdeinde->setAccessibleName(QStringLiteral("Stop"));

    Image3 = shell::makeLogo(this, QStringLiteral("Image3"), 11280, 7440);
    m_klok = std::make_unique<Wijzerklok>(this, 7695, 7935, firstShown);
    lblles2 = Oordeel::makeZin(this, 7740, 1080, 4080, 1215);
    lblles3 = clockface::makeDigitalLabel(this, 7740, 4440, 4080, 2775);
    lblles3->setAccessibleDescription(QStringLiteral("digitale tijd"));
    lblles3->setReading(ui::Label::Reading::LastLine);  // the words under the digits
    // Under the answers and the digital time, clear of both.
    m_telling = std::make_unique<Telling>(this, 7740, 7425, 3420, 435, m_variant);
    lblgoed = m_telling->lblgoed;
    Image2 = shell::makeLogo(this, QStringLiteral("Image2"), 120, 7440);
    shapedigitaal = clockface::makeDigitalShape(this, 7680, 4320, 4200, 3015);
    lblles = Oordeel::makeVraag(this, 7680, 0, 4200, 975);
    m_oordeel = std::make_unique<Oordeel>(lblles, lblles2, lblles3, shapedigitaal, m_variant);
    // Each step's answers come up under its question; as they come up, it is read again.
    for (auto *answer : cmdminuut)
        answer->setQuestion(lblles);
    for (auto *answer : cmduur)
        answer->setQuestion(lblles);

    Wijzerklok &k = *m_klok;
    ui::ZOrder order;
    order << cmdminuut << cmduur << cmdstart << cmdeinde << Image3 << k.Shape2 << k.lijnminuut << lblles2 << lblles3
          << lblgoed << Image2 << k.lijnuur << k.Image1 << k.Shape1 << shapedigitaal << lblles;
    order.apply();
}

template <int Woorden>
void Tweestappen<Woorden>::connectHandlers()
{
    QObject::connect(cmdstart, &ui::Button::clicked, this, [this] { cmdstart_Click(); });
    cmdminuut.connectClicks(this, [this](int Index) { cmdminuut_Click(Index); });
    cmduur.connectClicks(this, [this](int Index) { cmduur_Click(Index); });
    QObject::connect(cmdeinde, &ui::Button::clicked, this, [this] { cmdeinde_Click(); });
}

template <int Woorden>
void Tweestappen<Woorden>::setKeyboardOrder()
{
    // The answers in the order the pupil meets them, then Start and End. A button that goes
    // hands the focus on along this order, so a pupil at the keys lands on the minute words
    // after Start, on the hours after the first step and on Start again after the verdict.
    QList<QWidget *> chain;
    for (auto *button : cmdminuut)
        chain << button;
    for (auto *button : cmduur)
        chain << button;
    chain << cmdstart << cmdeinde;
    for (qsizetype i = 0; i + 1 < chain.size(); ++i)
        QWidget::setTabOrder(chain[i], chain[i + 1]);
    cmdstart->setFocus();
}

// ---- Events

template <int Woorden>
void Tweestappen<Woorden>::Form_Load()
{
    centre();
}

template <int Woorden>
void Tweestappen<Woorden>::frameClose()
{
    if (!cmdeinde->isHidden())
        cmdeinde_Click();
}

template <int Woorden>
void Tweestappen<Woorden>::cmdstart_Click()
{
    cmdeinde->setVisible(false);
    kiesvraag();
    wisles();
    m_oordeel->vraag(minuteQuestion());
    for (auto *button : cmdminuut)
        button->setVisible(true);
    cmdstart->setVisible(false);
}

template <int Woorden>
void Tweestappen<Woorden>::cmdminuut_Click(int Index)
{
    antwoordminuut = std::int16_t(minuutVan(Index));
    for (auto *button : cmdminuut)
        button->setVisible(false);
    if (antwoordminuut != gekozenminuut) {
        // Judged at once, as the mixed exercise judges a wrong kind of time.
        m_oordeel->fout(gevraagd());
        beantwoord(vergissingOfMinuteWords(gevraagd(), antwoordminuut, stap), minuteWords(antwoordminuut, m_variant));
        offerNextQuestion();
        return;
    }
    m_oordeel->vraag(hourQuestion(antwoordminuut, m_variant));
    for (int N = 1; N <= 12; ++N) {
        cmduur[N]->setCaption(phrase(timeNamed(antwoordminuut, N), m_variant));
        cmduur[N]->setBackColor(answerOffered);
        cmduur[N]->setVisible(true);
    }
}

template <int Woorden>
void Tweestappen<Woorden>::cmduur_Click(int Index)
{
    for (auto *button : cmduur)
        button->setVisible(false);
    if (Index == namedHour(gevraagd()))
        m_oordeel->goed(gevraagd());
    else
        m_oordeel->fout(gevraagd());
    const Time antwoord = timeNamed(antwoordminuut, Index);
    beantwoord(vergissingOf(gevraagd(), antwoord, stap), phrase(antwoord, m_variant));
    offerNextQuestion();
}

template <int Woorden>
void Tweestappen<Woorden>::cmdeinde_Click()
{
    wisles();
    frmsamenvatting::verlaat(m_screens, *this, *m_telling);
}

// ---- Operations

template <int Woorden>
Time Tweestappen<Woorden>::tijdVan(int vraag)
{
    const int hour = vraag / Woorden;
    return {hour == 0 ? 12 : hour, vraag % Woorden * stap};
}

template <int Woorden>
int Tweestappen<Woorden>::vraagVan(Time time)
{
    return time.hour % 12 * Woorden + time.minute / stap;
}

template <int Woorden>
void Tweestappen<Woorden>::kiesvraag()
{
    // What the pupil needs next, never the time the clock shows now.
    std::vector<Time> times;
    for (int vraag = 0; vraag < vragen; ++vraag)
        times.push_back(tijdVan(vraag));
    const Time time = m_oefening.next(times, {tijdVan(vorigevraag)}).time;
    vorigevraag = std::int16_t(vraagVan(time));
    gekozenuur = std::int16_t(time.hour);
    gekozenminuut = std::int16_t(time.minute);
    m_klok->zet(time);
}

template <int Woorden>
void Tweestappen<Woorden>::wisles()
{
    m_oordeel->wis();
}

template <int Woorden>
void Tweestappen<Woorden>::offerNextQuestion()
{
    cmdstart->setVisible(true);
    cmdeinde->setVisible(true);
}

template <int Woorden>
void Tweestappen<Woorden>::beantwoord(Vergissing vergissing, const QString &antwoord)
{
    m_telling->tel(vergissing);
    constexpr zetklok::Level level = Woorden == 4 ? zetklok::Level::Kwartieren : zetklok::Level::VijfMinuten;
    m_oefening.answered(
        Ronde{QDateTime::currentDateTime(), windowTitle(), zetklok::levelName(level), gevraagd(), antwoord, vergissing});
}

template class Tweestappen<4>;
template class Tweestappen<12>;

} // namespace verder
