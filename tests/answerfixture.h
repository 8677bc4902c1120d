// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the single-answer exercise tests share: the screen, shown from a registry with an
// exact random source, and a stand-in menu that notes the verdict label at the moment it
// appears (so a test sees whether the screen was tidied before it left).

#include "testsupport.h"

template <class Screen, shell::ScreenId Id>
struct AnswerFixture {
    std::unique_ptr<testsupport::Registry> registry;
    Screen *screen = nullptr;
    QPoint centred;
    QString lbllesWhenMenuShown;

    ui::Form *menu() const { return registry->screens.existing(shell::ScreenId::frmbasis); }
    QWidget &mainWindow() const { return registry->screens.mainWindow(); }

    void start(float r)
    {
        registry->random.values.push_back(r);
        QTest::mouseClick(screen->cmdstart, Qt::LeftButton);
    }
    void startAt(int n) { start(testsupport::FixedRandom::forWhole(n, 12)); }
    void answer(int Index) { QTest::mouseClick(screen->cmduur[Index], Qt::LeftButton); }

    QList<int> visibleAnswers() const
    {
        QList<int> shown;
        for (int Index = 1; Index <= 12; ++Index)
            if (screen->cmduur[Index]->isVisible())
                shown << Index;
        return shown;
    }
    static QList<int> allAnswers() { return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}; }

    void setUp()
    {
        registry = std::make_unique<testsupport::Registry>();
        registry->screens.registerScreen(Id, [](shell::Screens &s) { return std::make_unique<Screen>(s); });
        registry->screens.registerScreen(shell::ScreenId::frmbasis, [this](shell::Screens &) {
            return std::make_unique<testsupport::StandIn>(QStringLiteral("frmbasis"),
                                                          [this] { lbllesWhenMenuShown = screen->lblles->caption(); });
        });
        screen = static_cast<Screen *>(&registry->screens.screen(Id));
        screen->showForm();
        centred = screen->pos();
        lbllesWhenMenuShown = QStringLiteral("(menu not shown)");
    }
    void tearDown()
    {
        screen = nullptr;
        registry.reset();
    }
};

inline QList<int> ends(const ui::Line *line) { return {line->X1(), line->Y1(), line->X2(), line->Y2()}; }
