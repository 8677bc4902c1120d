// SPDX-License-Identifier: GPL-3.0-or-later
// The exercise menu: the carousel of children, the ways off the menu and its focus.

#include "testsupport.h"

#include "shell/frmbasis.h"
#include "ui/units.h"

using shell::ScreenId;

namespace {

using testsupport::StandIn;
using testsupport::WindowLog;

// The order in which the menu shows its six images, one at a time; each click on the visible one
// moves to the next, and the sixth wraps back to the first.
const QStringList carouselOrder{QStringLiteral("imgmeisje"), QStringLiteral("imgwit"),   QStringLiteral("imgchinees"),
                                QStringLiteral("imgkleur"),  QStringLiteral("imgkleur2"), QStringLiteral("imgkleur3")};

} // namespace

// Each test builds a fresh Registry in init, with the real menu and named StandIns for the screens
// it leads to, and drops it in cleanup so no window outlives a test.
class FrmbasisTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::Registry> registry;

    // The cast holds because init registers a shell::frmbasis under this id.
    shell::frmbasis &menu() { return static_cast<shell::frmbasis &>(registry->screens.screen(ScreenId::frmbasis)); }
    // Opens the menu through navigation, as the program's entry does, rather than by showing the
    // window directly.
    shell::frmbasis &openMenu()
    {
        registry->screens.navigation().openMenuFromEntry();
        return menu();
    }
    // Lists the carousel images that are visible, in carousel order; a correct menu shows exactly
    // one.
    QStringList visibleChildren()
    {
        QStringList shown;
        for (const QString &name : carouselOrder)
            if (testsupport::control<ui::Image>(&menu(), name)->isVisible())
                shown << name;
        return shown;
    }
    // Null unless exactly one image is visible; callers compare visibleChildren first.
    ui::Image *visibleChild()
    {
        const QStringList shown = visibleChildren();
        return shown.size() == 1 ? testsupport::control<ui::Image>(&menu(), shown.first()) : nullptr;
    }

private slots:
    void init()
    {
        registry = std::make_unique<testsupport::Registry>();
        registry->screens.registerScreen(ScreenId::frmbasis,
                                         [](shell::Screens &s) { return std::make_unique<shell::frmbasis>(s); });
        // The menu's destinations are StandIns carrying only a name, which WindowLog's steps
        // repeat, as in "show frmuur".
        const std::pair<ScreenId, const char *> others[] = {{ScreenId::frmuur, "frmuur"},
                                                            {ScreenId::frmuurhalf, "frmuurhalf"},
                                                            {ScreenId::frmuurenhalf, "frmuurenhalf"},
                                                            {ScreenId::frmleeruur, "frmleeruur"},
                                                            {ScreenId::frminfo, "frminfo"}};
        for (const auto &[id, name] : others) {
            const QString screenName = QLatin1String(name);
            // screenName is captured by value, so the factory does not refer to the loop's
            // variable.
            registry->screens.registerScreen(id, [screenName](shell::Screens &) {
                return std::make_unique<StandIn>(screenName);
            });
        }
    }
    void cleanup() { registry.reset(); }

    void carouselCyclesThroughTheChildren()
    {
        openMenu();
        // click runs from 0 to 6 with index click % 6, so the seventh check expects imgmeisje
        // again after six clicks.
        for (int click = 0; click <= 6; ++click) {
            const QString expected = carouselOrder[click % 6];
            QCOMPARE(visibleChildren(), QStringList{expected});
            ui::Image *child = visibleChild();
            // Never stretched: the control is exactly as large as its picture.
            QCOMPARE(child->size(), assets::size(*child->picture()));
            QCOMPARE(child->toolTip(), QStringLiteral("klik"));
            // No click follows the last check, which only observes the wrap.
            if (click < 6)
                QTest::mouseClick(child, Qt::LeftButton);
        }
    }

    void clickWhereNoChildIsVisibleDoesNothing()
    {
        shell::frmbasis &m = openMenu();
        QTest::mouseClick(m.imgmeisje, Qt::LeftButton);
        QCOMPARE(visibleChildren(), QStringList{QStringLiteral("imgwit")});

        // The girl's top half, now empty: the boy begins lower down.
        const QPoint empty = m.imgmeisje->geometry().topLeft() + QPoint(60, 40);
        QVERIFY(!m.imgwit->geometry().contains(empty));
        QWidget *hit = m.childAt(empty);
        // Clicks whatever widget lies under the point, or the menu itself, with the position
        // mapped into that widget's coordinates.
        QTest::mouseClick(hit ? hit : &m, Qt::LeftButton, {}, hit ? hit->mapFrom(&m, empty) : empty);
        QCOMPARE(visibleChildren(), QStringList{QStringLiteral("imgwit")});
    }

    void carouselSurvivesAVisitToAnActivity()
    {
        shell::frmbasis &m = openMenu();
        QTest::mouseClick(m.imgmeisje, Qt::LeftButton);
        QTest::mouseClick(m.imgwit, Qt::LeftButton);
        QTest::mouseClick(m.Command2, Qt::LeftButton);
        QVERIFY(!m.isVisible());

        // Returning must show the same image (imgchinees) rather than starting over from the
        // first.
        registry->screens.navigation().returnToMenu(registry->screens.screen(ScreenId::frmuur));
        QVERIFY(m.isVisible());
        QCOMPARE(visibleChildren(), QStringList{QStringLiteral("imgchinees")});
    }

    void waysOffTheMenu_data()
    {
        QTest::addColumn<QString>("button");  // empty: the window frame's close box
        QTest::addColumn<QStringList>("steps");
        const QString hide = QStringLiteral("hide frmbasis");
        const QString disable = QStringLiteral("disable MDIForm2");
        const QStringList toAbout{QStringLiteral("show frminfo"), hide, QStringLiteral("enable MDIForm2")};
        QTest::newRow("uur") << "Command2" << QStringList{QStringLiteral("show frmuur"), hide, disable};
        QTest::newRow("half uur") << "Command3" << QStringList{QStringLiteral("show frmuurhalf"), hide, disable};
        QTest::newRow("uur en half uur") << "Command4"
                                         << QStringList{QStringLiteral("show frmuurenhalf"), hide, disable};
        QTest::newRow("alle uren en halve uren") << "Command1"
                                                 << QStringList{QStringLiteral("show frmleeruur"), hide, disable};
        QTest::newRow("STOP") << "cmdeinde" << toAbout;
        QTest::newRow("close box") << QString() << toAbout;
    }
    void waysOffTheMenu()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, steps);
        shell::frmbasis &m = openMenu();
        // Start from the other state, so the backdrop's change shows in the log.
        const bool disables = steps.last().startsWith(QStringLiteral("disable"));
        registry->screens.mainWindow().setEnabled(disables);

        WindowLog log;
        // An empty button means closing the window: close() must return false, yet the logged
        // steps still show frminfo and hide the menu.
        if (button.isEmpty())
            QVERIFY(!m.close());
        else
            QTest::mouseClick(testsupport::control<ui::Button>(&m, button), Qt::LeftButton);

        // The order matters: the next screen is shown, the menu hidden, then the backdrop changed.
        QCOMPARE(log.steps, steps);
        QVERIFY(!m.isVisible());
        QCOMPARE(registry->screens.mainWindow().isEnabled(), !disables);
    }

    void centredOnlyWhenFirstShown()
    {
        shell::frmbasis &m = openMenu();
        // Both sizes are converted to twips, the unit that left() and top() report.
        const QSizeF desktop = QSizeF(m.screen()->geometry().size()) * ui::twipsPerPixel;
        const QPointF centred = ui::centredPosition(desktop, QSizeF(m.frameGeometry().size()) * ui::twipsPerPixel);
        QCOMPARE(m.left(), float(centred.x()));
        QCOMPARE(m.top(), float(centred.y()));

        // After the menu is moved, a trip to an activity and back leaves it there, so centring
        // happens only on the first show.
        m.setLeft(300);
        m.setTop(450);
        QTest::mouseClick(m.Command3, Qt::LeftButton);
        registry->screens.navigation().returnToMenu(registry->screens.screen(ScreenId::frmuurhalf));
        QCOMPARE(m.left(), 300.0f);
        QCOMPARE(m.top(), 450.0f);
    }

    void keyOnFreshMenuPressesStop_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void keyOnFreshMenuPressesStop()
    {
        QFETCH(int, key);
        shell::frmbasis &m = openMenu();
        // Focus is compared only once the window is active, when focusWidget reports it.
        QVERIFY(QTest::qWaitForWindowActive(&m));
        QCOMPARE(QApplication::focusWidget(), m.cmdeinde);

        // Enter and Space on the focused STOP button act as a click: frminfo shows, the menu hides
        // and the backdrop is enabled.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QVERIFY(registry->screens.screen(ScreenId::frminfo).isVisible());
        QVERIFY(!m.isVisible());
        QVERIFY(registry->screens.mainWindow().isEnabled());
    }
};

KLOK_TEST_MAIN(FrmbasisTest)
#include "tst_frmbasis.moc"
