// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole program: the registry with every screen, the clock-seeded random source.

#include "shell/screens.h"
#include "verder/oefening.h"
#include "verder/tijdwoorden.h"

#include <functional>
#include <optional>

namespace app {

void registerAllScreens(shell::Screens &screens);
// The second part's menu and activities, in the school words of the variant; kwartier, vijf
// minuten and zet de klok practise together through `oefening`.
void registerVerderScreens(shell::Screens &screens, verder::Variant variant, verder::Oefening &oefening);

// How the backdrop fills the screen: maximised in its frame, or the class board without one.
enum class Backdrop { Maximised, Board };

class App {
public:
    // With a variant, the second part runs: its menu stands where the exercise menu does.
    explicit App(std::function<void()> endProgram, std::optional<verder::Variant> verder = std::nullopt,
                 Backdrop backdrop = Backdrop::Maximised);
    // MDIForm_Load, then the backdrop, with the entry screen in front and focused.
    void start();
    shell::Screens &screens() { return m_screens; }
    // The second part's practice for this run: its picker, and its record when asked for.
    verder::Oefening &oefening() { return m_oefening; }

private:
    Backdrop m_backdrop;
    ui::ClockRandom m_random;
    verder::Oefening m_oefening{m_random};
    shell::Screens m_screens;
};

} // namespace app
