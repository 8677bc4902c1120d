// SPDX-License-Identifier: GPL-3.0-or-later
// The about screen: the scrolling slogan, the progress run of 150 ticks, the bar laid
// over the status bar's second panel, and the program's end on the 151st tick.

#include "shell/frminfo.h"
#include "testsupport.h"
#include "ui/units.h"

#include <QFontMetrics>
#include <cmath>

namespace {

const QString slogan = QStringLiteral("Brimvola,educatieve software voor de basisschool");

// A registry holding only the about screen; `prepare` runs on the screen before it is first shown.
struct AboutFixture {
    testsupport::Registry registry;
    shell::frminfo *screen = nullptr;

    explicit AboutFixture(const std::function<void(shell::frminfo &)> &prepare = {})
    {
        registry.screens.registerScreen(shell::ScreenId::frminfo, [](shell::Screens &screens) {
            return std::make_unique<shell::frminfo>(screens);
        });
        screen = static_cast<shell::frminfo *>(&registry.screens.screen(shell::ScreenId::frminfo));
        if (prepare)
            prepare(*screen);
        screen->showForm();
        // The tests count the ticks themselves.
        screen->Timer1->setEnabled(false);
    }
};

// Blanks that fill the marquee panel, counted in the screen's default font.
int expectedBlanks()
{
    const int blankTwips = QFontMetrics(ui::layoutFont(QStringLiteral("MS Sans Serif"), 8.25))
                               .horizontalAdvance(QLatin1Char(' ')) * ui::twipsPerPixel;
    return int(std::nearbyint(2000.0 / blankTwips));
}

QRect panelPixels(const ui::StatusBar &bar, int part)
{
    ui::PixelRect r;
    if (!bar.partRect(part, r))
        return {};
    return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
}

} // namespace

class tst_frminfo : public QObject {
    Q_OBJECT

private slots:
    void loadPreparesTheFarewell();
    void marquee_data();
    void marquee();
    void progress_data();
    void progress();
    void barLiesOverSecondPanel();
    void withoutSecondPanelTheBarIsDockedInvisibly();
    void frameCloseIsRefused();
};

void tst_frminfo::loadPreparesTheFarewell()
{
    AboutFixture about;
    shell::frminfo &s = *about.screen;
    QCOMPARE(s.lblgeld->caption(), QStringLiteral(" Sinds mijn 60ste verjaardag is de software gratis\r\n"
                                                  " via https://gratis.brimvola.example.org "));
    QCOMPARE(s.StatusBar1->panelCount(), 5);
    QCOMPARE(s.StatusBar1->panelText(1), slogan);
    QCOMPARE(s.StatusBar1->panelTag(1), QString());
    QCOMPARE(s.StatusBar1->displayText(5), QStringLiteral("Gratis software"));
    QCOMPARE(s.StatusBar1->panelToolTip(5), QStringLiteral("Gratis software"));
    QCOMPARE(s.ProgressBar1->Min(), 0.0f);
    QCOMPARE(s.ProgressBar1->Max(), 150.0f);
    QCOMPARE(s.ProgressBar1->Value(), 0.0f);
    QCOMPARE(s.Timer1->interval(), 75);
    QCOMPARE(s.telstand, 0);
    // Date and time stay current only while the screen is up.
    QVERIFY(s.StatusBar1->isClockRunning());

    // The timer's tick reaches the handler.
    s.Timer1->setEnabled(true);
    emit s.Timer1->tick();
    QCOMPARE(s.telstand, 1);
    QCOMPARE(s.ProgressBar1->Value(), 1.0f);
}

void tst_frminfo::marquee_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("the slogan as loaded") << slogan;
    QTest::newRow("a one-letter text") << QStringLiteral("x");
}

void tst_frminfo::marquee()
{
    QFETCH(QString, text);
    AboutFixture about;
    shell::frminfo &s = *about.screen;
    s.StatusBar1->setPanelText(1, text);

    const int n = expectedBlanks();
    const QString full = QString(n, QLatin1Char(' ')) + text;
    const int cycle = n + int(text.size()) + 1;
    auto tick = [&s] {
        // The marquee does not depend on the count; holding it keeps the farewell from ending mid-cycle.
        s.telstand = 0;
        s.Timer1_Timer();
        return s.StatusBar1->panelText(1);
    };

    // The first tick builds the text and already removes its first blank.
    QCOMPARE(tick(), QString(n - 1, QLatin1Char(' ')) + text);
    QCOMPARE(s.StatusBar1->panelTag(1), full);
    for (int t = 2; t < cycle; ++t)
        QCOMPARE(tick(), full.mid(t));
    QCOMPARE(s.StatusBar1->panelText(1), QString());
    // Run out: the full text comes back whole, then removal resumes.
    QCOMPARE(tick(), full);
    QCOMPARE(tick(), full.mid(1));
    QCOMPARE(s.StatusBar1->panelTag(1), full);
}

void tst_frminfo::progress_data()
{
    QTest::addColumn<int>("activateAfter");  // 0: never
    QTest::addColumn<float>("shownAtEnd");    // the end leaves the bar as it was, never at 151
    QTest::newRow("no activation") << 0 << 150.0f;
    QTest::newRow("activated after the first tick") << 1 << 150.0f;
    QTest::newRow("activated half way") << 75 << 150.0f;
    QTest::newRow("activated with the bar full") << 150 << 0.0f;
}

void tst_frminfo::progress()
{
    QFETCH(int, activateAfter);
    QFETCH(float, shownAtEnd);
    AboutFixture about;
    shell::frminfo &s = *about.screen;

    for (int t = 1; t <= 150; ++t) {
        s.Timer1_Timer();
        QCOMPARE(s.ProgressBar1->Value(), float(t));
        QCOMPARE(s.telstand, t);
        if (t == activateAfter) {
            s.Form_Activate();
            QCOMPARE(s.ProgressBar1->Value(), 0.0f);
            QCOMPARE(s.telstand, t);
            QVERIFY(s.Timer1->isEnabled());
            QVERIFY(s.ProgressBar1->isVisible());
        }
    }
    QCOMPARE(about.registry.ended, 0);
    QVERIFY(s.isVisible());

    s.Timer1_Timer();
    QCOMPARE(about.registry.ended, 1);
    QVERIFY(!s.isVisible());
    QCOMPARE(s.ProgressBar1->Value(), shownAtEnd);
    QCOMPARE(s.telstand, 0);
    QVERIFY(!s.Timer1->isEnabled());
    QCOMPARE(s.ProgressBar1->parentWidget(), &s);
    QVERIFY(s.ProgressBar1->isHidden());
    QVERIFY(!s.StatusBar1->isClockRunning());
}

void tst_frminfo::barLiesOverSecondPanel()
{
    AboutFixture about;
    shell::frminfo &s = *about.screen;
    const QRect panel2 = panelPixels(*s.StatusBar1, 1);
    QVERIFY(!panel2.isEmpty());
    QCOMPARE(s.ProgressBar1->parentWidget(), s.StatusBar1);
    QCOMPARE(s.ProgressBar1->geometry(), panel2);
    QVERIFY(s.ProgressBar1->isVisible());

    // Docking again after a few ticks lands on the same place.
    s.Timer1_Timer();
    s.Form_Activate();
    QCOMPARE(s.ProgressBar1->parentWidget(), s.StatusBar1);
    QCOMPARE(s.ProgressBar1->geometry(), panel2);
}

void tst_frminfo::withoutSecondPanelTheBarIsDockedInvisibly()
{
    AboutFixture about([](shell::frminfo &s) {
        while (s.StatusBar1->panelCount() > 1)
            s.StatusBar1->removePanel(s.StatusBar1->panelCount());
    });
    shell::frminfo &s = *about.screen;
    QCOMPARE(s.ProgressBar1->parentWidget(), s.StatusBar1);
    QCOMPARE(s.ProgressBar1->geometry(), QRect(0, 0, 0, 0));

    for (int t = 1; t <= 150; ++t)
        s.Timer1_Timer();
    QCOMPARE(about.registry.ended, 0);
    s.Timer1_Timer();
    QCOMPARE(about.registry.ended, 1);
    QVERIFY(!s.isVisible());
}

void tst_frminfo::frameCloseIsRefused()
{
    AboutFixture about;
    shell::frminfo &s = *about.screen;
    s.Timer1_Timer();
    QVERIFY(!s.close());
    QVERIFY(s.isVisible());
    QCOMPARE(s.telstand, 1);
    QCOMPARE(about.registry.ended, 0);
}

KLOK_TEST_MAIN(tst_frminfo)
#include "tst_frminfo.moc"
