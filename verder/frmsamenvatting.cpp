// SPDX-License-Identifier: GPL-3.0-or-later
#include "verder/frmsamenvatting.h"

#include "shell/logo.h"
#include "shell/navigation.h"
#include "ui/colors.h"
#include "verder/colours.h"

#include <QMouseEvent>

namespace verder {

frmsamenvatting::frmsamenvatting(shell::Screens &screens)
    : ui::Form(QStringLiteral("frmsamenvatting"), QStringLiteral("zo ging het"), 8400, 4200, ui::FrameStyle::Sizable)
    , m_screens(screens)
{
    // The controls must exist before the connect and setFocus below use cmdeinde.
    buildControls();
    QObject::connect(cmdeinde, &ui::Button::clicked, this, [this] { cmdeinde_Click(); });
    // Focus starts on the stop button, so a key press reaches it at once.
    cmdeinde->setFocus();
}

void frmsamenvatting::buildControls()
{
    cmdeinde = new ui::Button(this, QStringLiteral("cmdeinde"), 4860, 3120, 1335, 855);
    cmdeinde->setBackColor(ui::rgb(128, 0, 0));
    cmdeinde->setPicture(assets::Picture::Stop);
    cmdeinde->setAccessibleName(QStringLiteral("Stop"));

    Image2 = shell::makeLogo(this, QStringLiteral("Image2"), 120, 3720);
    // The sun of the farewell, the day's work done.
    Imgzon = new ui::Image(this, QStringLiteral("Imgzon"), 240, 360, 2520, 2610, assets::Picture::Sun);

    lblles = new ui::Label(this, QStringLiteral("lblles"), 2880, 360, 5280, 2610);
    lblles->setForeColor(questionBlue);
    lblles->setFontName(QStringLiteral("Arial"));
    lblles->setFontSize(14);
    lblles->setFontBold(true);
    lblles->setAlignment(ui::Label::Align::Centre);
    lblles->setAccessibleDescription(QStringLiteral("samenvatting"));
    lblles->setReading(ui::Label::Reading::Whole);

    ui::ZOrder order;
    order << cmdeinde << Image2 << Imgzon << lblles;
    order.apply();
}

void frmsamenvatting::verlaat(shell::Screens &screens, ui::Form &activity, Telling &telling)
{
    // With no answered round there is nothing to sum up, so the activity goes straight back to the
    // menu and the tally is not touched.
    if (telling.rondes() == 0) {
        screens.navigation().returnToMenu(activity);
        return;
    }
    // The summary screen is looked up by its id; the static_cast relies on screens having built it
    // as a frmsamenvatting.
    auto &self = static_cast<frmsamenvatting &>(screens.screen(shell::ScreenId::frmsamenvatting));
    // The caption is made before wis runs, because wis empties the counts the summary is built
    // from.
    self.lblles->setCaption(telling.samenvatting());
    telling.wis();
    screens.navigation().openSummary(activity);
}

void frmsamenvatting::Form_Load() { centre(); }

void frmsamenvatting::frameClose() { cmdeinde_Click(); }

void frmsamenvatting::cmdeinde_Click() { m_screens.navigation().returnToMenu(*this); }

// The labels and the sun let the pointer through: a click or a tap anywhere counts.
void frmsamenvatting::mousePressEvent(QMouseEvent *event)
{
    // Only a left press arms the click; a press with any other button disarms it.
    m_pressed = event->button() == Qt::LeftButton;
    ui::Form::mousePressEvent(event);
}

void frmsamenvatting::mouseReleaseEvent(QMouseEvent *event)
{
    // A click needs a left press and a left release on this screen, with the release inside its
    // rect. A drag that ends outside the screen does nothing.
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    ui::Form::mouseReleaseEvent(event);
    // The base handler runs first, and only then does the screen leave.
    if (click)
        cmdeinde_Click();
}

} // namespace verder
