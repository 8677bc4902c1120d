// SPDX-License-Identifier: GPL-3.0-or-later
// The minute lesson: five minutes on at every Start, round the dial from three o'clock,
// over the four coloured quarters.

#include "quizfixture.h"
#include "verder/frmminutenles.h"

#include <QImage>
#include <cmath>

using quiz::Time;
using quiz::Variant;
using verder::frmminutenles;

namespace {

// The registry with the lesson and a stand-in for the second part's menu.
struct Visit {
    testsupport::Registry registry;
    QString lbllesWhenMenuShown = QStringLiteral("(menu not shown)");

    explicit Visit(Variant variant = Variant::Netherlands)
    {
        registry.screens.navigation().setMenu(shell::ScreenId::frmverder);
        registry.screens.registerScreen(shell::ScreenId::frmverder, [this](shell::Screens &) {
            return std::make_unique<testsupport::StandIn>(QStringLiteral("frmverder"),
                                                          [this] { lbllesWhenMenuShown = label("lblles")->caption(); });
        });
        registry.screens.registerScreen(shell::ScreenId::frmminutenles, [variant](shell::Screens &s) {
            return std::make_unique<frmminutenles>(s, variant);
        });
    }
    frmminutenles &open()
    {
        registry.screens.navigation().openActivity(shell::ScreenId::frmminutenles);
        return screen();
    }
    frmminutenles &screen()
    {
        return static_cast<frmminutenles &>(registry.screens.screen(shell::ScreenId::frmminutenles));
    }
    ui::Form &menu() { return registry.screens.screen(shell::ScreenId::frmverder); }
    ui::Button *button(const QString &name) { return testsupport::control<ui::Button>(&screen(), name); }
    ui::Label *label(const QString &name) { return testsupport::control<ui::Label>(&screen(), name); }
    ui::Line *line(const QString &name) { return testsupport::control<ui::Line>(&screen(), name); }
    void pressStart(int times)
    {
        for (int i = 0; i < times; ++i)
            QTest::mouseClick(button(QStringLiteral("cmdstart")), Qt::LeftButton);
    }
    // Which quarters are coloured more strongly than the others, 1..4, as they are drawn.
    QList<int> activeQuarters() { return testsupport::strongerThanTheRest(screen().shapevlak); }
};

bool near(QColor a, QColor b, int tolerance = 12)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}

} // namespace

class tst_frmminutenles : public QObject {
    Q_OBJECT

private slots:
    void firstShow();
    void stacking_data();
    void stacking();
    void steps_data();
    void steps();
    void roundTheDialAndAgain();
    void activationRestartsLesson();
    void endTidies();
    void frameCloseEnds();
    void quartersMeetWithoutSeam_data();
    void quartersMeetWithoutSeam();
};

void tst_frmminutenles::firstShow()
{
    Visit v;
    frmminutenles &s = v.open();
    QCOMPARE(s.windowTitle(), QStringLiteral("Leer de minuutwijzer"));
    QVERIFY(quiz::isCentred(&s));
    QCOMPARE(s.teller, 0);
    // The clock rests at the first step's time, with nothing said yet.
    QCOMPARE(quiz::ends(v.line("lijnuur")), quiz::hourHandAt({3, 0}));
    QCOMPARE(quiz::ends(v.line("lijnminuut")), quiz::minuteHandAt({3, 0}));
    QCOMPARE(v.label("lblles")->caption(), QString());
    QCOMPARE(v.label("lblles2")->caption(), QString());
    QCOMPARE(v.activeQuarters(), QList<int>{});
    for (int i = 1; i <= 4; ++i)
        QVERIFY(s.shapevlak[i]->isVisible());
    QCOMPARE(v.button("cmdstart")->picture(), assets::Picture::ShuttleFront);
    QVERIFY(v.button("cmdeinde")->isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), v.button("cmdstart"));
    QStringList tabOrder;
    QWidget *w = v.button("cmdstart");
    do {
        if (w->focusPolicy() & Qt::TabFocus)
            tabOrder << w->objectName();
        w = w->nextInFocusChain();
    } while (w != v.button("cmdstart"));
    QCOMPARE(tabOrder, (QStringList{"cmdstart", "cmdeinde"}));
}

void tst_frmminutenles::stacking_data()
{
    // The quarters lie over the dial and under both hands; the hub over the hands, the minute
    // hand over the hour hand; the buttons over all.
    testsupport::stackingRows({
        {"shapevlak_1", "Image1"}, {"shapevlak_2", "Image1"}, {"shapevlak_3", "Image1"}, {"shapevlak_4", "Image1"},
        {"lijnuur", "shapevlak_1"}, {"lijnuur", "shapevlak_4"}, {"lijnminuut", "shapevlak_1"},
        {"lijnminuut", "shapevlak_4"}, {"Shape2", "lijnminuut"}, {"Shape2", "lijnuur"}, {"lijnminuut", "lijnuur"},
        {"Image1", "Shape1"}, {"cmdstart", "Shape3"}, {"cmdeinde", "Image2"},
    });
}

void tst_frmminutenles::stacking()
{
    QFETCH(QString, front);
    QFETCH(QString, back);
    Visit v;
    frmminutenles &s = v.open();
    QVERIFY(testsupport::drawnOver(testsupport::control(&s, front), testsupport::control(&s, back)));
}

void tst_frmminutenles::steps_data()
{
    QTest::addColumn<Variant>("variant");
    QTest::addColumn<int>("n");
    QTest::addColumn<Time>("time");
    QTest::addColumn<int>("quarter");  // 0: none coloured strongly

    const Variant nl = Variant::Netherlands, vl = Variant::Flanders;
    QTest::newRow("1, 3:00") << nl << 1 << Time{3, 0} << 0;
    QTest::newRow("2, 3:05") << nl << 2 << Time{3, 5} << 1;
    QTest::newRow("4, 3:15") << nl << 4 << Time{3, 15} << 1;
    QTest::newRow("5, 3:20") << nl << 5 << Time{3, 20} << 2;
    QTest::newRow("6, 3:25") << nl << 6 << Time{3, 25} << 2;
    QTest::newRow("7, 3:30") << nl << 7 << Time{3, 30} << 0;
    QTest::newRow("8, 3:35") << nl << 8 << Time{3, 35} << 3;
    QTest::newRow("10, 3:45") << nl << 10 << Time{3, 45} << 4;
    QTest::newRow("12, 3:55") << nl << 12 << Time{3, 55} << 4;
    QTest::newRow("13, 4:00, a whole hour on") << nl << 13 << Time{4, 0} << 0;
    QTest::newRow("110, 12:05") << nl << 110 << Time{12, 5} << 1;
    QTest::newRow("120, 12:55") << nl << 120 << Time{12, 55} << 4;
    QTest::newRow("121, 1:00") << nl << 121 << Time{1, 0} << 0;
    QTest::newRow("144, 2:55") << nl << 144 << Time{2, 55} << 4;
    QTest::newRow("Vlaams 2, 3:05") << vl << 2 << Time{3, 5} << 1;
    QTest::newRow("Vlaams 9, 3:40") << vl << 9 << Time{3, 40} << 3;
}

void tst_frmminutenles::steps()
{
    QFETCH(Variant, variant);
    QFETCH(int, n);
    QFETCH(Time, time);
    QFETCH(int, quarter);

    Visit v(variant);
    frmminutenles &s = v.open();
    v.pressStart(n);
    QCOMPARE(s.teller, n);
    // The hour hand moves along with the minutes, as on a real clock.
    QCOMPARE(quiz::ends(v.line("lijnuur")), quiz::hourHandAt(time));
    QCOMPARE(quiz::ends(v.line("lijnminuut")), quiz::minuteHandAt(time));
    QCOMPARE(v.label("lblles")->caption(), verder::lessonStep(time, variant));
    QCOMPARE(v.label("lblles2")->caption(), verder::lessonDigits(time));
    QCOMPARE(v.activeQuarters(), quarter ? QList<int>{quarter} : QList<int>{});
    if (n <= 13 || n == 120)
        testsupport::saveShot(&s, QStringLiteral("frmminutenles-") + QLatin1String(QTest::currentDataTag()));
}

void tst_frmminutenles::roundTheDialAndAgain()
{
    // Every press is five minutes on; after once round the dial the lesson starts again.
    Visit v;
    frmminutenles &s = v.open();
    Time before = quiz::shownTime(s.klok());
    for (int n = 1; n <= frmminutenles::stappen; ++n) {
        v.pressStart(1);
        const Time now = quiz::shownTime(s.klok());
        const int step = ((now.hour % 12) * 60 + now.minute - (before.hour % 12) * 60 - before.minute + 720) % 720;
        if (n > 1)
            QCOMPARE(step, 5);
        before = now;
    }
    QCOMPARE(s.teller, frmminutenles::stappen);
    v.pressStart(1);
    QCOMPARE(s.teller, 1);
    QCOMPARE(quiz::shownTime(s.klok()), (Time{3, 0}));
}

void tst_frmminutenles::activationRestartsLesson()
{
    Visit v;
    frmminutenles &s = v.open();
    v.pressStart(5);
    const QString shown = v.label("lblles")->caption();
    v.menu().showForm();  // another screen becomes active
    s.showForm();
    // The display stays; the count starts again.
    QCOMPARE(s.teller, 0);
    QCOMPARE(v.label("lblles")->caption(), shown);
    v.pressStart(1);
    QCOMPARE(quiz::shownTime(s.klok()), (Time{3, 0}));
}

void tst_frmminutenles::endTidies()
{
    Visit v;
    frmminutenles &s = v.open();
    v.pressStart(8);
    QTest::mouseClick(v.button(QStringLiteral("cmdeinde")), Qt::LeftButton);
    QVERIFY(s.isHidden());
    QVERIFY(v.menu().isVisible());
    QVERIFY(!v.registry.screens.mainWindow().isEnabled());
    // The menu comes first, as in the hour lesson, then the screen is tidied.
    QCOMPARE(v.lbllesWhenMenuShown, verder::lessonStep({3, 35}, Variant::Netherlands));
    QCOMPARE(v.label("lblles")->caption(), QString());
    QCOMPARE(v.label("lblles2")->caption(), QString());
    QCOMPARE(quiz::shownTime(s.klok()), (Time{3, 0}));
    QCOMPARE(v.activeQuarters(), QList<int>{});
}

void tst_frmminutenles::frameCloseEnds()
{
    Visit v;
    frmminutenles &s = v.open();
    v.pressStart(3);
    QVERIFY(!s.close());
    QVERIFY(s.isHidden());
    QVERIFY(v.menu().isVisible());
    QCOMPARE(v.label("lblles")->caption(), QString());
}

void tst_frmminutenles::quartersMeetWithoutSeam_data()
{
    QTest::addColumn<double>("scale");
    for (const double scale : {1.0, 1.25, 1.5, 1.75, 2.0})
        QTest::addRow("%d %%", int(scale * 100)) << scale;
}

// Where two quarters meet, on the lines through the centre, the dial never shows through
// white, at any scale; and the quarter the minute hand is in stands out.
void tst_frmminutenles::quartersMeetWithoutSeam()
{
    QFETCH(double, scale);
    Visit v;
    frmminutenles &s = v.open();
    v.pressStart(21);  // 4:40: both hands away from the lines where the quarters meet
    QCOMPARE(quiz::shownTime(s.klok()), (Time{4, 40}));
    QImage shot(QSize(int(std::ceil(s.width() * scale)), int(std::ceil(s.height() * scale))), QImage::Format_RGB32);
    shot.setDevicePixelRatio(scale);
    shot.fill(Qt::magenta);
    s.render(&shot);
    const int c = int(std::lround(248 * scale));  // the centre, on a device pixel boundary
    const auto white = QColor(255, 255, 255);
    // Along the vertical line, between the numerals 12 and 6 and the hub; along the
    // horizontal one, between 9 and 3 and the hub.
    for (int along = int(100 * scale); along < int(215 * scale); ++along) {
        for (const QPoint p : {QPoint(c - 1, along), QPoint(c, along), QPoint(c - 1, 2 * c - along), QPoint(c, 2 * c - along),
                               QPoint(along, c - 1), QPoint(along, c), QPoint(2 * c - along, c - 1),
                               QPoint(2 * c - along, c)}) {
            const QColor got = shot.pixelColor(p);
            QVERIFY2(got != white && got != QColor(Qt::magenta),
                     qPrintable(QStringLiteral("%1 at %2,%3").arg(got.name()).arg(p.x()).arg(p.y())));
        }
    }
    // Quarter 3 (after the half) holds the minute hand and is the strongest of the four.
    const int x = int(60 * scale), y = int(120 * scale);
    const QColor q1 = shot.pixelColor(c + x, c - y), q3 = shot.pixelColor(c - x, c + y);
    QVERIFY(!near(q1, white, 6));
    QVERIFY2(q3.lightness() + 15 < q1.lightness(), qPrintable(q1.name() + QLatin1Char(' ') + q3.name()));
    if (scale == 1.0)
        testsupport::saveShot(&s, QStringLiteral("frmminutenles-4.40"));
}

KLOK_TEST_MAIN(tst_frmminutenles)
#include "tst_frmminutenles.moc"
