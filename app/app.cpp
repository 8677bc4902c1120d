// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/app.h"

#include "exercises/frmleeruur.h"
#include "exercises/frmuur.h"
#include "exercises/frmuurenhalf.h"
#include "exercises/frmuurhalf.h"
#include "shell/frmbasis.h"
#include "shell/frminfo.h"
#include "shell/frmmecenaat1.h"
#include "shell/mdiform2.h"
#include "shell/navigation.h"
#include "verder/frmkwartier.h"
#include "verder/frmminutenles.h"
#include "verder/frmverder.h"
#include "verder/frmvijfminuten.h"
#include "verder/frmzetklok.h"

#include <QCoreApplication>

namespace app {

using shell::Screens;
using shell::ScreenId;

namespace {
template <class Screen>
Screens::Factory make()
{
    return [](Screens &screens) { return std::make_unique<Screen>(screens); };
}
} // namespace

void registerAllScreens(Screens &screens)
{
    screens.registerScreen(ScreenId::frmmecenaat1, make<shell::frmmecenaat1>());
    screens.registerScreen(ScreenId::frmbasis, make<shell::frmbasis>());
    screens.registerScreen(ScreenId::frmuur, make<exercises::frmuur>());
    screens.registerScreen(ScreenId::frmuurhalf, make<exercises::frmuurhalf>());
    screens.registerScreen(ScreenId::frmuurenhalf, make<exercises::frmuurenhalf>());
    screens.registerScreen(ScreenId::frmleeruur, make<exercises::frmleeruur>());
    screens.registerScreen(ScreenId::frminfo, make<shell::frminfo>());
}

void registerVerderScreens(Screens &screens, verder::Variant variant)
{
    screens.registerScreen(ScreenId::frmverder, make<verder::frmverder>());
    screens.registerScreen(ScreenId::frmkwartier,
                           [variant](Screens &s) { return std::make_unique<verder::frmkwartier>(s, variant); });
    screens.registerScreen(ScreenId::frmvijfminuten,
                           [variant](Screens &s) { return std::make_unique<verder::frmvijfminuten>(s, variant); });
    screens.registerScreen(ScreenId::frmzetklok,
                           [variant](Screens &s) { return std::make_unique<verder::frmzetklok>(s, variant); });
    screens.registerScreen(ScreenId::frmminutenles,
                           [variant](Screens &s) { return std::make_unique<verder::frmminutenles>(s, variant); });
}

App::App(std::function<void()> endProgram, std::optional<verder::Variant> verder)
    : m_screens(m_random, std::move(endProgram))
{
    registerAllScreens(m_screens);
    if (verder) {
        registerVerderScreens(m_screens, *verder);
        m_screens.navigation().setMenu(ScreenId::frmverder);
    }
    // Closing the backdrop while it takes input ends the program cleanly. Not quit(): it
    // would first ask every screen to close, and the screens refuse a frame close.
    QObject::connect(&m_screens.mainWindow(), &ui::MainWindow::closeRequested, qApp, [] { QCoreApplication::exit(0); });
}

void App::start()
{
    shell::MDIForm2 &main = m_screens.mainWindow();
    main.MDIForm_Load();
    main.showMaximized();
    // The backdrop is mapped last and would take the keyboard focus; the entry screen
    // must hold it so Enter and Space press its button.
    if (ui::Form *entry = m_screens.existing(ScreenId::frmmecenaat1); entry && entry->isVisible()) {
        entry->raise();
        entry->activateWindow();
    }
}

} // namespace app
