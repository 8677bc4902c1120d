// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/activitymenu.h"

#include "shell/logo.h"
#include "shell/navigation.h"
#include "ui/colors.h"

#include <algorithm>
#include <map>

namespace shell {

namespace {

// Makes one carousel child, a clickable picture with the tooltip "klik"; only imgmeisje is created
// visible, so one child shows when the menu opens.
ui::Image *child(QWidget *screen, const QString &name, int left, int top, int width, int height,
                 assets::Picture picture, bool visible)
{
    auto *image = new ui::Image(screen, name, left, top, width, height, picture);
    image->setToolTipText(QStringLiteral("klik"));
    image->setClickable(true);
    image->setVisible(visible);
    return image;
}

} // namespace

// Only a view of the layout's table is kept, so the table must outlive the menu; frmbasis keeps
// its table in a constant array.
ActivityMenu::ActivityMenu(Screens &screens, const MenuLayout &layout)
    : ui::Form(layout.name.toString(), layout.caption.toString(), 10260, 7260, ui::FrameStyle::Sizable)
    , m_screens(screens)
    , m_table(layout.activities)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, ui::rgb(255, 255, 255));
    setPalette(p);
    buildControls(layout);
}

void ActivityMenu::buildControls(const MenuLayout &layout)
{
    // One button per row, pushed in table order, so m_activities[row] is the button of
    // m_table[row], a match that open and activity rely on; all buttons share left edge, width and
    // height, and only top differs.
    for (const MenuActivity &row : m_table) {
        auto *button = new ui::Button(this, row.name.toString(), 4440, row.top, 5295, 495,
                                      row.setApart ? ui::Button::Kind::Graphical : ui::Button::Kind::Standard);
        button->setCaption(row.caption.toString());
        button->setLayoutFont(QStringLiteral("MS Sans Serif"), 12, true);
        if (row.setApart)
            button->setBackColor(ui::rgb(255, 255, 128));
        m_activities.push_back(button);
    }

    cmdeinde = new ui::Button(this, QStringLiteral("cmdeinde"), 120, 6480, 1815, 735);
    cmdeinde->setBackColor(ui::rgb(128, 0, 0));
    cmdeinde->setPicture(assets::Picture::Stop);

    // Each child keeps its own place and natural size, so it seems to jump a little at each change.
    imgmeisje = child(this, QStringLiteral("imgmeisje"), 120, 0, 3000, 6465, assets::Picture::Meisje, true);
    imgkleur = child(this, QStringLiteral("imgkleur"), 0, 1920, 3750, 4155, assets::Picture::Kleur, false);
    imgkleur2 = child(this, QStringLiteral("imgkleur2"), 720, 1200, 1500, 4785, assets::Picture::Kleur2, false);
    imgkleur3 = child(this, QStringLiteral("imgkleur3"), 120, 120, 3405, 6000, assets::Picture::Kleur3, false);
    imgchinees = child(this, QStringLiteral("imgchinees"), 480, 480, 2250, 5820, assets::Picture::Chinees, false);
    imgwit = child(this, QStringLiteral("imgwit"), 240, 1920, 3180, 4125, assets::Picture::Wit, false);

    Image2 = makeLogo(this, QStringLiteral("Image2"), 3000, 6600);

    Shape1 = new ui::Shape(this, QStringLiteral("Shape1"), 3960, 360, 6255, 5535);
    Shape1->setFill(ui::rgb(192, 0, 0));

    // Front to back: the activity buttons, STOP, the children, the logo, and last the dark-red
    // panel, which must lie behind the buttons it frames.
    ui::ZOrder order;
    order << m_activities << cmdeinde << imgmeisje << imgkleur << imgkleur2 << imgkleur3 << imgchinees << imgwit
          << Image2 << Shape1;
    order.apply();

    // The buttons in the order of their tab indexes; the first holds the focus.
    std::map<int, ui::Button *> byTabIndex{{layout.stopTabIndex, cmdeinde}};
    // The map keeps the buttons sorted by tab index; emplace leaves out a row whose index is
    // already taken, so that button falls out of the chain.
    for (std::size_t row = 0; row < m_table.size(); ++row)
        byTabIndex.emplace(m_table[row].tabIndex, m_activities[row]);
    // Each button is linked to the next; for frmbasis this gives STOP, Command4, Command3,
    // Command2, Command1, and STOP gets the focus. With only STOP in the map the loop does not
    // run.
    for (auto it = byTabIndex.begin(); std::next(it) != byTabIndex.end(); ++it)
        setTabOrder(it->second, std::next(it)->second);
    byTabIndex.begin()->second->setFocus();
}

void ActivityMenu::connectByTable()
{
    // Each lambda keeps its own button, which open looks up to find its row.
    for (ui::Button *button : m_activities)
        connect(button, &ui::Button::clicked, this, [this, button] { open(button); });
    connect(cmdeinde, &ui::Button::clicked, this, &ActivityMenu::stop);
    const std::array carousel{imgmeisje, imgwit, imgchinees, imgkleur, imgkleur2, imgkleur3};
    for (std::size_t i = 0; i < carousel.size(); ++i) {
        // Index (i + 1) % 6 closes the ring: imgkleur3 at 5 leads back to imgmeisje at 0.
        ui::Image *next = carousel[(i + 1) % carousel.size()];
        connect(carousel[i], &ui::Image::clicked, this, [clicked = carousel[i], next] { carouselStep(clicked, next); });
    }
}

void ActivityMenu::setVisible(bool visible)
{
    // first holds only on the first show, so later shows keep the pupil's position and hiding
    // never centres.
    const bool first = visible && !m_placed;
    if (first) {
        m_placed = true;
        centre();  // before the window exists, so the window manager puts the frame at that spot
    }
    ui::Form::setVisible(visible);
    if (first)
        centre();  // at once where the frame is known as soon as the window exists
}

void ActivityMenu::open(const ui::Button *button)
{
    // The button must be one of the activity buttons; its index in m_activities is the row whose
    // opens is passed on.
    const auto found = std::find(m_activities.begin(), m_activities.end(), button);
    m_screens.navigation().openActivity(m_table[std::size_t(found - m_activities.begin())].opens);
}

void ActivityMenu::stop() { m_screens.navigation().openAbout(); }

void ActivityMenu::carouselStep(ui::Image *clicked, ui::Image *next)
{
    // Hiding first, then showing, keeps one child visible when one was visible before.
    clicked->setVisible(false);
    next->setVisible(true);
}

} // namespace shell
