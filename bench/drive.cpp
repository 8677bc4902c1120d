// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the whole program headless (QT_QPA_PLATFORM=offscreen), mostly for callgrind.
//
//     drive startup   the program's own start-up, step by step as main() does it, ending
//                     once the backdrop and the entry screen have painted: run it with
//                     callgrind's defaults and the total is the start-up's cost.
//     drive answers   for each exercise, twice: one Start and one right answer through the
//                     screen's handlers, then the repaint they cause, each counted between
//                     callgrind's client requests and dumped under its own name; run it
//                     with --instr-atstart=no so nothing else is counted.
//     drive farewell  not for callgrind: opens the about screen and prints, in ns from just
//                     before its timer starts, when its 150th tick came and when the program
//                     was told to end (the 151st tick), so the timer's own accuracy can be
//                     told apart from what the process's exit adds.
//     drive drag      not for callgrind, and on X (xcb), not offscreen: "zet de klok" with its
//                     hour hand dragged round the dial twice by pointer motions the X server
//                     itself makes (XTEST), and for each motion the ns from sending it to the
//                     end of the repaint it causes (the picture sent to the server); then, side
//                     by side, the ns from placing the first part's hour hand to the end of its
//                     repaint. Prints one JSON object.

#include "bench/firstpaint.h"

#include "assets/catalogue.h"
#include "exercises/frmleeruur.h"
#include "exercises/frmuur.h"
#include "exercises/frmuurenhalf.h"
#include "exercises/frmuurhalf.h"
#include "app/app.h"
#include "shell/frminfo.h"
#include "shell/navigation.h"
#include "ui/units.h"
#include "verder/frmzetklok.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <valgrind/callgrind.h>

#include <QApplication>
#include <QByteArray>
#include <QElapsedTimer>
#include <QWindow>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <numbers>
#include <vector>

namespace {

[[noreturn]] void endAtOnce()
{
    std::fflush(nullptr);
    std::_Exit(0);
}

// The application as main() sets it up; kept in step with app/main.cpp by hand.
void setUpApplication()
{
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setQuitOnLastWindowClosed(false);
    assets::registerFonts();
    QApplication::setFont(ui::layoutFont(QStringLiteral("MS Sans Serif"), 8.25));
}

// Everything that is due: shows, exposes, the repaints that updates asked for.
void settle()
{
    for (int pass = 0; pass < 5; ++pass) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

// Counts `handlers` and the repaint after it as two dumps named after `what`.
void measure(const QByteArray &what, const std::function<void()> &handlers)
{
    CALLGRIND_START_INSTRUMENTATION;
    CALLGRIND_ZERO_STATS;
    handlers();
    CALLGRIND_DUMP_STATS_AT((what + " | handlers").constData());
    settle();
    CALLGRIND_DUMP_STATS_AT((what + " | repaint").constData());
    CALLGRIND_STOP_INSTRUMENTATION;
}

int startup(int argc, char **argv)
{
    QApplication app(argc, argv);
    setUpApplication();
    bench::ExitAfterFirstPaint exitAfter{QStringLiteral("MDIForm2"), QStringLiteral("frmmecenaat1")};
    app::App klok(endAtOnce);
    klok.start();
    return app.exec();
}

int answers(int argc, char **argv)
{
    QApplication app(argc, argv);
    setUpApplication();
    bool ended = false;
    app::App klok([&ended] { ended = true; });
    klok.start();
    settle();
    shell::Screens &screens = klok.screens();
    shell::Navigation &navigation = screens.navigation();
    navigation.openMenuFromEntry();
    settle();

    for (int round = 1; round <= 2; ++round) {
        const QByteArray nth = " #" + QByteArray::number(round);

        navigation.openActivity(shell::ScreenId::frmuur);
        settle();
        auto &uur = static_cast<exercises::frmuur &>(screens.screen(shell::ScreenId::frmuur));
        measure("frmuur" + nth, [&] {
            uur.cmdstart_Click();
            uur.cmduur_Click(uur.wijzeruur);
        });
        uur.cmdeinde_Click();
        settle();

        navigation.openActivity(shell::ScreenId::frmuurhalf);
        settle();
        auto &half = static_cast<exercises::frmuurhalf &>(screens.screen(shell::ScreenId::frmuurhalf));
        measure("frmuurhalf" + nth, [&] {
            half.cmdstart_Click();
            half.cmduur_Click(half.wijzeruur);
        });
        half.cmdeinde_Click();
        settle();

        navigation.openActivity(shell::ScreenId::frmuurenhalf);
        settle();
        auto &mixed = static_cast<exercises::frmuurenhalf &>(screens.screen(shell::ScreenId::frmuurenhalf));
        // The kind of question is drawn at Start; the answer takes the kind's own two clicks.
        measure("frmuurenhalf" + nth, [&] {
            mixed.cmdstart_Click();
            if (mixed.soortvraag == 1) {
                mixed.cmdkiesuur_Click();
                mixed.cmduur_Click(mixed.wijzeruur);
            } else {
                mixed.cmdkieshalf_Click();
                mixed.cmdhalfuur_Click(mixed.wijzerhalfuur);
            }
        });
        mixed.cmdeinde_Click();
        settle();

        navigation.openActivity(shell::ScreenId::frmleeruur);
        settle();
        auto &lesson = static_cast<exercises::frmleeruur &>(screens.screen(shell::ScreenId::frmleeruur));
        // The lesson asks nothing: its Start is the whole step.
        measure("frmleeruur" + nth, [&] { lesson.cmdstart_Click(); });
        lesson.cmdeinde_Click();
        settle();
    }
    if (ended)
        std::fprintf(stderr, "drive: the program ended on its own during the walk\n");
    std::fflush(nullptr);
    std::_Exit(ended ? 1 : 0);
}

int farewell(int argc, char **argv)
{
    QApplication app(argc, argv);
    setUpApplication();
    QElapsedTimer clock;
    qint64 tick150 = -1;
    app::App klok([&] {
        std::printf("%lld %lld\n", static_cast<long long>(tick150), static_cast<long long>(clock.nsecsElapsed()));
        endAtOnce();
    });
    klok.start();
    settle();
    shell::Screens &screens = klok.screens();
    screens.navigation().openMenuFromEntry();
    settle();
    // Built beforehand, so the clock starts just before the load that enables the timer.
    auto &about = static_cast<shell::frminfo &>(screens.screen(shell::ScreenId::frminfo));
    QObject::connect(about.Timer1, &ui::Timer::tick, &app, [&] {
        if (about.telstand == 150)
            tick150 = clock.nsecsElapsed();
    });
    clock.start();
    screens.navigation().openAbout();
    return app.exec();
}

// Counts the paints of one control, so a measurement knows when its repaint has run.
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget *control) { control->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Runs the event loop until the control has painted once more; the flush to the server follows
// the paint in the same pass, so the pass is over when it returns.
bool untilPainted(PaintCount &count, int before)
{
    QElapsedTimer limit;
    limit.start();
    while (count.paints == before) {
        if (limit.elapsed() > 2000)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return true;
}

void printSamples(const char *name, const std::vector<qint64> &ns, bool last)
{
    std::printf("\"%s\": [", name);
    for (std::size_t i = 0; i < ns.size(); ++i)
        std::printf("%s%lld", i ? ", " : "", static_cast<long long>(ns[i]));
    std::printf("]%s", last ? "}\n" : ", ");
}

int drag(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::fprintf(stderr, "drive drag: needs X (xcb), not %s\n", qPrintable(QGuiApplication::platformName()));
        return 2;
    }
    setUpApplication();
    app::App klok([] {}, verder::Variant::Netherlands);
    klok.start();
    settle();
    shell::Screens &screens = klok.screens();
    shell::Navigation &navigation = screens.navigation();
    navigation.openMenuFromEntry();
    settle();
    navigation.openActivity(shell::ScreenId::frmzetklok);
    auto &zet = static_cast<verder::frmzetklok &>(screens.screen(shell::ScreenId::frmzetklok));
    QElapsedTimer wait;
    wait.start();
    while (!(zet.windowHandle() && zet.windowHandle()->isExposed()) && wait.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    settle();

    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return 2;
    // Where a point of the dial is on the X screen, in device pixels.
    QWidget *face = zet.klok().klokvlak;
    const qreal scale = zet.devicePixelRatioF();
    const auto onScreen = [&](double degrees, double twips) {
        const double a = degrees * std::numbers::pi / 180.0;
        const QPointF local = ui::twipsPoint(3720 + twips * std::sin(a), 3720 - twips * std::cos(a));
        const QPointF global = QPointF(face->mapToGlobal(QPoint(0, 0))) + local;
        return QPoint(int(std::lround(global.x() * scale)), int(std::lround(global.y() * scale)));
    };
    const auto motion = [&](QPoint at) {
        XTestFakeMotionEvent(display, -1, at.x(), at.y(), 0);
        XFlush(display);
    };

    // The hour hand at twelve, taken at its middle and turned round twice, a degree at a time.
    PaintCount hourPaints(zet.klok().uurwijzer);
    motion(onScreen(0, 1500));
    settle();
    XTestFakeButtonEvent(display, 1, True, 0);
    XFlush(display);
    while (!zet.klok().uurwijzer->isVastgehouden() && wait.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    std::vector<qint64> dragged;
    QElapsedTimer clock;
    for (int degree = 1; degree <= 720; ++degree) {
        const int before = hourPaints.paints;
        clock.start();
        motion(onScreen(degree, 1500));
        if (!untilPainted(hourPaints, before))
            return 1;
        dragged.push_back(clock.nsecsElapsed());
    }
    XTestFakeButtonEvent(display, 1, False, 0);
    XFlush(display);
    settle();
    XCloseDisplay(display);

    // The first part's clock: its hour hand placed at each hour in turn, and repainted.
    zet.cmdeinde_Click();
    settle();
    navigation.openActivity(shell::ScreenId::frmuur);
    settle();
    auto &uur = static_cast<exercises::frmuur &>(screens.screen(shell::ScreenId::frmuur));
    PaintCount clockPaints(uur.lijnuur);
    std::vector<qint64> placed;
    for (int step = 1; step <= 240; ++step) {
        const int before = clockPaints.paints;
        clock.start();
        uur.zetuurwijzer(step % 12 + 1);
        if (!untilPainted(clockPaints, before))
            return 1;
        placed.push_back(clock.nsecsElapsed());
    }
    std::printf("{\"scale\": %g, ", scale);
    printSamples("drag_ns", dragged, false);
    printSamples("clock_ns", placed, true);
    std::fflush(nullptr);
    std::_Exit(0);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], "drag") == 0)
        return drag(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "startup") == 0)
        return startup(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "answers") == 0)
        return answers(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "farewell") == 0)
        return farewell(argc, argv);
    std::fprintf(stderr, "usage: drive startup|answers|farewell   (QT_QPA_PLATFORM=offscreen)\n"
                         "       drive drag                       (on X)\n");
    return 2;
}
