// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/screens.h"

#include "shell/mdiform2.h"
#include "shell/navigation.h"

#include <utility>

namespace shell {

Screens::Screens(ui::Random &random, std::function<void()> endProgram)
    : m_random(random)
    , m_endProgram(std::move(endProgram))
    , m_main(std::make_unique<MDIForm2>(*this))
    , m_navigation(std::make_unique<Navigation>(*this))
{
}

Screens::~Screens()
{
    // Screens before the backdrop, as they were made after it.
    for (auto &screen : m_screens)
        screen.reset();
}

void Screens::registerScreen(ScreenId id, Factory factory) { m_factories[size_t(id)] = std::move(factory); }

bool Screens::isRegistered(ScreenId id) const { return bool(m_factories[size_t(id)]); }

ui::Form &Screens::screen(ScreenId id)
{
    auto &slot = m_screens[size_t(id)];
    if (!slot)
        slot = m_factories[size_t(id)](*this);
    return *slot;
}

ui::Form *Screens::existing(ScreenId id) const { return m_screens[size_t(id)].get(); }

void Screens::unload(ScreenId id) { m_screens[size_t(id)].reset(); }

} // namespace shell
