// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility.h"

#include "ui/accessible.h"
#include "ui/announcer.h"
#include "ui/screenreaders.h"

#include <QAccessible>
#include <QApplication>

namespace ui::accessibility {

void install()
{
    static bool installed = false;
    if (installed || !qApp)
        return;
    installed = true;
    screenreaders::install();
    QAccessible::installFactory(controlInterface);
    announcements::install();
}

} // namespace ui::accessibility
