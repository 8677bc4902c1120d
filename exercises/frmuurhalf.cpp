// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/frmuurhalf.h"

#include "clock/clockface.h"
#include "shell/logo.h"
#include "shell/navigation.h"
#include "shell/screens.h"
#include "ui/colors.h"

#include <array>
#include <iterator>
#include <string_view>

namespace exercises {

namespace {

// Built colour of the answers; Start repaints them with answerOffered.
const QColor answerPink = ui::rgb(255, 128, 128);
const QColor answerOffered = ui::rgb(220, 237, 97);
// Right-verdict colours for lblles, then the wrong background and the white used for the wrong
// verdict and cleared text.
const QColor rightBack = ui::rgb(0, 255, 0);
const QColor rightText = ui::rgb(89, 89, 172);
const QColor wrongBack = ui::rgb(255, 0, 0);
const QColor white = ui::rgb(255, 255, 255);

// What the pupil said, one fixed phrase per answer button; "half 2" alone has no trailing blank.
inline constexpr std::array<std::string_view, 12> answerPhrases{{
    " het is half 1 ", " het is half 2", " het is half 3 ", " het is half 4 ",
    " het is half 5 ", " het is half 6 ", " het is half 7 ", " het is half 8 ",
    " het is half 9 ", " het is half 10 ", " het is half 11 ", " het is half 12 ",
}};
// Twelve phrases for the twelve buttons, indexed by Index - 1.
static_assert(answerPhrases.size() == 12);

// Index must be 1..12: answer 1 reads entry 0, answer 12 entry 11.
QString answerPhrase(int Index)
{
    const std::string_view phrase = answerPhrases[std::size_t(Index - 1)];
    // A string_view carries no terminator, so its size is passed along; the phrases are plain
    // ASCII, read as Latin-1.
    return QString::fromLatin1(phrase.data(), qsizetype(phrase.size()));
}

} // namespace

frmuurhalf::frmuurhalf(shell::Screens &screens)
    : ui::Form(QStringLiteral("frmuurhalf"), QStringLiteral("half uur "), 11880, 7935, ui::FrameStyle::Sizable)
    , m_screens(screens)
{
    // Build, connect, then tab order, each needing the controls made before it.
    buildControls();
    connectHandlers();
    setTabOrder();
}

void frmuurhalf::buildControls()
{
    cmdeinde = new ui::Button(this, QStringLiteral("cmdeinde"), 720, 6960, 1335, 855);
    cmdeinde->setPicture(assets::Picture::Stop);
    cmdeinde->setBackColor(ui::rgb(128, 0, 0));
    cmdeinde->setAccessibleName(QStringLiteral("Stop"));
    // Hidden until an answer; frameClose and End both depend on it being shown.
    cmdeinde->setVisible(false);

    cmdstart = new ui::Button(this, QStringLiteral("cmdstart"), 6120, 6960, 1335, 855);
    cmdstart->setPicture(assets::Picture::Shuttle);
    cmdstart->setBackColor(ui::rgb(192, 0, 192));
    cmdstart->setAccessibleName(QStringLiteral("Start"));

    // Answer Index at left 9000, top 1200 + 480 * (Index - 1): half 1 at 1200, half 12 at 6480.
    for (int Index = cmduur.first; Index <= cmduur.last; ++Index) {
        auto *button = new ui::Button(this, QStringLiteral("cmduur_%1").arg(Index), 9000, 1200 + 480 * (Index - 1), 1575, 375);
        button->setCaption(QStringLiteral("half ") + QString::number(Index));
        button->setBackColor(answerPink);
        button->setLayoutFont(QStringLiteral("MS Sans Serif"), 12, true);
        button->setVisible(false);
        cmduur[Index] = button;
    }

    Image3 = shell::makeLogo(this, QStringLiteral("Image3"), 11280, 3960);

    Shape2 = clockface::makeHub(this);

    lijnminuut = clockface::makeMinuteHand(this, 3720, 7200, 3720, 3600, false);
    lijnminuut->setAccessibleName(QStringLiteral("rode minuutwijzer"));

    lblles2 = new ui::Label(this, QStringLiteral("lblles2"), 7680, 1200, 4215, 1215);
    lblles2->setForeColor(ui::rgb(255, 0, 0));
    lblles2->setFontName(QStringLiteral("Arial"));
    lblles2->setFontSize(11.25);
    lblles2->setAlignment(ui::Label::Align::Centre);
    lblles2->setReading(ui::Label::Reading::Whole);  // where the minute hand stands

    Image2 = shell::makeLogo(this, QStringLiteral("Image2"), 120, 7440);

    // As stored: centre first, tip at half 12. Every later placement puts the tip first.
    lijnuur = clockface::makeHourHand(this, 3720, 3720, 2880, 960);
    lijnuur->setAccessibleName(QStringLiteral("blauwe uurwijzer"));

    Image1 = clockface::makeDial(this);

    Shape1 = clockface::makeBackPanel(this, 7575, 7935);

    lblles3 = clockface::makeDigitalLabel(this, 7920, 4680, 4095, 3255);
    lblles3->setReading(ui::Label::Reading::LastLine);  // the words under the time

    shapedigitaal = clockface::makeDigitalShape(this, 7560, 4440, 4455, 3615);

    lblles = new ui::Label(this, QStringLiteral("lblles"), 7560, 0, 4335, 1215);
    lblles->setForeColor(ui::rgb(0, 0, 255));
    lblles->setFontName(QStringLiteral("Arial"));
    lblles->setFontSize(11.25);
    lblles->setAlignment(ui::Label::Align::Centre);
    lblles->setReading(ui::Label::Reading::Whole);  // the question and the verdict
    for (auto *answer : cmduur)
        answer->setQuestion(lblles);

    // Front to back with the answers as one entry; applied once all controls exist.
    ui::ZOrder order;
    order << cmdeinde << cmdstart << cmduur << Image3 << Shape2 << lijnminuut << lblles2 << Image2 << lijnuur
          << Image1 << Shape1 << lblles3 << shapedigitaal << lblles;
    order.apply();
}

void frmuurhalf::connectHandlers()
{
    connect(cmdstart, &ui::Button::clicked, this, &frmuurhalf::cmdstart_Click);
    // Each answer reports its index, which is the N of its half N.
    cmduur.connectClicks(this, [this](int Index) { cmduur_Click(Index); });
    connect(cmdeinde, &ui::Button::clicked, this, &frmuurhalf::cmdeinde_Click);
}

void frmuurhalf::setTabOrder()
{
    // Deliberately bottom-up, with 3, 2, 1 before 6, 5, 4; Start and End come last.
    QWidget *chain[] = {cmduur[12], cmduur[11], cmduur[10], cmduur[9], cmduur[8], cmduur[7], cmduur[3],
                        cmduur[2], cmduur[1], cmduur[6], cmduur[5], cmduur[4], cmdstart, cmdeinde};
    for (std::size_t i = 1; i < std::size(chain); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
    // The answers are hidden at first, so Start is the first control that can hold the focus.
    cmdstart->setFocus();
}

void frmuurhalf::Form_Load() { centre(); }

// Centred again on each activation as well as on load.
void frmuurhalf::Form_Activate() { centre(); }

void frmuurhalf::cmdstart_Click()
{
    cmdeinde->setVisible(false);
    // wisles hides the minute hand and the last verdict, leaving only the hour hand to judge.
    wisles();
    m_screens.random().randomize();
    // The draw must lie in 1..12 to match an answer index; N is the hour named in half N.
    gekozenuur = static_cast<std::int16_t>(ui::drawWhole(m_screens.random().rnd(), 12));
    const int N = gekozenuur;
    // zetuurwijzerhalf stores N in wijzeruur, the value the answer check reads.
    zetuurwijzerhalf(N);
    const int P = N == 1 ? 12 : N - 1;  // half 1 lies between 12 and 1
    lblles->setFontBold(true);
    lblles->setFontSize(14);
    lblles->setForeColor(ui::rgb(0, 0, 255));
    // For N 5 this reads: wijst tussen 4 en 5, het is ... .
    lblles->setCaption(QStringLiteral(" de blauwe uurwijzer \r\n wijst tussen ") + QString::number(P)
                       + QStringLiteral(" en ") + QString::number(N) + QStringLiteral("\r\n het is ... "));
    // All twelve answers come back, in the offered colour.
    for (int i = cmduur.first; i <= cmduur.last; ++i) {
        cmduur[i]->setVisible(true);
        cmduur[i]->setBackColor(answerOffered);
    }
}

void frmuurhalf::cmduur_Click(int Index)
{
    // Echo the pupil's half N first; a wrong answer overwrites it.
    lblles->setCaption(QStringLiteral("\r\n") + answerPhrase(Index));
    antwoorduur = static_cast<std::int16_t>(Index);
    if (antwoorduur == wijzeruur) {
        minuutop6();
        lblles->setBackColor(rightBack);
        lblles->setForeColor(rightText);
        lblles->setFontBold(true);
        lblles2->setCaption(QStringLiteral(" de rode minuutwijzer\r\n staat juist op 6 "));
        lblles2->setFontBold(true);
        lblles2->setFontSize(16);
        lblles3->setVisible(true);
        shapedigitaal->setVisible(true);
        // namiddaguur is N + 12; the afternoon line shows it less one.
        namiddaguur = static_cast<std::int16_t>(wijzeruur + 12);
        // Half N is (N - 1):30 in the morning and (N + 11):30 in the afternoon.
        const int morning = wijzeruur - 1;
        // Zero-padded below 10: half 1 gives 00 : 30 and 12 : 30, half 4 gives 03 : 30 and 15 :
        // 30, then a blank line and half N.
        const QString M = (morning < 10 ? QStringLiteral("0") : QString()) + QString::number(morning);
        const QString A = QString::number(namiddaguur - 1);
        lblles3->setCaption(M + QStringLiteral(" : 30\r\n") + A + QStringLiteral(" : 30\r\n\r\n half ")
                            + QString::number(wijzeruur));
    } else {
        lblles->setBackColor(wrongBack);
        // Two blanks between "is" and "half"; the verdict names the time the hand shows.
        lblles->setCaption(QStringLiteral("fout uur\r\n het is  half ") + QString::number(wijzeruur));
        lblles->setForeColor(white);
        lblles->setFontSize(16);
    }
    // One answer per question: all answers hide, Start and End reappear.
    for (int i = cmduur.first; i <= cmduur.last; ++i)
        cmduur[i]->setVisible(false);
    cmdstart->setVisible(true);
    cmdeinde->setVisible(true);
}

void frmuurhalf::cmdeinde_Click()
{
    // Cleared first so the next visit starts without the verdict.
    wisles();
    m_screens.navigation().returnToMenu(*this);
}

void frmuurhalf::frameClose()
{
    // Only a pupil who has answered may leave, exactly as through the end button.
    if (cmdeinde->isVisibleTo(this))
        cmdeinde_Click();
}

void frmuurhalf::zetuurwijzerhalf(int N)
{
    // Tip from this screen's half table, inner end at the centre; wijzeruur here holds the N of
    // half N.
    clockface::placeHand(lijnuur, {clockface::tipAt(clockface::half_frmuurhalf, N), clockface::centre});
    wijzeruur = static_cast<std::int16_t>(N);
}

// Its inner end stops 120 twips above the centre, still under the hub.
void frmuurhalf::minuutop6() { clockface::placeHand(lijnminuut, clockface::minuteAt6_frmuurhalf); }

void frmuurhalf::wisles()
{
    // Resets lblles to button face, clears lblles2 and lblles3, and hides the digital frame, the
    // minute hand and End.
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
