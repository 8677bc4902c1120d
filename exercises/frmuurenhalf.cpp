// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/frmuurenhalf.h"

#include "clock/clockface.h"
#include "shell/logo.h"
#include "shell/navigation.h"
#include "ui/captions.h"
#include "ui/colors.h"
#include "ui/random.h"

#include <QStringList>
#include <QStringView>
#include <array>

namespace exercises {

namespace {

// How a half-hour answer is read back. "half 2" alone has no trailing blank.
constexpr std::array<QStringView, 12> halfPhrases{{
    u" het is half 1 ", u" het is half 2", u" het is half 3 ", u" het is half 4 ",
    u" het is half 5 ", u" het is half 6 ", u" het is half 7 ", u" het is half 8 ",
    u" het is half 9 ", u" het is half 10 ", u" het is half 11 ", u" het is half 12 ",
}};

using ui::lines;
using ui::twoDigits;

// On this screen the hour hand runs from the centre out to its tip, unlike the minute hand.
void placeHourHand(ui::Line *hand, clockface::Point tip)
{
    // Shown on every placement, then both ends set, so neither the earlier visibility nor the
    // earlier position matters.
    hand->setVisible(true);
    hand->setPoints(clockface::centre.x, clockface::centre.y, tip.x, tip.y);
}

// Both mode buttons share top 1560 and size, yellow and hidden until Start asks for the kind.
ui::Button *makeModeButton(QWidget *screen, const QString &name, int left, const QString &caption)
{
    auto *button = new ui::Button(screen, name, left, 1560, 1575, 495);
    button->setCaption(caption);
    button->setBackColor(ui::rgb(255, 255, 0));
    button->setLayoutFont(QStringLiteral("MS Sans Serif"), 13.5, false);
    button->setVisible(false);
    return button;
}

// Both answer arrays go to left 9000 with index 1 at top 1560 and 12 at 6840, so they overlap;
// offerAnswers shows only one kind at a time.
void makeAnswerArray(QWidget *screen, ui::ControlArray<ui::Button, 1, 12> &answers, const QString &name,
                     const QString &captionPattern)
{
    for (int index = 1; index <= 12; ++index) {
        auto *button = new ui::Button(screen, name + u'_' + QString::number(index), 9000, 1560 + (index - 1) * 480,
                                      1575, 375);
        // The pattern's %1 takes the index: "%1 uur" gives "3 uur", "half %1" gives "half 3".
        button->setCaption(captionPattern.arg(index));
        button->setBackColor(ui::rgb(255, 128, 128));
        button->setLayoutFont(QStringLiteral("MS Sans Serif"), 12, true);
        button->setVisible(false);
        answers[index] = button;
    }
}

// Shared look of lblles and lblles2: Arial 11.25, centred, in the given colour, with the role as
// accessible description.
ui::Label *makeTextLabel(QWidget *screen, const QString &name, int left, int top, int width, int height,
                         const QColor &color, const QString &accessibleRole)
{
    auto *label = new ui::Label(screen, name, left, top, width, height);
    label->setForeColor(color);
    label->setFontName(QStringLiteral("Arial"));
    label->setFontSize(11.25);
    label->setAlignment(ui::Label::Align::Centre);
    label->setAccessibleDescription(accessibleRole);
    return label;
}

} // namespace

frmuurenhalf::frmuurenhalf(shell::Screens &screens)
    : ui::Form(QStringLiteral("frmuurenhalf"), QStringLiteral("uur en half uur"), 11880, 7935,
               ui::FrameStyle::Sizable)
    , m_screens(screens)
{
    // Build, connect, then the keyboard order: each step needs the controls the one before made.
    buildControls();
    connectHandlers();
    setKeyboardOrder();
}

void frmuurenhalf::buildControls()
{
    cmdkiesuur = makeModeButton(this, QStringLiteral("cmdkiesuur"), 7800, QStringLiteral("uur"));
    cmdkieshalf = makeModeButton(this, QStringLiteral("cmdkieshalf"), 10200, QStringLiteral("half uur"));
    makeAnswerArray(this, cmduur, QStringLiteral("cmduur"), QStringLiteral("%1 uur"));
    makeAnswerArray(this, cmdhalfuur, QStringLiteral("cmdhalfuur"), QStringLiteral("half %1"));

    cmdstart = new ui::Button(this, QStringLiteral("cmdstart"), 6240, 6960, 1335, 855);
    cmdstart->setBackColor(ui::rgb(192, 0, 192));
    cmdstart->setPicture(assets::Picture::Shuttle);
    cmdstart->setAccessibleName(QStringLiteral("Start"));

    cmdeinde = new ui::Button(this, QStringLiteral("cmdeinde"), 720, 6960, 1335, 855);
    cmdeinde->setBackColor(ui::rgb(128, 0, 0));
    cmdeinde->setPicture(assets::Picture::Stop);
    cmdeinde->setAccessibleName(QStringLiteral("Stop"));
    cmdeinde->setVisible(false);

    Image3 = shell::makeLogo(this, QStringLiteral("Image3"), 11280, 3840);
    Shape2 = clockface::makeHub(this);
    lijnminuut = clockface::makeMinuteHand(this, 3720, 120, 3720, 3720, true);
    lijnminuut->setAccessibleName(QStringLiteral("minuutwijzer"));
    lblles2 = makeTextLabel(this, QStringLiteral("lblles2"), 7800, 1080, 4215, 1215, ui::rgb(255, 0, 0),
                            QStringLiteral("minuutwijzer"));
    lblles2->setReading(ui::Label::Reading::Whole);
    lblles3 = clockface::makeDigitalLabel(this, 7920, 4560, 4095, 3255);
    lblles3->setReading(ui::Label::Reading::LastLine);  // the words under the time
    lblles3->setAccessibleDescription(QStringLiteral("digitale tijd"));
    Image2 = shell::makeLogo(this, QStringLiteral("Image2"), 120, 7440);
    // Four o'clock until the first question.
    lijnuur = clockface::makeHourHand(this, 3720, 3720, 6000, 4920);
    lijnuur->setAccessibleName(QStringLiteral("uurwijzer"));
    Image1 = clockface::makeDial(this);
    Shape1 = clockface::makeBackPanel(this, 7695, 7935);
    shapedigitaal = clockface::makeDigitalShape(this, 7680, 4320, 4335, 3615);
    lblles = makeTextLabel(this, QStringLiteral("lblles"), 7680, 0, 4335, 975, ui::rgb(0, 0, 255),
                           QStringLiteral("vraag en antwoord"));
    lblles->setReading(ui::Label::Reading::Whole);
    // Both questions have the same words: when the answer buttons come up once the kind is
    // chosen, it is read again.
    for (ui::Button *answer : {cmdkiesuur, cmdkieshalf})
        answer->setQuestion(lblles);
    for (auto *answer : cmduur)
        answer->setQuestion(lblles);
    for (auto *answer : cmdhalfuur)
        answer->setQuestion(lblles);

    // Front to back, with each answer array ranked as one entry.
    ui::ZOrder order;
    order << cmdkiesuur << cmdkieshalf << cmduur << cmdhalfuur << cmdstart << cmdeinde << Image3 << Shape2
          << lijnminuut << lblles2 << lblles3 << Image2 << lijnuur << Image1 << Shape1 << shapedigitaal << lblles;
    order.apply();
}

void frmuurenhalf::connectHandlers()
{
    connect(cmdstart, &ui::Button::clicked, this, [this] { cmdstart_Click(); });
    connect(cmdkiesuur, &ui::Button::clicked, this, [this] { cmdkiesuur_Click(); });
    connect(cmdkieshalf, &ui::Button::clicked, this, [this] { cmdkieshalf_Click(); });
    // Each array hands its clicked index, 1 to 12, to its own handler.
    cmduur.connectClicks(this, [this](int Index) { cmduur_Click(Index); });
    cmdhalfuur.connectClicks(this, [this](int Index) { cmdhalfuur_Click(Index); });
    connect(cmdeinde, &ui::Button::clicked, this, [this] { cmdeinde_Click(); });
}

void frmuurenhalf::setKeyboardOrder()
{
    // End, Start, the half answers 4, 5, 6, 1, 2, 3, 7 ... 12, the full answers 12 down to 7 then
    // 3, 2, 1, 6, 5, 4, then the two mode buttons: 28 widgets linked in 27 pairs.
    QList<QWidget *> chain{cmdeinde, cmdstart};
    for (int index : {4, 5, 6, 1, 2, 3, 7, 8, 9, 10, 11, 12})
        chain << cmdhalfuur[index];
    for (int index : {12, 11, 10, 9, 8, 7, 3, 2, 1, 6, 5, 4})
        chain << cmduur[index];
    chain << cmdkieshalf << cmdkiesuur;
    for (qsizetype i = 0; i + 1 < chain.size(); ++i)
        QWidget::setTabOrder(chain[i], chain[i + 1]);
    // End comes first in the order but is hidden at the start.
    cmdstart->setFocus();
}

// ---- Events

void frmuurenhalf::Form_Load() { centre(); }

void frmuurenhalf::frameClose()
{
    // isHidden is true only while End itself is hidden, which wisles does and offerNextQuestion
    // undoes.
    if (!cmdeinde->isHidden())
        cmdeinde_Click();
}

void frmuurenhalf::cmdstart_Click()
{
    cmdeinde->setVisible(false);
    // kiesvraag draws the kind and the hour and places both hands before wisles runs.
    kiesvraag();
    // The draw has just shown the minute hand; the pupil must judge by the hour hand alone.
    wisles();
    lblles->setCaption(lines({QString(), " de blauwe uurwijzer ", " wijst een ... aan. "}));
    lblles->setFontBold(true);
    lblles->setFontSize(14);
    lblles->setForeColor(ui::rgb(0, 0, 255));
    cmdkiesuur->setVisible(true);
    cmdkieshalf->setVisible(true);
    // Start stays hidden until the question ends, in a verdict or a wrong kind, where
    // offerNextQuestion shows it again.
    cmdstart->setVisible(false);
}

void frmuurenhalf::cmdkiesuur_Click()
{
    // soortvraag 1 is a full-hour question, so the full answers come up; otherwise the last line
    // says the hand shows a half hour and the question ends.
    if (soortvraag == 1)
        offerAnswers(cmduur);
    else
        showWrongKind(QStringLiteral("een half uur aan "));
    // Both mode buttons go either way, so the kind can be picked only once per question.
    cmdkiesuur->setVisible(false);
    cmdkieshalf->setVisible(false);
}

void frmuurenhalf::cmdkieshalf_Click()
{
    // The mirror of cmdkiesuur_Click, for soortvraag 2.
    if (soortvraag == 2)
        offerAnswers(cmdhalfuur);
    else
        showWrongKind(QStringLiteral("een  uur aan "));  // two blanks after "een"
    cmdkiesuur->setVisible(false);
    cmdkieshalf->setVisible(false);
}

void frmuurenhalf::cmduur_Click(int Index)
{
    lblles->setCaption(lines({QString(), " het is juist " + QString::number(Index) + " uur"}));
    // wijzeruur is current only on a full-hour question, the only kind whose answers are offered
    // here.
    if (Index == wijzeruur) {
        const int N = wijzeruur;
        minuutop12();
        namiddaguur = std::int16_t(N + 12);
        showRightVerdict(lines({" de rode minuutwijzer", " staat juist op 12 "}),
                         lines({twoDigits(N) + " : 00", QString::number(namiddaguur) + " : 00", QString(),
                                QString::number(N) + " uur"}));
    } else {
        // The verdict names the hand's hour, replacing the echoed answer.
        showWrongVerdict(lines({"fout uur", " het is " + QString::number(wijzeruur) + " uur"}));
    }
    for (auto *answer : cmduur)
        answer->setVisible(false);
    offerNextQuestion();
}

void frmuurenhalf::cmdhalfuur_Click(int Index)
{
    // Index 1..12 picks phrase Index - 1, so answer 1 echoes " het is half 1 ".
    lblles->setCaption(lines({QString(), halfPhrases[std::size_t(Index - 1)].toString()}));
    antwoordhalfuur = std::int16_t(Index);
    // Compared with wijzerhalfuur, set by kieshalfuur, not with wijzeruur, which may still hold an
    // earlier full hour.
    if (antwoordhalfuur == wijzerhalfuur) {
        const int N = wijzerhalfuur;
        minuutop6();
        // The afternoon line uses namiddaghalfuur - 1: half 4 gives 03 : 30 and 15 : 30, half 1
        // gives 00 : 30 and 12 : 30.
        namiddaghalfuur = std::int16_t(N + 12);
        // Half N is thirty minutes past N - 1.
        showRightVerdict(lines({" de rode minuutwijzer", " staat juist op 6 "}),
                         lines({twoDigits(N - 1) + " : 30", QString::number(namiddaghalfuur - 1) + " : 30",
                                QString(), " half " + QString::number(N)}));
    } else {
        // " het is " plus " half " leaves two blanks between is and half; the verdict names the
        // hand's half hour.
        showWrongVerdict(lines({"fout uur", QStringLiteral(" het is ") + " half " + QString::number(wijzerhalfuur)}));
    }
    for (auto *answer : cmdhalfuur)
        answer->setVisible(false);
    offerNextQuestion();
}

void frmuurenhalf::cmdeinde_Click()
{
    // Cleared before leaving so the screen reopens without the last verdict.
    wisles();
    m_screens.navigation().returnToMenu(*this);
}

// ---- Operations

int frmuurenhalf::draw(int count)
{
    // The shared generator is reseeded before every draw.
    ui::Random &random = m_screens.random();
    random.randomize();
    // Callers treat the result as 1..count: kiesvraag tests for 1, and the hour draws feed tables
    // of 12 and answers 1..12.
    return ui::drawWhole(random.rnd(), count);
}

void frmuurenhalf::kiesvraag()
{
    // 1 gives a full-hour question, any other draw a half-hour one.
    soortvraag = std::int16_t(draw(2));
    if (soortvraag == 1)
        kiesheeluur();
    else
        kieshalfuur();
}

void frmuurenhalf::kiesheeluur()
{
    // The minute hand is placed on 12 here, but Start's wisles hides it straight after.
    gekozenuur = std::int16_t(draw(12));
    zetuurwijzer(gekozenuur);
    minuutop12();
}

void frmuurenhalf::kieshalfuur()
{
    // Half N: hour hand from the half table, minute hand to 6, hidden again by Start's wisles.
    gekozenhalfuur = std::int16_t(draw(12));
    zetuurwijzerhalf(gekozenhalfuur);
    minuutop6();
}

void frmuurenhalf::zetuurwijzer(int N)
{
    placeHourHand(lijnuur, clockface::tipAt(clockface::fullHour_frmuurenhalf, N));
    // Kept for cmduur_Click's check.
    wijzeruur = std::int16_t(N);
}

void frmuurenhalf::zetuurwijzerhalf(int N)
{
    placeHourHand(lijnuur, clockface::tipAt(clockface::half_frmuurenhalf, N));
    // Kept apart from wijzeruur so each kind's check reads its own draw.
    wijzerhalfuur = std::int16_t(N);
}

void frmuurenhalf::minuutop12() { clockface::placeHand(lijnminuut, clockface::minuteAt12_frmuurenhalf); }

void frmuurenhalf::minuutop6() { clockface::placeHand(lijnminuut, clockface::minuteAt6_frmuurenhalf); }

void frmuurenhalf::wisles()
{
    // Bold is left as it was; the next text sets it again.
    lblles->setBackColor(ui::system::buttonFace);
    lblles->setCaption(QString());
    // White text on the button-face background until the next caption sets a colour.
    lblles->setForeColor(ui::rgb(255, 255, 255));
    lblles->setFontSize(12);
    lblles3->setCaption(QString());
    shapedigitaal->setVisible(false);
    lblles3->setVisible(false);
    lblles2->setCaption(QString());
    // The minute hand is hidden here; a right answer places it again.
    lijnminuut->setVisible(false);
    cmdeinde->setVisible(false);
}

// Shows all twelve buttons of one kind, repainted from their built pink to the offered colour.
void frmuurenhalf::offerAnswers(const ui::ControlArray<ui::Button, 1, 12> &answers)
{
    for (auto *answer : answers) {
        answer->setVisible(true);
        answer->setBackColor(ui::rgb(220, 237, 97));
    }
}

// Ends the question without answer buttons: red verdict, bold at 14, then Start and End come back.
void frmuurenhalf::showWrongKind(const QString &lastLine)
{
    lblles->setCaption(lines({"fout", "  uurwijzer wijst ", lastLine}));
    lblles->setFontBold(true);
    lblles->setFontSize(14);
    lblles->setForeColor(ui::rgb(255, 255, 255));
    lblles->setBackColor(ui::rgb(255, 0, 0));
    offerNextQuestion();
}

// lblles keeps the echoed answer and only turns green; lblles2 gets the minute-hand sentence, and
// the digital panel and its frame are shown with the given times.
void frmuurenhalf::showRightVerdict(const QString &minuteSentence, const QString &digital)
{
    lblles->setBackColor(ui::rgb(0, 255, 0));
    lblles->setForeColor(ui::rgb(89, 89, 172));
    lblles->setFontBold(true);
    lblles2->setCaption(minuteSentence);
    lblles2->setFontBold(true);
    lblles2->setFontSize(16);
    lblles3->setVisible(true);
    shapedigitaal->setVisible(true);
    lblles3->setCaption(digital);
}

// Replaces the echo with the verdict, white on red at 16.
void frmuurenhalf::showWrongVerdict(const QString &caption)
{
    lblles->setBackColor(ui::rgb(255, 0, 0));
    lblles->setCaption(caption);
    lblles->setForeColor(ui::rgb(255, 255, 255));
    lblles->setFontSize(16);
}

// Both buttons close every outcome; End's return lets frameClose leave again.
void frmuurenhalf::offerNextQuestion()
{
    cmdstart->setVisible(true);
    cmdeinde->setVisible(true);
}

} // namespace exercises
