// SPDX-License-Identifier: GPL-3.0-or-later
// The hour-hand lesson: 24 steps in clock order, restarting at every visit.

#include "exercises/frmleeruur.h"
#include "testsupport.h"

#include <QLine>
#include <memory>

using exercises::frmleeruur;
using shell::ScreenId;

namespace {

// Builds a registry with two screens: frmbasis as a plain sizable ui::Form captioned "menu", sized
// 10260 by 7260, and the lesson itself.
struct Visit {
    testsupport::Registry registry;

    Visit()
    {
        registry.screens.registerScreen(ScreenId::frmbasis, [](shell::Screens &) {
            return std::make_unique<ui::Form>(QStringLiteral("frmbasis"), QStringLiteral("menu"), 10260, 7260,
                                              ui::FrameStyle::Sizable);
        });
        registry.screens.registerScreen(ScreenId::frmleeruur,
                                        [](shell::Screens &s) { return std::make_unique<frmleeruur>(s); });
    }

    frmleeruur &open()
    {
        // Opens through the navigation's openActivity rather than showing the form directly, so
        // the test follows the same route as opening from the menu.
        registry.screens.navigation().openActivity(ScreenId::frmleeruur);
        return screen();
    }
    // The cast holds because the constructor registered a frmleeruur factory under this id.
    frmleeruur &screen() { return static_cast<frmleeruur &>(registry.screens.screen(ScreenId::frmleeruur)); }
    ui::Form &menu() { return registry.screens.screen(ScreenId::frmbasis); }

    // Finds a control on the lesson screen by its object name.
    ui::Button *button(const QString &name) { return testsupport::control<ui::Button>(&screen(), name); }
    ui::Label *label(const QString &name) { return testsupport::control<ui::Label>(&screen(), name); }
    ui::Line *line(const QString &name) { return testsupport::control<ui::Line>(&screen(), name); }

    // Each click on Start advances teller by one step; after step 24 the next click goes back to
    // step 1.
    void pressStart(int times)
    {
        for (int i = 0; i < times; ++i)
            QTest::mouseClick(button(QStringLiteral("cmdstart")), Qt::LeftButton);
    }
};

// Gives the hand's two end points as a QLine, from (X1, Y1) to (X2, Y2).
QLine ends(const ui::Line *hand) { return {hand->X1(), hand->Y1(), hand->X2(), hand->Y2()}; }

// Every step puts the hands' inner end at the centre, (3720, 3720). The resting hour hand ends at
// 3735 instead and lies level, pointing left.
const QLine hourAtRest(840, 3720, 3735, 3720);
const QLine minuteAtStart(3720, 0, 3720, 3600);
// On a full hour the minute hand runs from (3720, 120) down to the centre; on a half hour it runs
// from (3720, 7200) up to it.
const QLine minuteOn12Hand(3720, 120, 3720, 3720);
const QLine minuteOn6Hand(3720, 7200, 3720, 3720);

// Within the frame's width: a window first centres on its unframed size.
bool isCentred(const QWidget *window)
{
    const QPoint offset = window->frameGeometry().center() - window->screen()->geometry().center();
    // Slack is the frame's extra width plus one. A frame 8 wider than the client area gives 9, and
    // any offset up to 9 on either axis counts as centred.
    const int slack = window->frameGeometry().width() - window->width() + 1;
    return qAbs(offset.x()) <= slack && qAbs(offset.y()) <= slack;
}

// The pupil drags the window off centre. The first move also lets the window settle its
// late centring on the framed size, hence a second one.
void dragAway(QWidget &window)
{
    // The two moves add up to (82, 58) from where the window stood.
    window.move(window.pos() + QPoint(41, 29));
    window.move(window.pos() + QPoint(41, 29));
    QVERIFY(!isCentred(&window));
}

QString lessonText(const QString &T, const QString &P, const QString &M)
{
    // Joined with CRLF, so the text starts with a line break. "de uurwijzer" has no leading blank,
    // but the minute line does: "\r\nhet is \r\n" + T + "\r\n\r\nde uurwijzer staat \r\n" + P and
    // so on.
    return QStringList{QString(), "het is ", T, QString(), "de uurwijzer staat ", P, QString(),
                       " de minuutwijzer staat ", M}
        .join(QStringLiteral("\r\n"));
}

} // namespace

class tst_frmleeruur : public QObject {
    Q_OBJECT

private slots:
    // Each slot builds its own Visit, so teller and the hand positions start fresh for every test
    // and every data row.
    void firstShow();
    void stacking();
    void steps_data();
    void steps();
    void wrapsAfterLastStep();
    void activationRestartsLesson();
    void end_data();
    void end();
    void frameCloseEnds();
};

void tst_frmleeruur::firstShow()
{
    Visit v;
    frmleeruur &s = v.open();

    QCOMPARE(s.windowTitle(), QStringLiteral("Leer de uurwijzer"));
    QVERIFY(isCentred(&s));
    QCOMPARE(s.teller, 0);
    QCOMPARE(ends(v.line("lijnuur")), hourAtRest);
    QCOMPARE(ends(v.line("lijnminuut")), minuteAtStart);
    QVERIFY(v.line("lijnuur")->isVisible());
    QVERIFY(v.line("lijnminuut")->isVisible());
    QCOMPARE(v.label("lblles")->caption(), QString());
    QCOMPARE(v.label("lblles2")->caption(), QString());
    QVERIFY(v.button("cmdstart")->isVisible());
    QVERIFY(v.button("cmdeinde")->isVisible());
    QCOMPARE(v.button("cmdstart")->picture(), assets::Picture::ShuttleFront);
    for (auto name : {"Image2", "Image3"})
        QCOMPARE(testsupport::control<ui::Image>(&s, name)->toolTip(), QStringLiteral("https://brimvola.example.org"));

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

void tst_frmleeruur::stacking()
{
    // The hub covers the hands' inner ends, the minute hand lies over the hour hand, and
    // the outline over the top of the lesson text.
    Visit v;
    frmleeruur &s = v.open();
    QStringList backToFront;
    // A widget's children are listed back to front, since a raised widget moves to the end of the
    // list. Buttons are left out.
    for (QObject *child : s.children())
        if (auto *w = qobject_cast<QWidget *>(child); w && !qobject_cast<ui::Button *>(w))
            backToFront << w->objectName();
    QCOMPARE(backToFront, (QStringList{"Shape1", "Image1", "lijnuur", "lblles", "lblles2", "Image2", "Image3",
                                       "lijnminuut", "Shape2", "Shape3"}));
}

void tst_frmleeruur::steps_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QPoint>("tip");
    QTest::addColumn<QString>("T");
    QTest::addColumn<QString>("P");
    // True means the minute hand stands on 12 (a full hour), false on 6 (a half hour). D1 is the
    // 12-hour digital time, D2 the 24-hour one.
    QTest::addColumn<bool>("minuteOn12");
    QTest::addColumn<QString>("D1");
    QTest::addColumn<QString>("D2");

    const bool on12 = true, on6 = false;
    // Row 4's time alone ends without a blank.
    QTest::newRow("1, 12:00") << 1 << QPoint(3720, 840) << " juist 12 uur " << "juist op 12 " << on12 << "00 : 00" << "12 : 00";
    QTest::newRow("2, 12:30") << 2 << QPoint(4560, 960) << " juist half 1 " << " juist tussen 12 en 1 " << on6 << "00 : 30" << "12 : 30";
    QTest::newRow("3, 1:00") << 3 << QPoint(5350, 1200) << " juist 1 uur " << "juist op 1 " << on12 << "01 : 00" << "13 : 00";
    QTest::newRow("4, 1:30") << 4 << QPoint(6000, 1560) << " juist half 2" << " juist tussen 1 en 2 " << on6 << "01 : 30" << "13 : 30";
    QTest::newRow("5, 2:00") << 5 << QPoint(6480, 2400) << " juist 2 uur " << "juist op 2 " << on12 << "02 : 00" << "14 : 00";
    QTest::newRow("6, 2:30") << 6 << QPoint(6840, 3080) << " juist half 3 " << " juist tussen 2 en 3 " << on6 << "02 : 30" << "14 : 30";
    QTest::newRow("7, 3:00") << 7 << QPoint(6720, 3720) << " juist 3 uur " << "juist op 3 " << on12 << "03 : 00" << "15 : 00";
    QTest::newRow("8, 3:30") << 8 << QPoint(6720, 4370) << " juist half 4 " << " juist tussen 3 en 4 " << on6 << "03 : 30" << "15 : 30";
    QTest::newRow("9, 4:00") << 9 << QPoint(6240, 5040) << " juist 4 uur " << "juist op 4 " << on12 << "04 : 00" << "16 : 00";
    QTest::newRow("10, 4:30") << 10 << QPoint(6000, 5580) << " juist half 5 " << " juist tussen 4 en 5 " << on6 << "04 : 30" << "16 : 30";
    QTest::newRow("11, 5:00") << 11 << QPoint(5400, 6120) << " juist 5 uur " << "juist op 5 " << on12 << "05 : 00" << "17 : 00";
    QTest::newRow("12, 5:30") << 12 << QPoint(4620, 6380) << " juist half 6 " << " juist tussen 5 en 6 " << on6 << "05 : 30" << "17 : 30";
    QTest::newRow("13, 6:00") << 13 << QPoint(3720, 6600) << " juist 6 uur " << "juist op 6 " << on12 << "06 : 00" << "18 : 00";
    QTest::newRow("14, 6:30") << 14 << QPoint(2880, 6480) << " juist half 7 " << " juist tussen 6 en 7 " << on6 << "06 : 30" << "18 : 30";
    QTest::newRow("15, 7:00") << 15 << QPoint(2240, 6150) << " juist 7 uur " << "juist op 7 " << on12 << "07 : 00" << "19 : 00";
    QTest::newRow("16, 7:30") << 16 << QPoint(1560, 5560) << " juist half 8 " << " juist tussen 7 en 8 " << on6 << "07 : 30" << "19 : 30";
    QTest::newRow("17, 8:00") << 17 << QPoint(1200, 4920) << " juist 8 uur " << "juist op 8 " << on12 << "08 : 00" << "20 : 00";
    QTest::newRow("18, 8:30") << 18 << QPoint(1080, 4280) << " juist half 9 " << " juist tussen 8 en 9 " << on6 << "08 : 30" << "20 : 30";
    QTest::newRow("19, 9:00") << 19 << QPoint(720, 3720) << " juist 9 uur " << "juist op 9 " << on12 << "09 : 00" << "21 : 00";
    QTest::newRow("20, 9:30") << 20 << QPoint(840, 3060) << " juist half 10 " << " juist tussen 9 en 10 " << on6 << "09 : 30" << "21 : 30";
    QTest::newRow("21, 10:00") << 21 << QPoint(1200, 2440) << " juist 10 uur " << "juist op 10 " << on12 << "10 : 00" << "22 : 00";
    QTest::newRow("22, 10:30") << 22 << QPoint(1600, 1900) << " juist half 11 " << " juist tussen 10 en 11 " << on6 << "10 : 30" << "22 : 30";
    QTest::newRow("23, 11:00") << 23 << QPoint(2100, 1270) << " juist 11 uur " << "juist op 11 " << on12 << "11 : 00" << "23 : 00";
    QTest::newRow("24, 11:30") << 24 << QPoint(2800, 960) << " juist half 12 " << " juist tussen 11 en 12 " << on6 << "11 : 30" << "23 : 30";
}

void tst_frmleeruur::steps()
{
    QFETCH(int, n);
    QFETCH(QPoint, tip);
    QFETCH(QString, T);
    QFETCH(QString, P);
    QFETCH(bool, minuteOn12);
    QFETCH(QString, D1);
    QFETCH(QString, D2);

    Visit v;
    frmleeruur &s = v.open();
    // Starts from a fresh visit and clicks Start n times, so step n is reached from step 0 with no
    // wrap.
    v.pressStart(n);

    QCOMPARE(s.teller, n);
    // The hour hand always runs from the row's tip to the centre.
    QCOMPARE(ends(v.line("lijnuur")), QLine(tip, QPoint(3720, 3720)));
    const QString M = minuteOn12 ? QStringLiteral("juist op 12 ") : QStringLiteral("juist op 6 ");
    QCOMPARE(v.label("lblles")->caption(), lessonText(T, P, M));
    // lblles2 starts with a line break and then shows the two digital times, each on its own line.
    QCOMPARE(v.label("lblles2")->caption(), QStringLiteral("\r\n") + D1 + QStringLiteral("\r\n") + D2);
    QVERIFY(v.line("lijnminuut")->isVisible());
    QCOMPARE(ends(v.line("lijnminuut")), minuteOn12 ? minuteOn12Hand : minuteOn6Hand);
}

void tst_frmleeruur::wrapsAfterLastStep()
{
    Visit v;
    frmleeruur &s = v.open();
    v.pressStart(24);
    QCOMPARE(s.teller, 24);
    // The 25th press shows step 1 again, with the hour hand straight up from the centre to (3720,
    // 840).
    v.pressStart(1);
    QCOMPARE(s.teller, 1);
    QCOMPARE(ends(v.line("lijnuur")), QLine(3720, 840, 3720, 3720));
    QCOMPARE(v.label("lblles")->caption(), lessonText(" juist 12 uur ", "juist op 12 ", "juist op 12 "));
    QCOMPARE(v.label("lblles2")->caption(), QStringLiteral("\r\n00 : 00\r\n12 : 00"));
}

void tst_frmleeruur::activationRestartsLesson()
{
    // Coming back to the screen without End keeps the display but starts the steps anew.
    Visit v;
    frmleeruur &s = v.open();
    v.pressStart(5);
    const QString shown = v.label("lblles")->caption();
    const QLine hour = ends(v.line("lijnuur"));
    dragAway(s);

    // Activating the menu and then the lesson again resets teller to 0 and re-centres the window,
    // but leaves the shown text and the hour hand as they were.
    ui::noteActivated(&v.menu());
    ui::noteActivated(&s);

    QCOMPARE(s.teller, 0);
    QVERIFY(isCentred(&s));
    QCOMPARE(v.label("lblles")->caption(), shown);
    QCOMPARE(ends(v.line("lijnuur")), hour);
    QCOMPARE(ends(v.line("lijnminuut")), minuteOn12Hand);
    // The next press starts again from step 1.
    v.pressStart(1);
    QCOMPARE(s.teller, 1);
    QCOMPARE(ends(v.line("lijnuur")), QLine(3720, 840, 3720, 3720));
}

void tst_frmleeruur::end_data()
{
    // The minute hand stays wherever the last step left it.
    QTest::addColumn<int>("steps");
    QTest::addColumn<QLine>("minute");
    // Three presses end on 1:00, with the minute hand on 12; four end on 1:30, with it on 6.
    QTest::newRow("before any step") << 0 << minuteAtStart;
    QTest::newRow("on a full hour") << 3 << minuteOn12Hand;
    QTest::newRow("on a half hour") << 4 << minuteOn6Hand;
}

void tst_frmleeruur::end()
{
    QFETCH(int, steps);
    QFETCH(QLine, minute);

    Visit v;
    frmleeruur &s = v.open();
    v.pressStart(steps);

    // The menu comes up before the screen is tidied.
    QString captionWhenMenuShows = QStringLiteral("menu not shown");
    // Records the lesson text at the moment the menu is activated.
    QObject::connect(&v.menu(), &ui::Form::activated, [&] { captionWhenMenuShows = v.label("lblles")->caption(); });
    const QString stepText = v.label("lblles")->caption();
    dragAway(s);
    QTest::mouseClick(v.button("cmdeinde"), Qt::LeftButton);

    // The step's text was still there when the menu came up, so the menu is shown first and the
    // screen tidied after.
    QCOMPARE(captionWhenMenuShows, stepText);
    QVERIFY(s.isHidden());
    QVERIFY(v.menu().isVisible());
    QVERIFY(!v.registry.screens.mainWindow().isEnabled());
    // End clears both labels and puts the hour hand back to rest, but keeps teller and leaves the
    // minute hand where it was.
    QCOMPARE(s.teller, steps);
    QCOMPARE(v.label("lblles")->caption(), QString());
    QCOMPARE(v.label("lblles2")->caption(), QString());
    QCOMPARE(ends(v.line("lijnuur")), hourAtRest);
    QCOMPARE(ends(v.line("lijnminuut")), minute);

    // Reopened from the menu: the same clock, centred again, the lesson from its first step.
    v.registry.screens.navigation().openActivity(ScreenId::frmleeruur);
    QVERIFY(s.isVisible());
    QVERIFY(isCentred(&s));
    QCOMPARE(s.teller, 0);
    QCOMPARE(v.label("lblles")->caption(), QString());
    QCOMPARE(ends(v.line("lijnuur")), hourAtRest);
    QCOMPARE(ends(v.line("lijnminuut")), minute);
    v.pressStart(1);
    QCOMPARE(s.teller, 1);
}

void tst_frmleeruur::frameCloseEnds()
{
    Visit v;
    frmleeruur &s = v.open();
    v.pressStart(7);
    // close() returns false, so the close event itself is refused, yet the screen still hides and
    // the menu shows, tidied as after End.
    QVERIFY(!s.close());
    QVERIFY(s.isHidden());
    QVERIFY(v.menu().isVisible());
    QCOMPARE(v.label("lblles")->caption(), QString());
    QCOMPARE(ends(v.line("lijnuur")), hourAtRest);
}

KLOK_TEST_MAIN(tst_frmleeruur)
#include "tst_frmleeruur.moc"
