// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/frmbasis.h"

#include "shell/kinderen.h"
#include "shell/navigation.h"
#include "ui/colors.h"

namespace shell {

namespace {

const QString makersAddress = QStringLiteral("https://brimvola.example.org");

QString describe(assets::Picture picture)
{
    const std::string_view what = assets::entry(picture).what;
    return QString::fromLatin1(what.data(), qsizetype(what.size()));
}

} // namespace

frmbasis::frmbasis(Screens &screens)
    : ui::Form(QStringLiteral("frmbasis"), QStringLiteral("T A K T I K K E N  eerste leerjaar"), 10260, 7260,
               ui::FrameStyle::Sizable)
    , m_screens(screens)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, ui::rgb(255, 255, 255));
    setPalette(p);
    buildControls();
    connectHandlers();
}

void frmbasis::buildControls()
{
    auto activityButton = [this](const QString &name, int top, const QString &caption, ui::Button::Kind kind) {
        auto *button = new ui::Button(this, name, 4440, top, 5295, 495, kind);
        button->setCaption(caption);
        button->setLayoutFont(QStringLiteral("MS Sans Serif"), 12, true);
        return button;
    };
    Command1 = activityButton(QStringLiteral("Command1"), 4800, QStringLiteral("alle uren en halve uren"),
                              ui::Button::Kind::Graphical);
    Command1->setBackColor(ui::rgb(255, 255, 128));
    Command2 = activityButton(QStringLiteral("Command2"), 840, QStringLiteral("uur"), ui::Button::Kind::Standard);
    Command3 = activityButton(QStringLiteral("Command3"), 1560, QStringLiteral("half uur"), ui::Button::Kind::Standard);
    Command4 = activityButton(QStringLiteral("Command4"), 2280, QStringLiteral("uur en half uur"),
                              ui::Button::Kind::Standard);

    cmdeinde = new ui::Button(this, QStringLiteral("cmdeinde"), 120, 6480, 1815, 735);
    cmdeinde->setBackColor(ui::rgb(128, 0, 0));
    cmdeinde->setPicture(assets::Picture::Stop);
    cmdeinde->setAccessibleName(QStringLiteral("STOP"));

    const Kinderen kinderen = makeKinderen(this);
    imgmeisje = kinderen.imgmeisje;
    imgkleur = kinderen.imgkleur;
    imgkleur2 = kinderen.imgkleur2;
    imgkleur3 = kinderen.imgkleur3;
    imgchinees = kinderen.imgchinees;
    imgwit = kinderen.imgwit;

    Image2 = new ui::Image(this, QStringLiteral("Image2"), 3000, 6600, 480, 420, assets::Picture::Dog);
    Image2->setToolTipText(makersAddress);
    Image2->setAccessibleName(describe(assets::Picture::Dog));

    Shape1 = new ui::Shape(this, QStringLiteral("Shape1"), 3960, 360, 6255, 5535);
    Shape1->setFill(ui::rgb(192, 0, 0));
    Shape1->setAccessibleName(QStringLiteral("panel"));

    ui::ZOrder order;
    order << Command1 << Command2 << Command3 << Command4 << cmdeinde << imgmeisje << imgkleur << imgkleur2
          << imgkleur3 << imgchinees << imgwit << Image2 << Shape1;
    order.apply();

    setTabOrder(cmdeinde, Command4);
    setTabOrder(Command4, Command3);
    setTabOrder(Command3, Command2);
    setTabOrder(Command2, Command1);
    // STOP holds the focus when the menu first opens, so Enter or Space leaves the program.
    cmdeinde->setFocus();
}

void frmbasis::connectHandlers()
{
    connect(Command1, &ui::Button::clicked, this, &frmbasis::Command1_Click);
    connect(Command2, &ui::Button::clicked, this, &frmbasis::Command2_Click);
    connect(Command3, &ui::Button::clicked, this, &frmbasis::Command3_Click);
    connect(Command4, &ui::Button::clicked, this, &frmbasis::Command4_Click);
    connect(cmdeinde, &ui::Button::clicked, this, &frmbasis::cmdeinde_Click);
    connect(imgmeisje, &ui::Image::clicked, this, &frmbasis::imgmeisje_Click);
    connect(imgwit, &ui::Image::clicked, this, &frmbasis::imgwit_Click);
    connect(imgchinees, &ui::Image::clicked, this, &frmbasis::imgchinees_Click);
    connect(imgkleur, &ui::Image::clicked, this, &frmbasis::imgkleur_Click);
    connect(imgkleur2, &ui::Image::clicked, this, &frmbasis::imgkleur2_Click);
    connect(imgkleur3, &ui::Image::clicked, this, &frmbasis::imgkleur3_Click);
}

void frmbasis::setVisible(bool visible)
{
    // The menu has no load or activate handling: it opens in the centre once and is then
    // shown again wherever the pupil left it.
    const bool first = visible && !m_placed;
    if (first) {
        m_placed = true;
        centre();  // before the window exists, so the window manager puts the frame at that spot
    }
    ui::Form::setVisible(visible);
    if (first)
        centre();  // at once where the frame is known as soon as the window exists
}

void frmbasis::Command1_Click() { m_screens.navigation().openActivity(ScreenId::frmleeruur); }
void frmbasis::Command2_Click() { m_screens.navigation().openActivity(ScreenId::frmuur); }
void frmbasis::Command3_Click() { m_screens.navigation().openActivity(ScreenId::frmuurhalf); }
void frmbasis::Command4_Click() { m_screens.navigation().openActivity(ScreenId::frmuurenhalf); }
void frmbasis::cmdeinde_Click() { m_screens.navigation().openAbout(); }

void frmbasis::imgmeisje_Click() { carouselStep(imgmeisje, imgwit); }
void frmbasis::imgwit_Click() { carouselStep(imgwit, imgchinees); }
void frmbasis::imgchinees_Click() { carouselStep(imgchinees, imgkleur); }
void frmbasis::imgkleur_Click() { carouselStep(imgkleur, imgkleur2); }
void frmbasis::imgkleur2_Click() { carouselStep(imgkleur2, imgkleur3); }
void frmbasis::imgkleur3_Click() { carouselStep(imgkleur3, imgmeisje); }

} // namespace shell
