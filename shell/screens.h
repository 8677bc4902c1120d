// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application's single screen registry: the main window, every screen (created on
// first use, never destroyed while the program runs), the random source and the way
// the program ends. Screens reach each other only through it and its navigation.

#include "ui/form.h"
#include "ui/random.h"

#include <array>
#include <functional>
#include <memory>

namespace shell {

enum class ScreenId {
    frmmecenaat1, frmbasis, frmuur, frmuurhalf, frmuurenhalf, frmleeruur, frminfo,
    // The second part, "Klokkijken verder".
    frmverder, frmkwartier, frmvijfminuten, frmminutenles, frmzetklok, frmsamenvatting,
};
inline constexpr int screenCount = 13;

// The client size of the largest screen of either part (the activities'): the program scales
// itself so that this one, in its frame, fits the screen.
inline constexpr int largestClientWidthTwips = 11880;
inline constexpr int largestClientHeightTwips = 7935;

class MDIForm2;
class Navigation;

class Screens {
public:
    using Factory = std::function<std::unique_ptr<ui::Form>(Screens &)>;

    Screens(ui::Random &random, std::function<void()> endProgram);
    ~Screens();
    Screens(const Screens &) = delete;
    Screens &operator=(const Screens &) = delete;

    void registerScreen(ScreenId id, Factory factory);
    bool isRegistered(ScreenId id) const;

    ui::Form &screen(ScreenId id);           // creates it on first use
    ui::Form *existing(ScreenId id) const;   // nullptr until created
    void unload(ScreenId id);                // destroys a screen that exists

    MDIForm2 &mainWindow() { return *m_main; }
    Navigation &navigation() { return *m_navigation; }
    ui::Random &random() { return m_random; }
    void endProgram() { m_endProgram(); }

private:
    ui::Random &m_random;
    std::function<void()> m_endProgram;
    std::array<Factory, screenCount> m_factories;
    std::array<std::unique_ptr<ui::Form>, screenCount> m_screens;
    std::unique_ptr<MDIForm2> m_main;
    std::unique_ptr<Navigation> m_navigation;
};

} // namespace shell
