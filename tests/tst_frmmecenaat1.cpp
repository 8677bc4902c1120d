// SPDX-License-Identifier: GPL-3.0-or-later
// The entry screen: where it places itself, the two ways on to the menu, and its focus.

#include "testsupport.h"

#include "shell/frmmecenaat1.h"
#include "ui/units.h"

using shell::ScreenId;

namespace {

using testsupport::StandIn;
using testsupport::WindowLog;

// Converts both the screen's desktop size and the form's outer frame size from pixels to twips
// with ui::twipsPerPixel, then asks ui::centredPosition for the top-left point. The result is in
// the same unit as left() and top(), so the tests compare it with them directly.
QPointF centredFor(const ui::Form &form)
{
    const QSizeF desktop = QSizeF(form.screen()->geometry().size()) * ui::twipsPerPixel;
    return ui::centredPosition(desktop, QSizeF(form.frameGeometry().size()) * ui::twipsPerPixel);
}

} // namespace

// Each test slot runs against a fresh registry built in init() and dropped in cleanup(), so no
// screen or window state carries over from one test to the next.
class Frmmecenaat1Test : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::Registry> registry;

    // As the program starts: the backdrop's load shows the entry screen.
    shell::frmmecenaat1 &start()
    {
        // Runs the backdrop's load instead of showing the entry screen directly, so every test
        // reaches the screen by the same path the program takes at start. The cast holds only
        // because init() registers the real frmmecenaat1 factory for that id.
        registry->screens.mainWindow().MDIForm_Load();
        return static_cast<shell::frmmecenaat1 &>(registry->screens.screen(ScreenId::frmmecenaat1));
    }

private slots:
    void init()
    {
        registry = std::make_unique<testsupport::Registry>();
        registry->screens.registerScreen(ScreenId::frmmecenaat1,
                                         [](shell::Screens &s) { return std::make_unique<shell::frmmecenaat1>(s); });
        // frmbasis is a StandIn named "frmbasis", so showing it appears in a WindowLog as "show
        // frmbasis" without building the real menu.
        registry->screens.registerScreen(ScreenId::frmbasis, [](shell::Screens &) {
            return std::make_unique<StandIn>(QStringLiteral("frmbasis"));
        });
    }
    void cleanup() { registry.reset(); }

    void centredAtLoadAndAtEveryActivation()
    {
        shell::frmmecenaat1 &entry = start();
        QVERIFY(entry.isVisible());
        // The expected point is recomputed for each comparison and cast to float, because left()
        // and top() return floats.
        QCOMPARE(entry.left(), float(centredFor(entry).x()));
        QCOMPARE(entry.top(), float(centredFor(entry).y()));
        QVERIFY(entry.Frame1[1]->isVisible());

        // Dragged away, then back from the backdrop: in the centre again.
        entry.setLeft(0);
        entry.setTop(0);
        // Activates the backdrop first and then the entry, as when the pupil clicks back from the
        // backdrop. The recentring is expected on the entry's own activation.
        ui::noteActivated(&registry->screens.mainWindow());
        ui::noteActivated(&entry);
        QCOMPARE(entry.left(), float(centredFor(entry).x()));
        QCOMPARE(entry.top(), float(centredFor(entry).y()));
    }

    void waysOnToTheMenu_data()
    {
        QTest::addColumn<bool>("byMenuItem");
        // Row names are the caption of the start button and the menu path. False clicks
        // cmdkombinnen; true triggers the backdrop's aftrek2 action.
        QTest::newRow("Klik hier en start !") << false;
        QTest::newRow("OPENEN / &Basis") << true;
    }
    void waysOnToTheMenu()
    {
        QFETCH(bool, byMenuItem);
        shell::frmmecenaat1 &entry = start();
        QVERIFY(registry->screens.mainWindow().isEnabled());

        // Created after start(), so the log holds only what the chosen way on does, not the
        // showing of the entry screen itself.
        WindowLog log;
        if (byMenuItem)
            registry->screens.mainWindow().aftrek2->trigger();
        else
            QTest::mouseClick(entry.cmdkombinnen, Qt::LeftButton);

        // The order is part of the check: the entry is hidden before frmbasis is shown, and the
        // backdrop is disabled last.
        const QStringList steps{QStringLiteral("hide frmmecenaat1"), QStringLiteral("show frmbasis"),
                                QStringLiteral("disable MDIForm2")};
        QCOMPARE(log.steps, steps);
        QVERIFY(!entry.isVisible());
        QVERIFY(registry->screens.screen(ScreenId::frmbasis).isVisible());
        QVERIFY(!registry->screens.mainWindow().isEnabled());
    }

    void frameCloseIsRefused()
    {
        shell::frmmecenaat1 &entry = start();
        // A refused close returns false. The screen stays shown, frmbasis is never created, and
        // the backdrop stays enabled.
        QVERIFY(!entry.close());
        QVERIFY(entry.isVisible());
        QVERIFY(!registry->screens.existing(ScreenId::frmbasis));
        QVERIFY(registry->screens.mainWindow().isEnabled());
    }

    void keyPressesTheStartButton_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void keyPressesTheStartButton()
    {
        QFETCH(int, key);
        shell::frmmecenaat1 &entry = start();
        // Focus is only meaningful once the window is active. Without this wait focusWidget() may
        // still be null.
        QVERIFY(QTest::qWaitForWindowActive(&entry));
        QCOMPARE(QApplication::focusWidget(), entry.cmdkombinnen);
        // Nothing else can take the focus away from it.
        for (QWidget *w : entry.findChildren<QWidget *>())
            QVERIFY2(w == entry.cmdkombinnen || w->focusPolicy() == Qt::NoFocus, qPrintable(w->objectName()));

        // Sends the key to whatever holds focus rather than to the button itself, so the test
        // fails if focus is anywhere else.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QVERIFY(!entry.isVisible());
        QVERIFY(registry->screens.screen(ScreenId::frmbasis).isVisible());
        QVERIFY(!registry->screens.mainWindow().isEnabled());
    }
};

KLOK_TEST_MAIN(Frmmecenaat1Test)
#include "tst_frmmecenaat1.moc"
