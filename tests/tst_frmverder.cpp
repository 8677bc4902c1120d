// SPDX-License-Identifier: GPL-3.0-or-later
// The second part's menu: its places, the ways off it, the carousel it shares with the
// exercise menu, and its focus.

#include "testsupport.h"

#include "ui/units.h"
#include "verder/frmverder.h"

using shell::ScreenId;
using testsupport::StandIn;
using testsupport::WindowLog;

namespace {

// The six carousel pictures in the order clicks move through them. visibleChildren reads this
// list, and the carousel tests index it modulo 6, so after the sixth click the expected picture
// wraps back to the first.
const QStringList carouselOrder{QStringLiteral("imgmeisje"), QStringLiteral("imgwit"),   QStringLiteral("imgchinees"),
                                QStringLiteral("imgkleur"),  QStringLiteral("imgkleur2"), QStringLiteral("imgkleur3")};

} // namespace

class tst_frmverder : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::Registry> registry;

    // The menu is looked up in the registry on every call rather than kept, because init rebuilds
    // the registry for each test. The static_cast holds only because init registers a frmverder
    // factory under this id.
    verder::frmverder &menu() { return static_cast<verder::frmverder &>(registry->screens.screen(ScreenId::frmverder)); }
    verder::frmverder &openMenu()
    {
        // This only shows frmverder because init named it as the menu with setMenu first.
        registry->screens.navigation().openMenuFromEntry();
        return menu();
    }
    // Returns the carousel pictures visible right now, in carouselOrder. The carousel tests expect
    // exactly one name back.
    QStringList visibleChildren()
    {
        QStringList shown;
        for (const QString &name : carouselOrder)
            if (testsupport::control<ui::Image>(&menu(), name)->isVisible())
                shown << name;
        return shown;
    }

private slots:
    void init()
    {
        // A new registry per test, so carousel position, window position and main-window
        // enablement never leak from one test into the next.
        registry = std::make_unique<testsupport::Registry>();
        // setMenu must come before any openMenuFromEntry or returnToMenu, which go to the screen
        // named here.
        registry->screens.navigation().setMenu(ScreenId::frmverder);
        registry->screens.registerScreen(ScreenId::frmverder,
                                         [](shell::Screens &s) { return std::make_unique<verder::frmverder>(s, verder::Variant::Netherlands); });
        // Every place the menu can send the pupil gets a StandIn carrying its screen name. Clicks
        // then have a real window to show, and WindowLog can record steps such as "show
        // frmkwartier".
        const std::pair<ScreenId, const char *> others[] = {{ScreenId::frmkwartier, "frmkwartier"},
                                                            {ScreenId::frmvijfminuten, "frmvijfminuten"},
                                                            {ScreenId::frmzetklok, "frmzetklok"},
                                                            {ScreenId::frmminutenles, "frmminutenles"},
                                                            {ScreenId::frminfo, "frminfo"}};
        for (const auto &[id, name] : others) {
            const QString screenName = QLatin1String(name);
            // The name is captured by value, so the factory still holds it when it runs after the
            // loop has ended.
            registry->screens.registerScreen(id, [screenName](shell::Screens &) { return std::make_unique<StandIn>(screenName); });
        }
    }
    // Destroys every screen, so the next init starts from nothing.
    void cleanup() { registry.reset(); }

    void looksLikeTheExerciseMenu()
    {
        verder::frmverder &m = openMenu();
        QCOMPARE(m.windowTitle(), QStringLiteral("T A K T I K K E N  groep 4"));
        QCOMPARE(m.size(), QSize(684, 484));
        QCOMPARE(m.palette().color(QPalette::Window), QColor(255, 255, 255));
        QCOMPARE(m.Shape1->fill(), std::optional<QColor>(QColor(192, 0, 0)));
        // The places from top to bottom, the lesson set apart in yellow.
        QCOMPARE(m.cmdkwartier->caption(), QStringLiteral("kwartier"));
        QCOMPARE(m.cmdvijfminuten->caption(), QStringLiteral("vijf minuten"));
        QCOMPARE(m.cmdzetklok->caption(), QStringLiteral("zet de klok"));
        QCOMPARE(m.cmdminutenles->caption(), QStringLiteral("de minutenles"));
        QCOMPARE(m.cmdminutenles->backColor(), QColor(255, 255, 128));
        QCOMPARE(m.cmdkwartier->geometry(), QRect(296, 56, 353, 33));
        QCOMPARE(m.cmdvijfminuten->geometry(), QRect(296, 104, 353, 33));
        QCOMPARE(m.cmdzetklok->geometry(), QRect(296, 152, 353, 33));
        QCOMPARE(m.cmdminutenles->geometry(), QRect(296, 320, 353, 33));
        // Only STOP may share zet de klok's row at y 152: any other button there fails, with its
        // name in the message.
        for (auto *button : m.findChildren<ui::Button *>())
            QVERIFY2(button == m.cmdeinde || button == m.cmdzetklok || button->y() != 152, qPrintable(button->objectName()));
        QCOMPARE(m.cmdeinde->picture(), assets::Picture::Stop);
        QCOMPARE(m.Image2->toolTip(), QStringLiteral("https://brimvola.example.org"));
        testsupport::saveShot(&m, QStringLiteral("frmverder"));
    }

    void carouselCyclesThroughTheChildren()
    {
        openMenu();
        // Seven checks and six clicks: click runs from 0 to 6, and no click follows the last
        // check. For example, at click 5 imgkleur3 must show and is clicked; at click 6 the index
        // wraps to 0, so imgmeisje must be back.
        for (int click = 0; click <= 6; ++click) {
            QCOMPARE(visibleChildren(), QStringList{carouselOrder[click % 6]});
            auto *child = testsupport::control<ui::Image>(&menu(), carouselOrder[click % 6]);
            // Each picture is sized to its own asset, so the carousel's size changes from picture
            // to picture.
            QCOMPARE(child->size(), assets::size(*child->picture()));
            if (click < 6)
                QTest::mouseClick(child, Qt::LeftButton);
        }
    }

    void carouselSurvivesAVisitToAnActivity()
    {
        verder::frmverder &m = openMenu();
        // One click moves the carousel on to imgwit before leaving. After the return imgwit must
        // still show, so showing the menu again does not reset the carousel.
        QTest::mouseClick(m.imgmeisje, Qt::LeftButton);
        QTest::mouseClick(m.cmdvijfminuten, Qt::LeftButton);
        QVERIFY(!m.isVisible());
        // returnToMenu is handed the activity screen being left.
        registry->screens.navigation().returnToMenu(registry->screens.screen(ScreenId::frmvijfminuten));
        QVERIFY(m.isVisible());
        QCOMPARE(visibleChildren(), QStringList{QStringLiteral("imgwit")});
    }

    void waysOffTheMenu_data()
    {
        // The steps column is the sequence WindowLog must record, in order.
        QTest::addColumn<QString>("button");  // empty: the window frame's close box
        QTest::addColumn<QStringList>("steps");
        const QString hide = QStringLiteral("hide frmverder");
        const QString disable = QStringLiteral("disable MDIForm2");
        // STOP and the close box both go to frminfo and enable the main window, while each
        // activity disables it.
        const QStringList toAbout{QStringLiteral("show frminfo"), hide, QStringLiteral("enable MDIForm2")};
        QTest::newRow("kwartier") << "cmdkwartier" << QStringList{QStringLiteral("show frmkwartier"), hide, disable};
        QTest::newRow("vijf minuten") << "cmdvijfminuten"
                                      << QStringList{QStringLiteral("show frmvijfminuten"), hide, disable};
        QTest::newRow("zet de klok") << "cmdzetklok" << QStringList{QStringLiteral("show frmzetklok"), hide, disable};
        QTest::newRow("de minutenles") << "cmdminutenles"
                                       << QStringList{QStringLiteral("show frmminutenles"), hide, disable};
        QTest::newRow("STOP") << "cmdeinde" << toAbout;
        QTest::newRow("close box") << QString() << toAbout;
    }
    void waysOffTheMenu()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, steps);
        verder::frmverder &m = openMenu();
        // The main window starts in the opposite state to the one the row ends in. Activity rows
        // start enabled and must end disabled; STOP and close-box rows start disabled and must end
        // enabled. Either way the test sees a real change.
        const bool disables = steps.last().startsWith(QStringLiteral("disable"));
        registry->screens.mainWindow().setEnabled(disables);

        // The log starts after the menu is open, so only the steps of leaving are recorded.
        WindowLog log;
        if (button.isEmpty())
            QVERIFY(!m.close());
        else
            QTest::mouseClick(testsupport::control<ui::Button>(&m, button), Qt::LeftButton);

        QCOMPARE(log.steps, steps);
        QVERIFY(!m.isVisible());
        QCOMPARE(registry->screens.mainWindow().isEnabled(), !disables);
    }

    void centredOnlyWhenFirstShown()
    {
        verder::frmverder &m = openMenu();
        // Pixel sizes are converted to twips, the unit that left() and top() report, so the
        // expected centre compares directly.
        const QSizeF desktop = QSizeF(m.screen()->geometry().size()) * ui::twipsPerPixel;
        const QPointF centred = ui::centredPosition(desktop, QSizeF(m.frameGeometry().size()) * ui::twipsPerPixel);
        QCOMPARE(m.left(), float(centred.x()));
        QCOMPARE(m.top(), float(centred.y()));
        // The moved position must survive a trip to an activity and back, so the menu centres
        // itself only on its first show.
        m.setLeft(300);
        m.setTop(450);
        QTest::mouseClick(m.cmdkwartier, Qt::LeftButton);
        registry->screens.navigation().returnToMenu(registry->screens.screen(ScreenId::frmkwartier));
        QCOMPARE(m.left(), 300.0f);
        QCOMPARE(m.top(), 450.0f);
    }

    // Unlike the exercise menu's STOP, the first activity holds the focus: Enter opens it.
    void keysStartAtTheFirstActivity()
    {
        verder::frmverder &m = openMenu();
        // The focus checks need the window to be active; before that, focusWidget may not be the
        // menu's button.
        QVERIFY(QTest::qWaitForWindowActive(&m));
        QCOMPARE(QApplication::focusWidget(), m.cmdkwartier);
        QStringList order;
        QWidget *w = m.cmdkwartier;
        // Walks the focus chain from cmdkwartier, keeping only widgets that take Tab focus, until
        // it arrives back there. The cap of 10 ends the loop if the chain never returns.
        do {
            if (w->focusPolicy() & Qt::TabFocus)
                order << w->objectName();
            w = w->nextInFocusChain();
        } while (w != m.cmdkwartier && order.size() < 10);
        QCOMPARE(order, (QStringList{"cmdkwartier", "cmdvijfminuten", "cmdzetklok", "cmdminutenles", "cmdeinde"}));
        // Return on the focused first button must open kwartier, just as a click does.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(registry->screens.screen(ScreenId::frmkwartier).isVisible());
    }
};

KLOK_TEST_MAIN(tst_frmverder)
#include "tst_frmverder.moc"
