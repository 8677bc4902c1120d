// SPDX-License-Identifier: GPL-3.0-or-later
// klokkijken: learn to read the clock at the full and the half hours.

#include "assets/catalogue.h"
#include "app/app.h"
#include "app/commandline.h"
#include "app/verslag.h"
#include "shell/screens.h"
#include "ui/platform.h"
#include "ui/screenfit.h"
#include "ui/units.h"
#include "voice/voorlezen.h"

#include <QApplication>
#include <QDateTime>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

namespace {

bool haveDisplay()
{
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform)
        return true;
    const char *x11 = std::getenv("DISPLAY");
    const char *wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

// The farewell ends everything at once: no window closes one by one, no handler runs after.
// Only the program's own streams are flushed: a library's stream may stay locked by a thread
// that waits on a service that does not answer.
[[noreturn]] void endAtOnce(int code)
{
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(code);
}

} // namespace

int main(int argc, char **argv)
{
    const QDateTime started = QDateTime::currentDateTime();
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << app::argumentText(argv[i]);
    const app::CommandLine commandLine = app::parseCommandLine(arguments, app::desktopVariant());
    if (!commandLine.run) {
        std::fputs(app::argumentBytes(commandLine.out).constData(), stdout);
        std::fputs(app::argumentBytes(commandLine.err).constData(), stderr);
        return commandLine.exitCode;
    }
    // Qt reads its own -platform and -display from argv; the checks below read the environment.
    if (!commandLine.qt.platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", app::argumentBytes(commandLine.qt.platform));
    if (!commandLine.qt.display.isEmpty())
        qputenv("DISPLAY", app::argumentBytes(commandLine.qt.display));

    if (!haveDisplay()) {
        // The hint names the program as it was started: the build tree's or the installed one.
        std::fprintf(stderr,
                     "klokkijken needs a graphical desktop, and none was found"
                     " (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
                     "Start it from a desktop session, or without one under a virtual display:\n"
                     "    xvfb-run -a %s\n",
                     argc > 0 && argv[0] && *argv[0] ? argv[0] : "klokkijken");
        return 1;
    }
    ui::choosePlatform();
    ui::WindowSystemCheck windowSystem;
    if (!windowSystem.problem().isEmpty()) {
        // Qt would abort with a page about platform plugins.
        std::fprintf(stderr, "klokkijken: cannot open a window: %s\n", windowSystem.problem().toLocal8Bit().constData());
        return 1;
    }
    // The teacher's record, once a window can be shown and before any is: a file that cannot
    // be written ends the start here, one that fails later is said once and the game goes on.
    app::Verslag verslag(*commandLine.run, started, [](const QString &line) {
        std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    });
    if (const QString problem = verslag.open(); !problem.isEmpty()) {
        std::fprintf(stderr, "%s\n", problem.toLocal8Bit().constData());
        return 1;
    }

    QApplication application(argc, argv);
    windowSystem.release();
    // The window class (X11) and app id (Wayland) that tie the windows to the menu entry; the
    // class is both entries' StartupWMClass, the app id names the entry of the part that runs.
    QApplication::setApplicationName(QStringLiteral("klokkijken"));
    QApplication::setDesktopFileName(commandLine.run->verder ? QStringLiteral("org.example.brimvola.klokkijken.verder")
                                                             : QStringLiteral("org.example.brimvola.klokkijken"));
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setQuitOnLastWindowClosed(false);
    // Before the first window and font: every window is made at the scale chosen here.
    ui::applyScreenFit({shell::largestClientWidthTwips, shell::largestClientHeightTwips},
                       commandLine.run->bord ? ui::Fit::Board : ui::Fit::Shrink);
    assets::registerFonts();
    QApplication::setFont(ui::layoutFont(QStringLiteral("MS Sans Serif"), 8.25));

    const app::Options &options = *commandLine.run;
    std::unique_ptr<voice::Voorlezen> voorlezen;
    const auto farewell = [&voorlezen] {
        if (voorlezen)
            voorlezen->speaker.hush();
        endAtOnce(0);
    };
    app::App klok(farewell, options.verder ? std::optional(options.variant) : std::nullopt,
                  options.bord ? app::Backdrop::Board : app::Backdrop::Maximised);
    verslag.follow(klok.oefening());
    klok.start();
    if (commandLine.run->voorlezen)
        voorlezen = std::make_unique<voice::Voorlezen>();
    const int code = application.exec();
    if (!voorlezen)
        return code;
    // The backdrop was closed: the voice has a moment to let go, and then the end comes as
    // at the farewell, whatever the speech service still holds.
    voorlezen.reset();
    endAtOnce(code);
}
