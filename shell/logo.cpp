// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/logo.h"

namespace shell {

ui::Image *makeLogo(QWidget *parent, const QString &name, int left, int top)
{
    auto *dog = new ui::Image(parent, name, left, top, 480, 420, assets::Picture::Dog);
    dog->setToolTipText(QStringLiteral("https://brimvola.example.org"));
    return dog;
}

} // namespace shell
