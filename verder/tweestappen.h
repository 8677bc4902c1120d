// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two-step quizzes of the second part, "kwartier" and "vijf minuten". As in the mixed
// exercise of the first part, the pupil answers twice: first what the minute hand says
// ("kwart over"), then, with a column of whole phrases, the hour ("kwart over 3"). A wrong
// first step is judged at once. Woorden is the number of first-step answers: 4 for the
// quarters, 12 for the five-minute steps.

#include "shell/screens.h"
#include "ui/controlarray.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "verder/oefening.h"
#include "verder/oordeel.h"
#include "verder/telling.h"
#include "verder/tijdwoorden.h"
#include "verder/wijzerklok.h"

#include <cstdint>
#include <memory>

namespace verder {

template <int Woorden>
class Tweestappen : public ui::Form {
public:
    static_assert(60 % Woorden == 0, "the first-step answers divide the hour evenly");
    static constexpr int stap = 60 / Woorden;         // minutes between two first-step answers
    static constexpr int vragen = 12 * Woorden;       // times the quiz can ask

    // The minute of a first-step answer: Index 1 is "uur", then on round the dial.
    static constexpr int minuutVan(int Index) { return (Index - 1) * stap; }

    // Controls, front to back.
    ui::ControlArray<ui::Button, 1, Woorden> cmdminuut;  // the first step: what the minute hand says
    ui::ControlArray<ui::Button, 1, 12> cmduur;           // the second step: the whole time, one per hour
    ui::Button *cmdstart = nullptr;
    ui::Button *cmdeinde = nullptr;
    ui::Image *Image3 = nullptr;
    ui::Label *lblles2 = nullptr;
    ui::Label *lblles3 = nullptr;
    ui::Label *lblgoed = nullptr;    // how many went right in this visit
    ui::Image *Image2 = nullptr;
    ui::Shape *shapedigitaal = nullptr;
    ui::Label *lblles = nullptr;

    std::int16_t gekozenuur = 0;     // the time asked
    std::int16_t gekozenminuut = 0;
    std::int16_t antwoordminuut = 0; // the minute the pupil named in the first step
    std::int16_t vorigevraag = 0;    // which of the quiz's times was shown last

    void Form_Load() override;
    // The close box counts only where End is offered: a started question must be answered.
    void frameClose() override;

    void cmdstart_Click();
    void cmdminuut_Click(int Index);
    void cmduur_Click(int Index);
    void cmdeinde_Click();

    void kiesvraag();
    void wisles();

    Time gevraagd() const { return {gekozenuur, gekozenminuut}; }
    Wijzerklok &klok() { return *m_klok; }
    const Telling &telling() const { return *m_telling; }

protected:
    Tweestappen(shell::Screens &screens, const QString &name, const QString &caption, Variant variant,
                Oefening &oefening);
    ~Tweestappen() override;

private:
    void buildControls();
    void connectHandlers();
    void setKeyboardOrder();
    static Time tijdVan(int vraag);
    static int vraagVan(Time time);
    void offerNextQuestion();
    void beantwoord(Vergissing vergissing, const QString &antwoord);

    shell::Screens &m_screens;
    Variant m_variant;
    Oefening &m_oefening;
    std::unique_ptr<Wijzerklok> m_klok;
    std::unique_ptr<Oordeel> m_oordeel;
    std::unique_ptr<Telling> m_telling;
};

extern template class Tweestappen<4>;
extern template class Tweestappen<12>;

} // namespace verder
