// SPDX-License-Identifier: GPL-3.0-or-later
// The order in which screens open, hide and disable one another, with stand-in screens.

#include "testsupport.h"

#include "ui/form.h"

#include <QMenuBar>
#include <QSignalSpy>

using shell::ScreenId;

namespace {

// A screen that records its load and activate events into a shared log.
class LoggingForm final : public ui::Form {
public:
    // The name is passed as both the object name and the title; the expected logs depend on
    // objectName() returning it unchanged, as in "load frmbasis".
    LoggingForm(const QString &name, QStringList &log)
        : ui::Form(name, name, 3000, 2000, ui::FrameStyle::Sizable)
        , m_log(log)
    {
    }
    // Appends "load <name>" so tests can count how often a screen ran its load step; a count of 1
    // over several visits shows the screen was loaded only once.
    void Form_Load() override { m_log << QStringLiteral("load ") + objectName(); }
    // Appends "activate <name>" each time the screen is activated, interleaved with the window
    // log's show, hide, enable and disable entries in one list.
    void Form_Activate() override { m_log << QStringLiteral("activate ") + objectName(); }

private:
    // Refers to the test's own log, which outlives every form because the registry is reset in
    // cleanup while the log stays a member.
    QStringList &m_log;
};


// Indexed by ScreenId value: the factory in init gives ScreenId(i) the name names[i], so this
// order must match the order of the ScreenId values.
const char *names[] = {"frmmecenaat1", "frmbasis",  "frmuur",      "frmuurhalf",     "frmuurenhalf", "frmleeruur",
                       "frminfo",      "frmverder", "frmkwartier", "frmvijfminuten", "frmminutenles", "frmzetklok", "frmsamenvatting"};
// Fails the build if a screen is added or removed without its name here.
static_assert(std::size(names) == shell::screenCount, "a name for every screen");

} // namespace

class NavigationTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::Registry> registry;
    // One list shared by every LoggingForm and the window log, so the order of all events can be
    // compared directly.
    QStringList log;
    // Built after the registry in init and destroyed before it in cleanup, so it never outlives
    // the windows it watches.
    std::unique_ptr<testsupport::WindowLog> windowLog;
    // How often each screen's factory ran; 0 proves a screen was never made and 1 proves it was
    // reused across visits.
    int created[shell::screenCount] = {};

    ui::Form &screen(ScreenId id) { return registry->screens.screen(id); }
    shell::Navigation &nav() { return registry->screens.navigation(); }

private slots:
    // Runs before every test: it clears the log and counters, builds a fresh registry, and
    // registers a logging factory for every screen id.
    void init()
    {
        log.clear();
        std::fill(std::begin(created), std::end(created), 0);
        registry = std::make_unique<testsupport::Registry>();
        for (int i = 0; i < shell::screenCount; ++i) {
            // i is captured by value, so each factory counts and names its own screen.
            registry->screens.registerScreen(ScreenId(i), [this, i](shell::Screens &) {
                ++created[i];
                return std::make_unique<LoggingForm>(QLatin1String(names[i]), log);
            });
        }
        windowLog = std::make_unique<testsupport::WindowLog>(&log);
    }
    void cleanup()
    {
        // The window log goes first, then the registry and its windows.
        windowLog.reset();
        registry.reset();
    }

    // Loading the backdrop alone must show only the entry screen, leave the about screen unmade,
    // and keep the backdrop enabled.
    void startShowsEntryFirstAndLoadsNothingElse()
    {
        registry->screens.mainWindow().MDIForm_Load();
        QCOMPARE(log, QStringList({"load frmmecenaat1", "show frmmecenaat1", "activate frmmecenaat1"}));
        QVERIFY(!registry->screens.existing(ScreenId::frminfo));
        QVERIFY(registry->screens.mainWindow().isEnabled());
    }

    void sequences_data()
    {
        // Each row holds the action under test as a callable on the test object, so one test body
        // can replay rows that go through the navigation or through a menu action.
        QTest::addColumn<std::function<void(NavigationTest &)>>("trigger");
        QTest::addColumn<QStringList>("expected");
        // The backdrop is already disabled on the way to and from an activity: disabling it again sends no event.
        using Steps = QStringList;
        QTest::newRow("entry button") << std::function<void(NavigationTest &)>([](NavigationTest &t) { t.nav().openMenuFromEntry(); })
                                      << Steps{"hide frmmecenaat1", "load frmbasis", "show frmbasis", "activate frmbasis", "disable MDIForm2"};
        QTest::newRow("menu item Basis") << std::function<void(NavigationTest &)>([](NavigationTest &t) { t.registry->screens.mainWindow().aftrek2->trigger(); })
                                         << Steps{"hide frmmecenaat1", "load frmbasis", "show frmbasis", "activate frmbasis", "disable MDIForm2"};
        QTest::newRow("menu to activity") << std::function<void(NavigationTest &)>([](NavigationTest &t) { t.nav().openActivity(ScreenId::frmuurhalf); })
                                          << Steps{"load frmuurhalf", "show frmuurhalf", "activate frmuurhalf", "hide frmbasis"};
        QTest::newRow("menu STOP") << std::function<void(NavigationTest &)>([](NavigationTest &t) { t.nav().openAbout(); })
                                   << Steps{"load frminfo", "show frminfo", "activate frminfo", "hide frmbasis", "enable MDIForm2"};
        QTest::newRow("activity back") << std::function<void(NavigationTest &)>([](NavigationTest &t) { t.nav().returnToMenu(t.screen(ScreenId::frmuur)); })
                                       << Steps{"show frmbasis", "activate frmbasis", "hide frmuur"};
    }
    void sequences()
    {
        QFETCH(std::function<void(NavigationTest &)>, trigger);
        QFETCH(QStringList, expected);
        // Bring the program into the state the trigger belongs to, without logging that.
        registry->screens.mainWindow().show();
        registry->screens.mainWindow().MDIForm_Load();
        // Rows other than the two entry rows start from the exercise menu; "activity back" also
        // opens frmuur so there is an activity to leave.
        if (QTest::currentDataTag() != QByteArray("entry button") && QTest::currentDataTag() != QByteArray("menu item Basis")) {
            nav().openMenuFromEntry();
            if (QTest::currentDataTag() == QByteArray("activity back"))
                nav().openActivity(ScreenId::frmuur);
        }
        // Setup events are discarded, so only the trigger's own steps are compared.
        log.clear();
        trigger(*this);
        // The lists are compared as joined strings so that a mismatch prints both whole sequences.
        QCOMPARE(log.join(QLatin1String(", ")), expected.join(QLatin1String(", ")));
        // Of these rows, only "menu STOP" ends with the backdrop enabled; every other row leaves
        // it disabled.
        QCOMPARE(registry->screens.mainWindow().isEnabled(), QTest::currentDataTag() == QByteArray("menu STOP"));
    }

    // A part with a menu of its own: every way to and from the exercise menu leads to that
    // menu instead, in the same order, and the exercise menu is never made.
    void anotherPartsMenu_data()
    {
        // The way is a plain string that the test body maps to a setup and a trigger.
        QTest::addColumn<QString>("way");
        QTest::addColumn<QStringList>("expected");
        using Steps = QStringList;
        QTest::newRow("entry button") << "entry button"
                                      << Steps{"hide frmmecenaat1", "load other menu", "show other menu",
                                               "activate other menu", "disable MDIForm2"};
        QTest::newRow("menu item Basis") << "Basis"
                                         << Steps{"hide frmmecenaat1", "load other menu", "show other menu",
                                                  "activate other menu", "disable MDIForm2"};
        QTest::newRow("menu to activity") << "activity"
                                          << Steps{"load frmuur", "show frmuur", "activate frmuur", "hide other menu"};
        QTest::newRow("activity back") << "back" << Steps{"show other menu", "activate other menu", "hide frmuur"};
        QTest::newRow("menu STOP") << "STOP"
                                   << Steps{"load frminfo", "show frminfo", "activate frminfo", "hide other menu",
                                            "enable MDIForm2"};
        // With the about screen already open, Basis shows the menu beside it; the menu is shown
        // again rather than loaded, and the about screen is not hidden.
        QTest::newRow("Basis beside the about screen") << "Basis after STOP"
                                                       << Steps{"show other menu", "activate other menu",
                                                                "disable MDIForm2"};
    }
    void anotherPartsMenu()
    {
        QFETCH(QString, way);
        QFETCH(QStringList, expected);
        // The stand-in menu takes the slot of a screen this walk does not visit.
        const ScreenId other = ScreenId::frmuurenhalf;
        registry->screens.registerScreen(other, [this](shell::Screens &) {
            return std::make_unique<LoggingForm>(QStringLiteral("other menu"), log);
        });
        // Set before the backdrop loads, so every route to the menu already points at the
        // substitute.
        nav().setMenu(other);
        auto &main = registry->screens.mainWindow();
        main.show();
        main.MDIForm_Load();
        // Setup mirrors sequences(): reach the menu unless the row starts from the entry screen,
        // then open an activity or the about screen as the way needs.
        if (way != "entry button" && way != "Basis")
            nav().openMenuFromEntry();
        if (way == "back")
            nav().openActivity(ScreenId::frmuur);
        if (way == "Basis after STOP")
            nav().openAbout();
        // Only the chosen way's events are checked.
        log.clear();

        if (way == "entry button")
            nav().openMenuFromEntry();
        else if (way == "Basis" || way == "Basis after STOP")
            main.aftrek2->trigger();
        else if (way == "activity")
            nav().openActivity(ScreenId::frmuur);
        else if (way == "back")
            nav().returnToMenu(screen(ScreenId::frmuur));
        else if (way == "STOP")
            nav().openAbout();
        QCOMPARE(log.join(QLatin1String(", ")), expected.join(QLatin1String(", ")));
        // The regular exercise menu's factory must never have run on any of these ways.
        QCOMPARE(created[int(ScreenId::frmbasis)], 0);
    }

    // Three visits with a property set each time: a single load, three activations, one factory
    // call, and "kept" ending at 2 (the last visit's value) show that the same object is reused.
    void screensLoadOnceAndActivateEachVisitKeepingState()
    {
        registry->screens.mainWindow().MDIForm_Load();
        nav().openMenuFromEntry();
        for (int visit = 0; visit < 3; ++visit) {
            nav().openActivity(ScreenId::frmleeruur);
            screen(ScreenId::frmleeruur).setProperty("kept", visit);
            nav().returnToMenu(screen(ScreenId::frmleeruur));
        }
        QCOMPARE(log.count("load frmleeruur"), 1);
        QCOMPARE(log.count("activate frmleeruur"), 3);
        QCOMPARE(created[int(ScreenId::frmleeruur)], 1);
        QCOMPARE(screen(ScreenId::frmleeruur).property("kept").toInt(), 2);
    }

    // With the second part, its menu stands where the exercise menu does, on every way in and
    // out; the exercise menu is never made.
    void secondPartGoesThroughItsOwnMenu()
    {
        // The real second-part screen stands in as the menu, with its own id and factory from
        // init.
        nav().setMenu(ScreenId::frmverder);
        registry->screens.mainWindow().show();
        registry->screens.mainWindow().MDIForm_Load();
        log.clear();
        // Entering through the menu action, then visiting an activity, returning, and opening
        // about; the whole chain is checked in one log.
        registry->screens.mainWindow().aftrek2->trigger();
        nav().openActivity(ScreenId::frmkwartier);
        nav().returnToMenu(screen(ScreenId::frmkwartier));
        nav().openAbout();
        QCOMPARE(log.join(QLatin1String(", ")),
                 QStringList({"hide frmmecenaat1", "load frmverder", "show frmverder", "activate frmverder",
                              "disable MDIForm2", "load frmkwartier", "show frmkwartier", "activate frmkwartier",
                              "hide frmverder", "show frmverder", "activate frmverder", "hide frmkwartier",
                              "load frminfo", "show frminfo", "activate frminfo", "hide frmverder", "enable MDIForm2"})
                     .join(QLatin1String(", ")));
        QCOMPARE(created[int(ScreenId::frmbasis)], 0);
    }

    // Without loading the backdrop first, ending the farewell must hide the about screen and call
    // the registry's end exactly once, and only after farewellEnded.
    void farewellHidesAboutThenEnds()
    {
        nav().openMenuFromEntry();
        nav().openAbout();
        QCOMPARE(registry->ended, 0);
        log.clear();
        nav().farewellEnded();
        // Only the hide is logged; the backdrop's state is not touched here.
        QCOMPARE(log, QStringList{"hide frminfo"});
        QCOMPARE(registry->ended, 1);
    }

    // Basis pressed while the about screen is up shows the menu next to it, keeps the entry screen
    // hidden, and disables the backdrop again.
    void basisWhileAboutShowsMenuBesideIt()
    {
        registry->screens.mainWindow().MDIForm_Load();
        nav().openMenuFromEntry();
        nav().openAbout();
        registry->screens.mainWindow().aftrek2->trigger();
        QVERIFY(screen(ScreenId::frminfo).isVisible());
        QVERIFY(screen(ScreenId::frmbasis).isVisible());
        QVERIFY(!screen(ScreenId::frmmecenaat1).isVisible());
        QVERIFY(!registry->screens.mainWindow().isEnabled());
    }

    void disabledBackdropTakesNoInputAndStaysVisible()
    {
        auto &main = registry->screens.mainWindow();
        main.show();
        main.MDIForm_Load();
        nav().openMenuFromEntry();
        QVERIFY(main.isVisible());
        QVERIFY(!main.isEnabled());
        QVERIFY(!main.menuBar()->isEnabled());
        // Closing the disabled backdrop does nothing; closing it while enabled asks to end.
        QSignalSpy closes(&main, &ui::MainWindow::closeRequested);
        // Both close attempts return false, so the backdrop stays visible; only while enabled does
        // it emit closeRequested.
        QVERIFY(!main.close());
        QCOMPARE(closes.count(), 0);
        // Opening about re-enables the backdrop, so the next close attempt emits the request once.
        nav().openAbout();
        QVERIFY(!main.close());
        QCOMPARE(closes.count(), 1);
        QVERIFY(main.isVisible());
    }

    void activationCountsOnlyChangesAmongOurWindows()
    {
        registry->screens.mainWindow().show();
        registry->screens.mainWindow().MDIForm_Load();
        log.clear();
        // The window system reporting the same screen active again (a return from another program).
        ui::noteActivated(&screen(ScreenId::frmmecenaat1));
        QVERIFY(!log.contains("activate frmmecenaat1"));
        // The pupil clicks the enabled backdrop, then the entry screen again.
        ui::noteActivated(&registry->screens.mainWindow());
        ui::noteActivated(&screen(ScreenId::frmmecenaat1));
        QCOMPARE(log.count("activate frmmecenaat1"), 1);
    }
};

// Defines the test program's entry point for this class.
KLOK_TEST_MAIN(NavigationTest)
#include "tst_navigation.moc"
