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
#include "ui/screenfit.h"
#include "ui/stacking.h"
#include "verder/frmkwartier.h"
#include "verder/frmminutenles.h"
#include "verder/frmsamenvatting.h"
#include "verder/frmverder.h"
#include "verder/frmvijfminuten.h"
#include "verder/frmzetklok.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>

namespace app {

using shell::Screens;
using shell::ScreenId;

namespace {
template <class Screen>
Screens::Factory make()
{
    return [](Screens &screens) { return std::make_unique<Screen>(screens); };
}

// The backdrop is mapped last, and a window manager may give it the keyboard focus after the
// program asked for the entry screen (mutter does when it maps the backdrop after the request).
// Until the pupil first presses a key or a mouse button in the program, the backdrop becoming
// active is the window manager's doing and the entry screen takes the focus back; after that,
// or once the entry screen is gone, the backdrop's activation (its menu) is the pupil's.
class EntryKeepsFocus : public QObject {
public:
    EntryKeepsFocus(QWidget *backdrop, QWidget *entry)
        : QObject(qApp)
        , m_backdrop(backdrop)
        , m_entry(entry)
    {
        // A click on the backdrop activates it before the program sees the press: the window
        // manager takes the click, activates, and only then lets the press through. The focus
        // is taken back once no press has come for a while after the activation.
        m_takeBack.setSingleShot(true);
        m_takeBack.setInterval(pressAfterActivation);
        connect(&m_takeBack, &QTimer::timeout, this, &EntryKeepsFocus::takeBack);
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            // The backdrop has the key only because the window manager gave it the focus: the
            // pupil was on the entry screen.
            if (m_takeBack.isActive())
                takeBack();
            done();
            break;
        case QEvent::MouseButtonPress:
            done();
            break;
        case QEvent::WindowActivate:
            if (watched == m_backdrop)
                m_takeBack.start();
            break;
        default:
            break;
        }
        return false;
    }

private:
    // Longer than the window manager and a busy program take to pass a click's press on after
    // the activation it caused; short enough that a pupil at the start sees no other window lit.
    static constexpr int pressAfterActivation = 300;

    void takeBack()
    {
        if (!m_entry || !m_entry->isVisible())
            return done();
        m_entry->raise();
        m_entry->activateWindow();
    }

    void done()
    {
        m_takeBack.stop();
        qApp->removeEventFilter(this);
        deleteLater();
    }

    QPointer<QWidget> m_backdrop;
    QPointer<QWidget> m_entry;
    QTimer m_takeBack;
};

// mutter 47 (Debian 13) drops the backdrop's maximised state at the map on every start but the
// first one of its session: the backdrop comes up in its restored size behind the entry screen,
// and a click meant for its menu lands on the entry screen. Asked once more after the window
// manager has taken it, mutter keeps it (mutter 43, openbox and KWin keep the first request).
// Only until the pupil first presses something: after that a restored backdrop is the pupil's.
class BackdropStaysMaximised : public QObject {
public:
    explicit BackdropStaysMaximised(QWidget *backdrop)
        : QObject(backdrop)
        , m_backdrop(backdrop)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
            done();
            break;
        case QEvent::WindowStateChange:
            if (watched == m_backdrop && !(m_backdrop->windowState() & Qt::WindowMaximized)) {
                // Not from inside the window manager's own state change.
                QTimer::singleShot(0, m_backdrop, [backdrop = m_backdrop] { backdrop->showMaximized(); });
                done();
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    void done()
    {
        qApp->removeEventFilter(this);
        deleteLater();
    }

    QWidget *m_backdrop;
};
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

void registerVerderScreens(Screens &screens, verder::Variant variant, verder::Oefening &oefening)
{
    screens.registerScreen(ScreenId::frmverder,
                           [variant](Screens &s) { return std::make_unique<verder::frmverder>(s, variant); });
    screens.registerScreen(ScreenId::frmkwartier, [variant, &oefening](Screens &s) {
        return std::make_unique<verder::frmkwartier>(s, variant, oefening);
    });
    screens.registerScreen(ScreenId::frmvijfminuten, [variant, &oefening](Screens &s) {
        return std::make_unique<verder::frmvijfminuten>(s, variant, oefening);
    });
    screens.registerScreen(ScreenId::frmzetklok, [variant, &oefening](Screens &s) {
        return std::make_unique<verder::frmzetklok>(s, variant, oefening);
    });
    screens.registerScreen(ScreenId::frmsamenvatting, make<verder::frmsamenvatting>());
    screens.registerScreen(ScreenId::frmminutenles,
                           [variant](Screens &s) { return std::make_unique<verder::frmminutenles>(s, variant); });
}

App::App(std::function<void()> endProgram, std::optional<verder::Variant> verder, Backdrop backdrop)
    : m_backdrop(backdrop)
    , m_screens(m_random, std::move(endProgram))
{
    registerAllScreens(m_screens);
    if (verder) {
        registerVerderScreens(m_screens, *verder, m_oefening);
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
    if (QScreen *board = ui::homeScreen(); board && m_backdrop == Backdrop::Board)
        ui::showAsBoard(&main, board);
    else
        main.showMaximized();
    new BackdropStaysMaximised(&main);
    // The entry screen must hold the keyboard focus so Enter and Space press its button.
    if (ui::Form *entry = m_screens.existing(ScreenId::frmmecenaat1); entry && entry->isVisible()) {
        entry->raise();
        entry->activateWindow();
        new EntryKeepsFocus(&main, entry);
    }
}

} // namespace app
