// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/kinderen.h"

namespace shell {

namespace {

QString describe(assets::Picture picture)
{
    const std::string_view what = assets::entry(picture).what;
    return QString::fromLatin1(what.data(), qsizetype(what.size()));
}

ui::Image *child(QWidget *screen, const QString &name, int left, int top, int width, int height,
                 assets::Picture picture, bool visible)
{
    auto *image = new ui::Image(screen, name, left, top, width, height, picture);
    image->setToolTipText(QStringLiteral("klik"));
    image->setClickable(true);
    image->setAccessibleName(describe(picture));
    image->setVisible(visible);
    return image;
}

} // namespace

Kinderen makeKinderen(QWidget *screen)
{
    // Each child keeps its own place and natural size, so it seems to jump a little at each change.
    return {
        child(screen, QStringLiteral("imgmeisje"), 120, 0, 3000, 6465, assets::Picture::Meisje, true),
        child(screen, QStringLiteral("imgkleur"), 0, 1920, 3750, 4155, assets::Picture::Kleur, false),
        child(screen, QStringLiteral("imgkleur2"), 720, 1200, 1500, 4785, assets::Picture::Kleur2, false),
        child(screen, QStringLiteral("imgkleur3"), 120, 120, 3405, 6000, assets::Picture::Kleur3, false),
        child(screen, QStringLiteral("imgchinees"), 480, 480, 2250, 5820, assets::Picture::Chinees, false),
        child(screen, QStringLiteral("imgwit"), 240, 1920, 3180, 4125, assets::Picture::Wit, false),
    };
}

void carouselStep(ui::Image *clicked, ui::Image *next)
{
    clicked->setVisible(false);
    next->setVisible(true);
}

} // namespace shell
