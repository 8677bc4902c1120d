// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/form.h"

#include <QMenu>

class QAction;
class QMenu;

namespace shell {

class Screens;

// The maximised pale-yellow backdrop with the program's only menu.
class MDIForm2 : public ui::MainWindow {
    Q_OBJECT
public:
    explicit MDIForm2(Screens &screens);

    void MDIForm_Load();
    void aftrek2_Click();

    QMenu *aftrek = nullptr;
    QAction *aftrek2 = nullptr;

private:
    Screens &m_screens;
};

} // namespace shell
