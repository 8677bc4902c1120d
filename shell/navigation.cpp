// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/navigation.h"

#include "shell/mdiform2.h"

namespace shell {

void Navigation::setMainEnabled(bool enabled) { m_screens.mainWindow().setEnabled(enabled); }

void Navigation::programStart()
{
    if (m_screens.isRegistered(ScreenId::frmmecenaat1))
        m_screens.screen(ScreenId::frmmecenaat1).showForm();
    m_screens.unload(ScreenId::frminfo);
}

void Navigation::openMenuFromEntry()
{
    if (ui::Form *entry = m_screens.existing(ScreenId::frmmecenaat1))
        entry->hideForm();
    m_screens.screen(m_menu).showForm();
    setMainEnabled(false);
}

void Navigation::openActivity(ScreenId activity)
{
    m_screens.screen(activity).showForm();
    m_screens.screen(m_menu).hideForm();
    setMainEnabled(false);
}

void Navigation::openAbout()
{
    m_screens.screen(ScreenId::frminfo).showForm();
    m_screens.screen(m_menu).hideForm();
    setMainEnabled(true);
}

void Navigation::returnToMenu(ui::Form &activity)
{
    m_screens.screen(m_menu).showForm();
    setMainEnabled(false);
    activity.hideForm();
}

void Navigation::openSummary(ui::Form &activity)
{
    m_screens.screen(ScreenId::frmsamenvatting).showForm();
    setMainEnabled(false);
    activity.hideForm();
}

void Navigation::farewellEnded()
{
    if (ui::Form *about = m_screens.existing(ScreenId::frminfo))
        about->hideForm();
    m_screens.endProgram();
}

} // namespace shell
