// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock/clockface.h"

#include "ui/colors.h"

namespace clockface {

ui::Shape *makeHub(QWidget *screen)
{
    auto *hub = new ui::Shape(screen, QStringLiteral("Shape2"), 3360, 3360, 735, 735, ui::Shape::Kind::Circle);
    hub->setFill(hubColor);
    hub->setBorderColor(hubColor);
    return hub;
}

ui::Line *makeMinuteHand(QWidget *screen, int x1, int y1, int x2, int y2, bool visible)
{
    auto *hand = new ui::Line(screen, QStringLiteral("lijnminuut"), x1, y1, x2, y2, minuteColor, handWidth);
    hand->setVisible(visible);
    return hand;
}

ui::Line *makeHourHand(QWidget *screen, int x1, int y1, int x2, int y2)
{
    return new ui::Line(screen, QStringLiteral("lijnuur"), x1, y1, x2, y2, hourColor, handWidth);
}

ui::Image *makeDial(QWidget *screen)
{
    return new ui::Image(screen, QStringLiteral("Image1"), 0, 0, 7500, 7275, assets::Picture::Dial);
}

ui::Shape *makeBackPanel(QWidget *screen, int width, int height)
{
    auto *panel = new ui::Shape(screen, QStringLiteral("Shape1"), 0, 0, width, height);
    panel->setFill(ui::system::window);
    panel->setBorderColor(ui::system::windowText);
    return panel;
}

ui::Shape *makeDigitalShape(QWidget *screen, int left, int top, int width, int height)
{
    auto *shape = new ui::Shape(screen, QStringLiteral("shapedigitaal"), left, top, width, height);
    shape->setFill(digitalColor);
    shape->setBorderColor(digitalColor);
    shape->setVisible(false);
    return shape;
}

ui::Label *makeDigitalLabel(QWidget *screen, int left, int top, int width, int height)
{
    auto *label = new ui::Label(screen, QStringLiteral("lblles3"), left, top, width, height);
    label->setBackColor(digitalColor);
    label->setForeColor(QColor(255, 255, 255));
    label->setFontName(QStringLiteral("Arial"));
    label->setFontSize(26.25);
    label->setFontBold(true);
    label->setAlignment(ui::Label::Align::Centre);
    label->setVisible(false);
    return label;
}

void placeHand(ui::Line *hand, HandPosition position)
{
    hand->setVisible(true);
    hand->setPoints(position.tip.x, position.tip.y, position.inner.x, position.inner.y);
}

} // namespace clockface
