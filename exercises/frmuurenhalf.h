// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "uur en half uur": the pupil first says whether the hour hand shows a full or a half
// hour, then names the time with the answer buttons of that kind.

#include "shell/screens.h"
#include "ui/controlarray.h"
#include "ui/controls.h"
#include "ui/form.h"

#include <cstdint>

namespace exercises {

class frmuurenhalf : public ui::Form {
    Q_OBJECT
public:
    explicit frmuurenhalf(shell::Screens &screens);

    // Controls, front to back.
    ui::Button *cmdkiesuur = nullptr;
    ui::Button *cmdkieshalf = nullptr;
    ui::ControlArray<ui::Button, 1, 12> cmduur;
    ui::ControlArray<ui::Button, 1, 12> cmdhalfuur;
    ui::Button *cmdstart = nullptr;
    ui::Button *cmdeinde = nullptr;
    ui::Image *Image3 = nullptr;
    ui::Shape *Shape2 = nullptr;
    ui::Line *lijnminuut = nullptr;
    ui::Label *lblles2 = nullptr;
    ui::Label *lblles3 = nullptr;
    ui::Image *Image2 = nullptr;
    ui::Line *lijnuur = nullptr;
    ui::Image *Image1 = nullptr;
    ui::Shape *Shape1 = nullptr;
    ui::Shape *shapedigitaal = nullptr;
    ui::Label *lblles = nullptr;

    std::int16_t gekozenuur = 0;
    std::int16_t gekozenhalfuur = 0;
    std::int16_t wijzeruur = 0;
    std::int16_t namiddaguur = 0;
    std::int16_t antwoordhalfuur = 0;
    std::int16_t wijzerhalfuur = 0;
    std::int16_t namiddaghalfuur = 0;
    std::int16_t soortvraag = 0;  // 1 full hour, 2 half hour

    // Only a load handler: the screen opens again wherever the pupil left it.
    void Form_Load() override;
    // The close box counts only where End is offered: a started question must be answered.
    void frameClose() override;

    void cmdstart_Click();
    void cmdkiesuur_Click();
    void cmdkieshalf_Click();
    void cmduur_Click(int Index);
    void cmdhalfuur_Click(int Index);
    void cmdeinde_Click();

    void kiesvraag();
    void kiesheeluur();
    void kieshalfuur();
    void zetuurwijzer(int N);
    void zetuurwijzerhalf(int N);
    void minuutop12();
    void minuutop6();
    void wisles();

private:
    void buildControls();
    void connectHandlers();
    void setKeyboardOrder();
    int draw(int count);
    void offerAnswers(const ui::ControlArray<ui::Button, 1, 12> &answers);
    void showWrongKind(const QString &lastLine);
    void showRightVerdict(const QString &minuteSentence, const QString &digital);
    void showWrongVerdict(const QString &caption);
    void offerNextQuestion();

    shell::Screens &m_screens;
};

} // namespace exercises
