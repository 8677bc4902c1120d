// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "zet de klok": the pupil sets a cardboard clock to a time in words ("Zet de klok op kwart
// voor 4"), by mouse, finger or keys, and "klaar" judges it: when wrong, it says what the clock
// shows now and, in one sentence, what went wrong. Four levels set the times asked and the
// step the minute hand snaps to.

#include "shell/screens.h"
#include "ui/controlarray.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/optionbutton.h"
#include "verder/oefening.h"
#include "verder/oordeel.h"
#include "verder/telling.h"
#include "verder/tijdwoorden.h"
#include "verder/zetklok.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace verder {

class frmzetklok : public ui::Form {
public:
    frmzetklok(shell::Screens &screens, Variant variant, Oefening &oefening);
    ~frmzetklok() override;

    // Controls, front to back.
    ui::ControlArray<ui::OptionButton, 1, zetklok::levelCount> cmdniveau;  // hele uren, halve uren, kwartieren, vijf minuten
    ui::Button *cmdstart = nullptr;
    ui::Button *cmdtip = nullptr;
    ui::Button *cmdklaar = nullptr;
    ui::Button *cmdeinde = nullptr;
    ui::Image *Image3 = nullptr;
    ui::Label *lblles2 = nullptr;
    ui::Label *lblles3 = nullptr;
    ui::Label *lblgoed = nullptr;     // how many went right in this visit
    ui::Image *Image2 = nullptr;
    ui::Shape *shapedigitaal = nullptr;
    ui::Label *lblles = nullptr;

    std::int16_t niveau = 1;          // Index of the lit level
    std::int16_t gekozenuur = 0;      // the time asked; 0 until Start
    std::int16_t gekozenminuut = 0;
    bool beoordeeld = false;          // the verdict on the clock as it stands is showing
    bool tipgevraagd = false;         // the digital time of this question is showing
    bool geteld = false;              // this question's first klaar was counted; a try after it is not

    void Form_Load() override;
    // The close box counts only where STOP is offered, as on the reading screens.
    void frameClose() override;

    void cmdniveau_Click(int Index);
    void cmdstart_Click();
    void cmdtip_Click();
    void cmdklaar_Click();
    void cmdeinde_Click();
    void klok_Bewogen();
    void klok_Klaar();

    void kiesvraag();
    // The times the next question keeps clear of: the one the clock shows, or after a wrong
    // clock every time of the level a step or less from what it shows.
    std::vector<Time> vrijhouden() const;
    void toontip();
    void eindvraag();
    void wisles();

    Time gevraagd() const { return {gekozenuur, gekozenminuut}; }
    bool vraagGesteld() const { return gekozenuur != 0; }
    zetklok::Level level() const { return zetklok::Level(niveau - 1); }
    ZetklokControl &klok() { return *m_klok; }
    const Telling &telling() const { return *m_telling; }

private:
    void buildControls();
    void connectHandlers();
    void setKeyboardOrder();
    QString vraagtekst() const;
    void toonStart(bool visible);
    void beantwoord(const zetklok::Hands &hands, const zetklok::Mistake &mistake);

    shell::Screens &m_screens;
    Variant m_variant;
    Oefening &m_oefening;
    ZetklokControl *m_klok = nullptr;
    std::optional<zetklok::Hands> m_fouteKlok;  // the hands of the last wrong verdict
    std::unique_ptr<Oordeel> m_oordeel;
    std::unique_ptr<Telling> m_telling;
};

} // namespace verder
