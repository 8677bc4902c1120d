// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/mdiform2.h"

#include "assets/catalogue.h"
#include "shell/navigation.h"
#include "shell/screens.h"
#include "ui/colors.h"
#include "ui/units.h"

#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QMenuBar>
#include <QWidget>

namespace shell {

MDIForm2::MDIForm2(Screens &screens)
    : ui::MainWindow(QStringLiteral("MDIForm2"), QStringLiteral(" Alle kinderen moeten alle kansen krijgen."))
    , m_screens(screens)
{
    setWindowIcon(QIcon(assets::pixmap(assets::Picture::Wizard)));
    auto *backdrop = new QWidget(this);
    backdrop->setObjectName(QStringLiteral("backdrop"));
    backdrop->setAutoFillBackground(true);
    QPalette p = backdrop->palette();
    p.setColor(QPalette::Window, ui::rgb(234, 226, 138));
    backdrop->setPalette(p);
    setCentralWidget(backdrop);
    // Its restored size, in the middle of the screen; it opens maximised.
    resize(ui::twipsRectSize(9930, 6825));
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());

    // The menu belongs in the backdrop, never in a desktop's global menu bar. Set before the
    // bar is made, this also spares Qt's search for such a bar over the session bus.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    aftrek = menuBar()->addMenu(QStringLiteral("OPENEN "));
    aftrek->setObjectName(QStringLiteral("aftrek"));
    aftrek2 = aftrek->addAction(QStringLiteral("&Basis"));
    aftrek2->setObjectName(QStringLiteral("aftrek2"));
    connect(aftrek2, &QAction::triggered, this, &MDIForm2::aftrek2_Click);
}

void MDIForm2::MDIForm_Load() { m_screens.navigation().programStart(); }

void MDIForm2::aftrek2_Click() { m_screens.navigation().openMenuFromEntry(); }

} // namespace shell
