// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/lesson.h"

#include "shell/logo.h"
#include "shell/navigation.h"
#include "ui/colors.h"

namespace exercises {

// Sizes are in twips like every placement here; the form is built, Start and End are wired to
// their handlers, and Start takes the focus so the first key press acts on it.
Lesson::Lesson(shell::Screens &screens, const QString &name, const QString &caption, int steps)
    : ui::Form(name, caption, 11880, 7935, ui::FrameStyle::Sizable)
    , m_screens(screens)
    , m_steps(steps)
{
    buildControls();
    connect(cmdstart, &ui::Button::clicked, this, [this] { cmdstart_Click(); });
    connect(cmdeinde, &ui::Button::clicked, this, [this] { cmdeinde_Click(); });
    QWidget::setTabOrder(cmdstart, cmdeinde);
    cmdstart->setFocus();
}

void Lesson::buildControls()
{
    cmdeinde = new ui::Button(this, QStringLiteral("cmdeinde"), 720, 6960, 1335, 855);
    cmdeinde->setBackColor(ui::rgb(128, 0, 0));
    cmdeinde->setPicture(assets::Picture::Stop);
    cmdeinde->setAccessibleName(QStringLiteral("Stop"));

    cmdstart = new ui::Button(this, QStringLiteral("cmdstart"), 6120, 6960, 1335, 855);
    cmdstart->setBackColor(ui::rgb(192, 0, 192));
    cmdstart->setPicture(assets::Picture::ShuttleFront);
    cmdstart->setAccessibleName(QStringLiteral("Volgende stap"));

    Shape3 = new ui::Shape(this, QStringLiteral("Shape3"), 7680, 120, 4095, 1215);  // outline only
    Image3 = shell::makeLogo(this, QStringLiteral("Image3"), 11280, 7440);
    Image2 = shell::makeLogo(this, QStringLiteral("Image2"), 120, 7440);

    lblles2 = new ui::Label(this, QStringLiteral("lblles2"), 7560, 4560, 4215, 2295);
    lblles2->setForeColor(ui::rgb(255, 0, 0));
    lblles2->setFontName(QStringLiteral("Arial"));
    lblles2->setFontSize(26.25);
    lblles2->setFontBold(true);
    lblles2->setAlignment(ui::Label::Align::Centre);
    lblles2->setAccessibleDescription(QStringLiteral("digitale tijd"));

    lblles = new ui::Label(this, QStringLiteral("lblles"), 7560, 0, 4215, 4575);
    lblles->setForeColor(ui::rgb(0, 0, 255));
    lblles->setFontName(QStringLiteral("Arial"));
    lblles->setFontSize(18);
    lblles->setAlignment(ui::Label::Align::Centre);
    lblles->setAccessibleDescription(QStringLiteral("uitleg"));
    // Each step's sentences are read aloud.
    lblles->setReading(ui::Label::Reading::Whole);
}

// ---- Events

void Lesson::Form_Load()
{
    // Zero means no step is shown yet, so the next Start shows step 1; the texts and the clock
    // keep whatever they showed until then.
    teller = 0;
    centre();
}

void Lesson::Form_Activate()
{
    teller = 0;
    centre();
}

void Lesson::frameClose() { cmdeinde_Click(); }

void Lesson::cmdstart_Click()
{
    // The sum is an int and is cast back to the 16-bit counter; with 4 steps teller runs 1, 2, 3,
    // 4 and the fifth Start wraps it to 1.
    teller = std::int16_t(teller + 1);
    if (teller > m_steps)
        teller = 1;
    // The screen's own toonstap reads teller to choose what to show.
    toonstap();
}

void Lesson::cmdeinde_Click()
{
    // The menu is up before the screen is tidied.
    m_screens.navigation().returnToMenu(*this);
    // Clearing the texts and resetting the clock leave the screen as its next visit expects; that
    // visit's activation sets teller back to 0.
    wisles();
    resetClock();
}

// ---- Operations

void Lesson::wisles()
{
    lblles->setCaption(QString());
    lblles2->setCaption(QString());
}

} // namespace exercises
