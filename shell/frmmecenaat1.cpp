// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/frmmecenaat1.h"

#include "shell/navigation.h"
#include "ui/colors.h"

#include <QIcon>

namespace shell {

namespace {

const QColor navy = ui::rgb(0, 0, 128);
const QColor paleYellow = ui::rgb(255, 255, 192);

} // namespace

frmmecenaat1::frmmecenaat1(Screens &screens)
    : ui::Form(QStringLiteral("frmmecenaat1"), QString(), 11160, 6720, ui::FrameStyle::FixedDialogNoCaption)
    , m_screens(screens)
{
    setAccessibleName(QStringLiteral("Brimvola"));
    setWindowIcon(QIcon(assets::pixmap(assets::Picture::Wizard)));
    QPalette p = palette();
    p.setColor(QPalette::Window, ui::rgb(112, 101, 109));
    setPalette(p);
    buildControls();
    connectHandlers();
}

void frmmecenaat1::buildControls()
{
    // Larger than the window on purpose: it covers the whole client area, its right and
    // bottom edges lie outside.
    Frame1[1] = new ui::Frame(this, QStringLiteral("Frame1_1"), 0, 0, 11520, 19530);
    ui::Frame *frame = Frame1[1];
    frame->setBackColor(paleYellow);
    frame->setAccessibleName(QStringLiteral("Brimvola"));

    cmdkombinnen = new ui::Button(frame, QStringLiteral("cmdkombinnen"), 3600, 1080, 3855, 3495);
    cmdkombinnen->setCaption(QStringLiteral("Klik hier en start !"));
    cmdkombinnen->setLayoutFont(QStringLiteral("MS Sans Serif"), 18, true);
    cmdkombinnen->setBackColor(ui::rgb(255, 255, 255));
    cmdkombinnen->setPicture(assets::Picture::CoatOfArms);

    auto picture = [frame](const QString &name, int left, int top, int width, int height, assets::Picture art) {
        return new ui::Image(frame, name, left, top, width, height, art);
    };
    Image1[1] = picture(QStringLiteral("Image1_1"), 9480, 3960, 1635, 1710, assets::Picture::Emblem);
    Image1[0] = picture(QStringLiteral("Image1_0"), 120, 3960, 1635, 1710, assets::Picture::Emblem);
    Image1[3] = picture(QStringLiteral("Image1_3"), 0, 5640, 480, 420, assets::Picture::Dog);
    Image1[2] = picture(QStringLiteral("Image1_2"), 10560, 5640, 480, 420, assets::Picture::Dog);

    auto band = [frame](const QString &name, int left, int top, int width, int height, const QString &caption,
                        double points) {
        auto *label = new ui::Label(frame, name, left, top, width, height);
        label->setCaption(caption);
        label->setBackColor(navy);
        label->setForeColor(ui::rgb(255, 255, 255));
        label->setAlignment(ui::Label::Align::Centre);
        label->setFontSize(points);
        return label;
    };
    // The maker's name keeps its trailing blank.
    lblpartner2 = band(QStringLiteral("lblpartner2"), 1920, 4920, 7455, 615, QStringLiteral("Brimvola "), 24);
    Label5 = band(QStringLiteral("Label5"), 0, 6120, 11415, 375,
                  QStringLiteral("Ontwikkeld aan de Wilgenhofschool Ravelinge 1999 - 2006"), 13.5);

    Label11 = new ui::Label(frame, QStringLiteral("Label11"), 1320, 360, 8415, 255);
    // Two blanks before "basisschool", as the slogan has always read.
    Label11->setCaption(QStringLiteral("Educatieve software voor de  basisschool."));
    Label11->setBackColor(paleYellow);
    Label11->setAlignment(ui::Label::Align::Centre);
    Label11->setFontName(QStringLiteral("Arial"));
    Label11->setFontSize(11.25);
    Label11->setFontBold(true);

    Label4 = band(QStringLiteral("Label4"), 1920, 5520, 7455, 495, QStringLiteral("Gratis te verspreiden software"),
                  13.5);

    Shape3 = new ui::Shape(frame, QStringLiteral("Shape3"), 1920, 720, 7455, 4215);
    Shape3->setFill(ui::rgb(255, 255, 128));

    ui::ZOrder children;
    children << cmdkombinnen << Image1[1] << Image1[0] << Image1[3] << Image1[2] << lblpartner2 << Label5 << Label11
             << Label4 << Shape3;
    children.apply();

    // The only control that takes the focus, so Enter and Space press it at once.
    cmdkombinnen->setFocus();
}

void frmmecenaat1::connectHandlers()
{
    connect(cmdkombinnen, &ui::Button::clicked, this, &frmmecenaat1::cmdkombinnen_Click);
}

void frmmecenaat1::placeAndShowFrame()
{
    centre();
    Frame1[1]->setVisible(true);
}

void frmmecenaat1::Form_Load() { placeAndShowFrame(); }

// Back in the centre whenever the pupil returns to it from another of the program's windows.
void frmmecenaat1::Form_Activate() { placeAndShowFrame(); }

void frmmecenaat1::cmdkombinnen_Click() { m_screens.navigation().openMenuFromEntry(); }

} // namespace shell
