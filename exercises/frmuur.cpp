// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/frmuur.h"

#include "clock/clockface.h"
#include "shell/logo.h"
#include "shell/navigation.h"
#include "shell/screens.h"
#include "ui/colors.h"

#include <iterator>

namespace exercises {

namespace {

// Colour the answer buttons are built with; Start repaints them with answerOffered each time it
// shows them.
const QColor answerPink = ui::rgb(255, 128, 128);
const QColor answerOffered = ui::rgb(220, 237, 97);
// rightBack and rightText colour lblles on a right answer, wrongBack on a wrong one; white is the
// text colour of the wrong verdict and after wisles.
const QColor rightBack = ui::rgb(0, 255, 0);
const QColor rightText = ui::rgb(89, 89, 172);
const QColor wrongBack = ui::rgb(255, 0, 0);
const QColor white = ui::rgb(255, 255, 255);

} // namespace

// Controls must exist before handlers are connected and before the tab chain links them, hence
// build, connect, then tab order.
frmuur::frmuur(shell::Screens &screens)
    : ui::Form(QStringLiteral("frmuur"), QStringLiteral("juist uur"), 11880, 7935, ui::FrameStyle::Sizable)
    , m_screens(screens)
{
    buildControls();
    connectHandlers();
    setTabOrder();
}

void frmuur::buildControls()
{
    // End starts hidden and reappears only after an answer; frameClose relies on that visibility.
    cmdeinde = new ui::Button(this, QStringLiteral("cmdeinde"), 720, 6960, 1335, 855);
    cmdeinde->setPicture(assets::Picture::Stop);
    cmdeinde->setBackColor(ui::rgb(128, 0, 0));
    cmdeinde->setAccessibleName(QStringLiteral("Stop"));
    cmdeinde->setVisible(false);

    // Answer Index sits at left 8880, top 1320 + 480 * (Index - 1): answer 1 at 1320, answer 12 at
    // 6600.
    for (int Index = cmduur.first; Index <= cmduur.last; ++Index) {
        auto *button = new ui::Button(this, QStringLiteral("cmduur_%1").arg(Index), 8880, 1320 + 480 * (Index - 1), 1575, 375);
        button->setCaption(QString::number(Index) + QStringLiteral(" uur"));
        button->setBackColor(answerPink);
        button->setLayoutFont(QStringLiteral("MS Sans Serif"), 12, true);
        // Hidden until Start draws an hour.
        button->setVisible(false);
        cmduur[Index] = button;
    }

    cmdstart = new ui::Button(this, QStringLiteral("cmdstart"), 6120, 6960, 1335, 855);
    cmdstart->setPicture(assets::Picture::Shuttle);
    cmdstart->setBackColor(ui::rgb(192, 0, 192));
    cmdstart->setAccessibleName(QStringLiteral("Start"));

    Image3 = shell::makeLogo(this, QStringLiteral("Image3"), 11280, 3960);

    lblles3 = clockface::makeDigitalLabel(this, 7800, 4680, 4095, 3255);
    lblles3->setReading(ui::Label::Reading::LastLine);  // the words under the time

    lblles2 = new ui::Label(this, QStringLiteral("lblles2"), 7680, 1080, 4215, 1215);
    lblles2->setForeColor(ui::rgb(255, 0, 0));
    lblles2->setFontName(QStringLiteral("Arial"));
    lblles2->setFontSize(11.25);
    lblles2->setAlignment(ui::Label::Align::Centre);
    lblles2->setReading(ui::Label::Reading::Whole);  // where the minute hand stands

    Shape2 = clockface::makeHub(this);

    lijnminuut = clockface::makeMinuteHand(this, 3720, 3720, 3720, 120, false);
    lijnminuut->setAccessibleName(QStringLiteral("rode minuutwijzer"));

    Image2 = shell::makeLogo(this, QStringLiteral("Image2"), 120, 7440);

    // Before the first question the hour hand lies on the vertical through x 3720.
    lijnuur = clockface::makeHourHand(this, 3720, 1080, 3720, 3720);
    lijnuur->setAccessibleName(QStringLiteral("blauwe uurwijzer"));

    Image1 = clockface::makeDial(this);

    Shape1 = clockface::makeBackPanel(this, 7575, 7935);

    lblles = new ui::Label(this, QStringLiteral("lblles"), 7560, 0, 4335, 975);
    lblles->setForeColor(ui::rgb(0, 0, 255));
    lblles->setFontName(QStringLiteral("Arial"));
    lblles->setFontSize(11.25);
    lblles->setAlignment(ui::Label::Align::Centre);
    lblles->setReading(ui::Label::Reading::Whole);  // the question and the verdict
    for (auto *answer : cmduur)
        answer->setQuestion(lblles);

    shapedigitaal = clockface::makeDigitalShape(this, 7440, 4440, 4455, 3615);

    // Applied once, after every control exists; the answer array goes in as one entry, keeping all
    // twelve together.
    ui::ZOrder order;
    order << cmdeinde << cmduur << cmdstart << Image3 << lblles3 << lblles2 << Shape2 << lijnminuut << Image2
          << lijnuur << Image1 << Shape1 << lblles << shapedigitaal;
    order.apply();
}

void frmuur::connectHandlers()
{
    connect(cmdstart, &ui::Button::clicked, this, &frmuur::cmdstart_Click);
    // The handler receives the clicked button's index, 1 to 12, which is also the hour that button
    // names.
    cmduur.connectClicks(this, [this](int Index) { cmduur_Click(Index); });
    connect(cmdeinde, &ui::Button::clicked, this, &frmuur::cmdeinde_Click);
}

void frmuur::setTabOrder()
{
    // Deliberately not top to bottom: the answers take the focus as 4, 5, 6, 1, 2, 3, 7 ... 12.
    QWidget *chain[] = {cmdstart, cmduur[4], cmduur[5], cmduur[6], cmduur[1], cmduur[2], cmduur[3], cmduur[7],
                        cmduur[8], cmduur[9], cmduur[10], cmduur[11], cmduur[12], cmdeinde};
    // Links each widget to the one before it, so the 14 widgets give 13 links; starting at 1 keeps
    // i - 1 in range.
    for (std::size_t i = 1; i < std::size(chain); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
    // Tab index 0: the first thing Enter or Space presses when the screen opens.
    cmdstart->setFocus();
}

void frmuur::Form_Load() { centre(); }

// Centred again on every activation, not only on the first load.
void frmuur::Form_Activate() { centre(); }

void frmuur::cmdstart_Click()
{
    cmdeinde->setVisible(false);
    // wisles hides the minute hand and clears the last verdict, so the question shows the hour
    // hand alone.
    wisles();
    m_screens.random().randomize();
    // The draw is compared with answer indexes 1..12, so drawWhole must give a whole number in
    // that range; the generator is reseeded just before.
    gekozenuur = static_cast<std::int16_t>(ui::drawWhole(m_screens.random().rnd(), 12));
    // zetuurwijzer records the hour in wijzeruur, which the answer check reads; gekozenuur only
    // keeps the draw.
    zetuurwijzer(gekozenuur);
    lblles->setFontBold(true);
    lblles->setFontSize(14);
    lblles->setForeColor(ui::rgb(0, 0, 255));
    lblles->setCaption(QStringLiteral("\r\n de blauwe uurwijzer \r\n staat JUIST op ..."));
    // The previous answer hid all twelve; each is shown again in the offered colour.
    for (int Index = cmduur.first; Index <= cmduur.last; ++Index) {
        cmduur[Index]->setVisible(true);
        cmduur[Index]->setBackColor(answerOffered);
    }
}

void frmuur::cmduur_Click(int Index)
{
    // The caption first echoes the pupil's choice; a wrong answer replaces it below.
    lblles->setCaption(QStringLiteral("\r\n het is juist %1 uur").arg(Index));
    const QString h = QString::number(wijzeruur);
    if (Index == wijzeruur) {
        minuutop12();
        lblles->setBackColor(rightBack);
        lblles->setForeColor(rightText);
        lblles->setFontBold(true);
        lblles2->setCaption(QStringLiteral(" de rode minuutwijzer\r\n staat juist op 12 "));
        lblles2->setFontBold(true);
        lblles2->setFontSize(16);
        lblles3->setVisible(true);
        shapedigitaal->setVisible(true);
        namiddaguur = static_cast<std::int16_t>(wijzeruur + 12);
        // Hours up to 9 get a leading zero: hour 3 gives 03 : 00, then 15 : 00 and, after a blank
        // line, 3 uur.
        const QString morning = wijzeruur <= 9 ? QStringLiteral("0") + h : h;
        lblles3->setCaption(morning + QStringLiteral(" : 00\r\n") + QString::number(namiddaguur)
                            + QStringLiteral(" : 00\r\n\r\n") + h + QStringLiteral(" uur"));
    } else {
        lblles->setBackColor(wrongBack);
        // The verdict names the hour the hand shows, not the pupil's answer.
        lblles->setCaption(QStringLiteral("fout uur\r\n het is ") + h + QStringLiteral(" uur"));
        lblles->setForeColor(white);
        lblles->setFontSize(16);
    }
    // Every answer disappears after one click, so each question takes one answer; Start and End
    // come back for the next.
    for (int i = cmduur.first; i <= cmduur.last; ++i)
        cmduur[i]->setVisible(false);
    cmdstart->setVisible(true);
    cmdeinde->setVisible(true);
}

void frmuur::cmdeinde_Click()
{
    wisles();
    // wisles runs first, so the screen comes back with its texts cleared.
    m_screens.navigation().returnToMenu(*this);
}

void frmuur::frameClose()
{
    // Only a pupil who has answered may leave, exactly as through the end button.
    if (cmdeinde->isVisibleTo(this))
        cmdeinde_Click();
}

// Tip from this screen's full-hour table for N, inner end at the centre; N is kept in wijzeruur
// for the answer check.
void frmuur::zetuurwijzer(int N)
{
    clockface::placeHand(lijnuur, {clockface::tipAt(clockface::fullHour_frmuur, N), clockface::centre});
    wijzeruur = static_cast<std::int16_t>(N);
}

void frmuur::minuutop12() { clockface::placeHand(lijnminuut, clockface::minuteAt12_frmuur); }

// Clears every trace of a verdict: lblles back to button face, the digital time and its frame
// hidden, the minute hand and End hidden.
void frmuur::wisles()
{
    lblles->setBackColor(ui::system::buttonFace);
    lblles->setCaption(QString());
    // Bold is left as Start set it, so it survives to the next visit.
    lblles->setForeColor(white);
    lblles->setFontSize(12);
    lblles3->setCaption(QString());
    shapedigitaal->setVisible(false);
    lblles3->setVisible(false);
    lblles2->setCaption(QString());
    lijnminuut->setVisible(false);
    cmdeinde->setVisible(false);
}

} // namespace exercises
