// SPDX-License-Identifier: GPL-3.0-or-later
#include "verder/frmzetklok.h"

#include "clock/clockface.h"
#include "shell/logo.h"
#include "shell/navigation.h"
#include "ui/colors.h"
#include "verder/colours.h"
#include "verder/frmsamenvatting.h"

#include <QDateTime>

namespace verder {

namespace {

// A fresh cardboard clock shows twelve o'clock.
constexpr zetklok::Hands firstShown{0, 0};

template <class Kind = ui::Button>
Kind *makeWordButton(QWidget *screen, const QString &name, int left, int top, int width, int height,
                     const QString &caption, const QColor &back, bool bold)
{
    auto *button = new Kind(screen, name, left, top, width, height);
    button->setCaption(caption);
    button->setBackColor(back);
    button->setLayoutFont(QStringLiteral("MS Sans Serif"), 12, bold);
    return button;
}

} // namespace

frmzetklok::frmzetklok(shell::Screens &screens, Variant variant, Oefening &oefening)
    : ui::Form(QStringLiteral("frmzetklok"), QStringLiteral("zet de klok"), 11880, 7935, ui::FrameStyle::Sizable)
    , m_screens(screens)
    , m_variant(variant)
    , m_oefening(oefening)
{
    buildControls();
    connectHandlers();
    setKeyboardOrder();
}

frmzetklok::~frmzetklok()
{
    // The screen's widgets go after it; a hand still held is put down as they hide, and tells a
    // screen that is no more.
    QObject::disconnect(m_klok, nullptr, this, nullptr);
}

void frmzetklok::buildControls()
{
    // The levels in two rows under the sentence, where the reading screens offer their answers;
    // one of them is chosen, so they are option buttons.
    for (int Index = 1; Index <= zetklok::levelCount; ++Index) {
        const int column = (Index - 1) % 2, row = (Index - 1) / 2;
        cmdniveau[Index] = makeWordButton<ui::OptionButton>(this, QStringLiteral("cmdniveau_%1").arg(Index),
                                                            7800 + column * 2040, 2880 + row * 600, 1935, 495,
                                                            zetklok::levelName(zetklok::Level(Index - 1)),
                                                            ui::system::buttonFace, false);
    }

    cmdstart = new ui::Button(this, QStringLiteral("cmdstart"), 6240, 6960, 1335, 855);
    cmdstart->setBackColor(ui::rgb(192, 0, 192));
    cmdstart->setPicture(assets::Picture::Shuttle);
    cmdstart->setAccessibleName(QStringLiteral("Start"));

    // Under the dial, between STOP and Start.
    cmdtip = makeWordButton(this, QStringLiteral("cmdtip"), 2280, 7335, 1695, 495, QStringLiteral("tip"), tipLavender, false);
    cmdtip->setVisible(false);
    cmdklaar = makeWordButton(this, QStringLiteral("cmdklaar"), 4080, 7335, 1935, 495, QStringLiteral("klaar"), answerPink, true);
    cmdklaar->setVisible(false);

    cmdeinde = new ui::Button(this, QStringLiteral("cmdeinde"), 720, 6960, 1335, 855);
    cmdeinde->setBackColor(ui::rgb(128, 0, 0));
    cmdeinde->setPicture(assets::Picture::Stop);
    cmdeinde->setAccessibleName(QStringLiteral("Stop"));

    Image3 = shell::makeLogo(this, QStringLiteral("Image3"), 11280, 7440);
    m_klok = new ZetklokControl(this, 7695, 7935, firstShown, m_variant);
    // A wrong verdict has up to five lines and its reason up to four: the verdict is taller
    // than on the reading screens, the reason reaches down to the levels.
    lblles2 = Oordeel::makeZin(this, 7740, 1710, 4080, 1140);
    lblles2->setReading(ui::Label::Reading::Whole);
    lblles3 = clockface::makeDigitalLabel(this, 7740, 4440, 4080, 2775);
    lblles3->setAccessibleDescription(QStringLiteral("digitale tijd"));
    lblles3->setReading(ui::Label::Reading::LastLine);
    // Under the digital time, where the reading screens have theirs.
    m_telling = std::make_unique<Telling>(this, 7740, 7425, 3420, 435, m_variant);
    lblgoed = m_telling->lblgoed;
    Image2 = shell::makeLogo(this, QStringLiteral("Image2"), 120, 7440);
    shapedigitaal = clockface::makeDigitalShape(this, 7680, 4320, 4200, 3015);
    lblles = Oordeel::makeVraag(this, 7680, 0, 4200, 1680);
    lblles->setReading(ui::Label::Reading::Whole);
    m_oordeel = std::make_unique<Oordeel>(lblles, lblles2, lblles3, shapedigitaal, m_variant);

    ZetklokControl &k = *m_klok;
    ui::ZOrder order;
    order << cmdniveau << cmdstart << cmdtip << cmdklaar << cmdeinde << Image3 << k.klokvlak << k.Shape2
          << k.minuutwijzer << lblles2 << lblles3 << lblgoed << Image2 << k.uurwijzer << k.Image1 << k.Shape1 << shapedigitaal
          << lblles;
    order.apply();

    cmdniveau_Click(niveau);
}

void frmzetklok::connectHandlers()
{
    cmdniveau.connectClicks(this, [this](int Index) { cmdniveau_Click(Index); });
    QObject::connect(cmdstart, &ui::Button::clicked, this, [this] { cmdstart_Click(); });
    QObject::connect(cmdtip, &ui::Button::clicked, this, [this] { cmdtip_Click(); });
    QObject::connect(cmdklaar, &ui::Button::clicked, this, [this] { cmdklaar_Click(); });
    QObject::connect(cmdeinde, &ui::Button::clicked, this, [this] { cmdeinde_Click(); });
    QObject::connect(m_klok, &ZetklokControl::bewogen, this, [this] { klok_Bewogen(); });
    QObject::connect(m_klok, &ZetklokControl::klaar, this, [this] { klok_Klaar(); });
}

void frmzetklok::setKeyboardOrder()
{
    // The levels, Start and the tip, then the hands to set, "klaar" and the way out.
    QList<QWidget *> chain;
    for (auto *button : cmdniveau)
        chain << button;
    chain << cmdstart << cmdtip << m_klok->minuutwijzer << m_klok->uurwijzer << cmdklaar << cmdeinde;
    for (qsizetype i = 0; i + 1 < chain.size(); ++i)
        QWidget::setTabOrder(chain[i], chain[i + 1]);
    cmdstart->setFocus();
}

// ---- Events

void frmzetklok::Form_Load()
{
    centre();
}

void frmzetklok::frameClose()
{
    if (!cmdeinde->isHidden())
        cmdeinde_Click();
}

void frmzetklok::cmdniveau_Click(int Index)
{
    niveau = std::int16_t(Index);
    for (int i = 1; i <= zetklok::levelCount; ++i) {
        cmdniveau[i]->setChecked(i == Index);
        cmdniveau[i]->setBackColor(i == Index ? levelLit : ui::system::buttonFace);
    }
    m_klok->setLevel(level());
    // Another level asks other times: the question on show ends here.
    if (vraagGesteld())
        eindvraag();
}

void frmzetklok::cmdstart_Click()
{
    const bool focused = cmdstart->hasFocus();
    kiesvraag();
    wisles();
    m_oordeel->vraag(vraagtekst());
    cmdtip->setVisible(true);
    cmdklaar->setVisible(true);
    toonStart(false);
    // The keys go on to what the pupil does next: setting the clock.
    if (focused)
        m_klok->minuutwijzer->setFocus(Qt::TabFocusReason);
}

void frmzetklok::cmdtip_Click()
{
    tipgevraagd = true;
    toontip();
}

void frmzetklok::cmdklaar_Click()
{
    if (!vraagGesteld())
        return;
    const zetklok::Hands hands = m_klok->stand();
    const zetklok::Mistake mistake = clockMistake(gevraagd(), hands, level());
    if (hands == zetklok::handsOf(gevraagd())) {
        m_fouteKlok.reset();
        m_oordeel->goed(gevraagd());
    } else {
        m_fouteKlok = hands;
        // The digital time belongs to a right answer; a tip asked for goes with the question.
        shapedigitaal->setVisible(false);
        lblles3->setVisible(false);
        m_oordeel->fout(zetklok::wrongVerdict(gevraagd(), hands, m_variant),
                        zetklok::mistakeSentence(gevraagd(), hands, mistake, m_variant));
    }
    // The first klaar on a question counts; setting the hands again after a verdict is a try.
    if (!geteld)
        beantwoord(hands, mistake);
    beoordeeld = true;
    toonStart(true);
}

void frmzetklok::cmdeinde_Click()
{
    eindvraag();
    frmsamenvatting::verlaat(m_screens, *this, *m_telling);
}

void frmzetklok::klok_Bewogen()
{
    // The pupil tries again: the verdict goes, the question stays.
    if (!beoordeeld)
        return;
    beoordeeld = false;
    m_oordeel->wis();
    m_oordeel->vraag(vraagtekst());
    if (tipgevraagd)
        toontip();
}

void frmzetklok::klok_Klaar()
{
    if (cmdklaar->isVisible())
        cmdklaar_Click();
}

// ---- Operations

void frmzetklok::kiesvraag()
{
    // What the pupil needs next, never what the clock shows.
    const Time time = m_oefening.next(zetklok::askedTimes(level()), vrijhouden()).time;
    gekozenuur = std::int16_t(time.hour);
    gekozenminuut = std::int16_t(time.minute);
    tipgevraagd = false;
    geteld = false;
}

std::vector<Time> frmzetklok::vrijhouden() const
{
    // A wrong clock still standing keeps a step of the level clear round it.
    const zetklok::Hands stand = m_klok->stand();
    if (m_fouteKlok == stand)
        return zetklok::nearShown(stand, level());
    if (const std::optional<Time> shown = zetklok::shownTime(stand))
        return {*shown};
    return {};
}

void frmzetklok::toontip()
{
    shapedigitaal->setVisible(true);
    lblles3->setVisible(true);
    lblles3->setCaption(digits(gevraagd()));
}

void frmzetklok::eindvraag()
{
    gekozenuur = 0;
    gekozenminuut = 0;
    wisles();
    cmdtip->setVisible(false);
    cmdklaar->setVisible(false);
}

void frmzetklok::wisles()
{
    beoordeeld = false;
    m_oordeel->wis();
}

QString frmzetklok::vraagtekst() const
{
    return zetklok::questionText(gevraagd(), m_variant);
}

void frmzetklok::beantwoord(const zetklok::Hands &hands, const zetklok::Mistake &mistake)
{
    geteld = true;
    const Vergissing vergissing = vergissingOf(gevraagd(), mistake);
    m_telling->tel(vergissing);
    m_oefening.answered(Ronde{QDateTime::currentDateTime(), windowTitle(), zetklok::levelName(level()), gevraagd(),
                              recordSet(hands), vergissing});
}

void frmzetklok::toonStart(bool visible)
{
    for (auto *button : cmdniveau)
        button->setVisible(visible);
    cmdstart->setVisible(visible);
    cmdeinde->setVisible(visible);
}

} // namespace verder
