// SPDX-License-Identifier: GPL-3.0-or-later
#include "verder/frmverder.h"

#include "shell/kinderen.h"
#include "shell/navigation.h"
#include "ui/colors.h"

namespace verder {

using shell::ScreenId;

frmverder::frmverder(shell::Screens &screens)
    : ui::Form(QStringLiteral("frmverder"), QStringLiteral("T A K T I K K E N  tweede leerjaar"), 10260, 7260,
               ui::FrameStyle::Sizable)
    , m_screens(screens)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, ui::rgb(255, 255, 255));
    setPalette(p);
    buildControls();
    connectHandlers();
}

void frmverder::buildControls()
{
    auto activityButton = [this](const QString &name, int top, const QString &caption, ui::Button::Kind kind) {
        auto *button = new ui::Button(this, name, 4440, top, 5295, 495, kind);
        button->setCaption(caption);
        button->setLayoutFont(QStringLiteral("MS Sans Serif"), 12, true);
        return button;
    };
    // Set apart at the bottom in yellow, as the hour lesson is on the exercise menu.
    cmdminutenles = activityButton(QStringLiteral("cmdminutenles"), 4800, QStringLiteral("de minutenles"),
                                   ui::Button::Kind::Graphical);
    cmdminutenles->setBackColor(ui::rgb(255, 255, 128));
    cmdkwartier = activityButton(QStringLiteral("cmdkwartier"), 840, QStringLiteral("kwartier"), ui::Button::Kind::Standard);
    cmdvijfminuten = activityButton(QStringLiteral("cmdvijfminuten"), 1560, QStringLiteral("vijf minuten"),
                                    ui::Button::Kind::Standard);
    cmdzetklok = activityButton(QStringLiteral("cmdzetklok"), 2280, QStringLiteral("zet de klok"),
                                ui::Button::Kind::Standard);

    cmdeinde = new ui::Button(this, QStringLiteral("cmdeinde"), 120, 6480, 1815, 735);
    cmdeinde->setBackColor(ui::rgb(128, 0, 0));
    cmdeinde->setPicture(assets::Picture::Stop);

    const shell::Kinderen kinderen = shell::makeKinderen(this);
    imgmeisje = kinderen.imgmeisje;
    imgkleur = kinderen.imgkleur;
    imgkleur2 = kinderen.imgkleur2;
    imgkleur3 = kinderen.imgkleur3;
    imgchinees = kinderen.imgchinees;
    imgwit = kinderen.imgwit;

    Image2 = new ui::Image(this, QStringLiteral("Image2"), 3000, 6600, 480, 420, assets::Picture::Dog);
    Image2->setToolTipText(QStringLiteral("https://brimvola.example.org"));

    Shape1 = new ui::Shape(this, QStringLiteral("Shape1"), 3960, 360, 6255, 5535);
    Shape1->setFill(ui::rgb(192, 0, 0));

    ui::ZOrder order;
    order << cmdminutenles << cmdkwartier << cmdvijfminuten << cmdzetklok << cmdeinde << imgmeisje << imgkleur << imgkleur2
          << imgkleur3 << imgchinees << imgwit << Image2 << Shape1;
    order.apply();

    // Top to bottom, then STOP; the first activity holds the focus, so Enter never ends the
    // program by mistake.
    setTabOrder(cmdkwartier, cmdvijfminuten);
    setTabOrder(cmdvijfminuten, cmdzetklok);
    setTabOrder(cmdzetklok, cmdminutenles);
    setTabOrder(cmdminutenles, cmdeinde);
    cmdkwartier->setFocus();
}

void frmverder::connectHandlers()
{
    connect(cmdkwartier, &ui::Button::clicked, this, &frmverder::cmdkwartier_Click);
    connect(cmdvijfminuten, &ui::Button::clicked, this, &frmverder::cmdvijfminuten_Click);
    connect(cmdzetklok, &ui::Button::clicked, this, &frmverder::cmdzetklok_Click);
    connect(cmdminutenles, &ui::Button::clicked, this, &frmverder::cmdminutenles_Click);
    connect(cmdeinde, &ui::Button::clicked, this, &frmverder::cmdeinde_Click);
    connect(imgmeisje, &ui::Image::clicked, this, &frmverder::imgmeisje_Click);
    connect(imgwit, &ui::Image::clicked, this, &frmverder::imgwit_Click);
    connect(imgchinees, &ui::Image::clicked, this, &frmverder::imgchinees_Click);
    connect(imgkleur, &ui::Image::clicked, this, &frmverder::imgkleur_Click);
    connect(imgkleur2, &ui::Image::clicked, this, &frmverder::imgkleur2_Click);
    connect(imgkleur3, &ui::Image::clicked, this, &frmverder::imgkleur3_Click);
}

void frmverder::setVisible(bool visible)
{
    const bool first = visible && !m_placed;
    if (first) {
        m_placed = true;
        centre();  // before the window exists, so the window manager puts the frame at that spot
    }
    ui::Form::setVisible(visible);
    if (first)
        centre();  // at once where the frame is known as soon as the window exists
}

void frmverder::cmdkwartier_Click() { m_screens.navigation().openActivity(ScreenId::frmkwartier); }
void frmverder::cmdvijfminuten_Click() { m_screens.navigation().openActivity(ScreenId::frmvijfminuten); }
void frmverder::cmdzetklok_Click() { m_screens.navigation().openActivity(ScreenId::frmzetklok); }
void frmverder::cmdminutenles_Click() { m_screens.navigation().openActivity(ScreenId::frmminutenles); }
void frmverder::cmdeinde_Click() { m_screens.navigation().openAbout(); }

void frmverder::imgmeisje_Click() { shell::carouselStep(imgmeisje, imgwit); }
void frmverder::imgwit_Click() { shell::carouselStep(imgwit, imgchinees); }
void frmverder::imgchinees_Click() { shell::carouselStep(imgchinees, imgkleur); }
void frmverder::imgkleur_Click() { shell::carouselStep(imgkleur, imgkleur2); }
void frmverder::imgkleur2_Click() { shell::carouselStep(imgkleur2, imgkleur3); }
void frmverder::imgkleur3_Click() { shell::carouselStep(imgkleur3, imgmeisje); }

} // namespace verder
