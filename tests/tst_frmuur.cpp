// SPDX-License-Identifier: GPL-3.0-or-later
// The full-hour exercise, played through its own buttons with an exact random source.

#include "answerfixture.h"

#include "exercises/frmuur.h"
#include "ui/colors.h"

#include <functional>

using exercises::frmuur;
using shell::ScreenId;

namespace {

// Compared exactly against lblles, including the leading and inner CR LF pairs and the spaces
// around them.
const QString question = QStringLiteral("\r\n de blauwe uurwijzer \r\n staat JUIST op ...");

} // namespace

// The fixture, inherited privately, supplies screen, registry, startAt, start, answer,
// visibleAnswers, allAnswers, menu, mainWindow, centred and lbllesWhenMenuShown. The using line
// keeps the fixture's answer() callable, since the slot of the same name would otherwise hide it.
class FrmuurTest : public QObject, private AnswerFixture<frmuur, ScreenId::frmuur> {
    Q_OBJECT
    using AnswerFixture::answer;  // beside the test of that name

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void firstShow()
    {
        QCOMPARE(screen->windowTitle(), QStringLiteral("juist uur"));
        // Before any Start, the hour hand's first point equals the tip in the "12" row of
        // answer_data, so the hand starts out pointing at 12.
        QCOMPARE(ends(screen->lijnuur), (QList<int>{3720, 1080, 3720, 3720}));
        QVERIFY(screen->lijnuur->isVisible());
        QVERIFY(!screen->lijnminuut->isVisible());
        QVERIFY(screen->cmdstart->isVisible());
        QVERIFY(!screen->cmdeinde->isVisible());
        QVERIFY(visibleAnswers().isEmpty());
        QVERIFY(screen->lblles->caption().isEmpty());
        QVERIFY(screen->lblles2->caption().isEmpty());
        // The digital panel and its text stay hidden until a right answer is given.
        QVERIFY(!screen->lblles3->isVisible());
        QVERIFY(!screen->shapedigitaal->isVisible());
        QCOMPARE(screen->cmdstart->picture(), assets::Picture::Shuttle);
        QCOMPARE(screen->cmdeinde->picture(), assets::Picture::Stop);
        for (ui::Image *logo : {screen->Image2, screen->Image3}) {
            QCOMPARE(logo->picture(), assets::Picture::Dog);
            QCOMPARE(logo->toolTip(), QStringLiteral("https://brimvola.example.org"));
        }
    }

    // Pairs that overlap on the screen, front control first.
    void stacking_data()
    {
        QTest::addColumn<QString>("front");
        QTest::addColumn<QString>("back");
        QTest::newRow("hub over minute hand") << "Shape2" << "lijnminuut";
        QTest::newRow("minute hand over hour hand") << "lijnminuut" << "lijnuur";
        QTest::newRow("hour hand over dial") << "lijnuur" << "Image1";
        QTest::newRow("dial over white panel") << "Image1" << "Shape1";
        QTest::newRow("white panel over lblles") << "Shape1" << "lblles";
        QTest::newRow("digital text over its panel") << "lblles3" << "shapedigitaal";
        QTest::newRow("answer buttons over lblles2") << "cmduur_1" << "lblles2";
        QTest::newRow("answer buttons over digital text") << "cmduur_8" << "lblles3";
    }
    void stacking()
    {
        QFETCH(QString, front);
        QFETCH(QString, back);
        // children() lists controls from back to front, so the front control must have the higher
        // index. Both names must be direct children of the screen.
        const QObjectList order = screen->children();  // back to front
        QVERIFY(order.indexOf(testsupport::control(screen, front)) > order.indexOf(testsupport::control(screen, back)));
    }

    void answer_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<QPoint>("tip");
        QTest::addColumn<QString>("digital");
        QTest::addColumn<int>("wrong");
        QTest::addColumn<QString>("verdict");
        // In each row, wrong is another hour and verdict names the asked hour. The digital text
        // gives both the 12-hour and the 24-hour form: hour 1 gives "01 : 00" and "13 : 00", and
        // hour 12 gives "24 : 00".
        QTest::newRow("1") << 1 << QPoint(5040, 1560) << "01 : 00\r\n13 : 00\r\n\r\n1 uur" << 12 << "fout uur\r\n het is 1 uur";
        QTest::newRow("2") << 2 << QPoint(6000, 2640) << "02 : 00\r\n14 : 00\r\n\r\n2 uur" << 1 << "fout uur\r\n het is 2 uur";
        QTest::newRow("3") << 3 << QPoint(6240, 3720) << "03 : 00\r\n15 : 00\r\n\r\n3 uur" << 9 << "fout uur\r\n het is 3 uur";
        QTest::newRow("4") << 4 << QPoint(5880, 4800) << "04 : 00\r\n16 : 00\r\n\r\n4 uur" << 5 << "fout uur\r\n het is 4 uur";
        QTest::newRow("5") << 5 << QPoint(5040, 5640) << "05 : 00\r\n17 : 00\r\n\r\n5 uur" << 3 << "fout uur\r\n het is 5 uur";
        QTest::newRow("6") << 6 << QPoint(3720, 6120) << "06 : 00\r\n18 : 00\r\n\r\n6 uur" << 12 << "fout uur\r\n het is 6 uur";
        QTest::newRow("7") << 7 << QPoint(2520, 5640) << "07 : 00\r\n19 : 00\r\n\r\n7 uur" << 5 << "fout uur\r\n het is 7 uur";
        QTest::newRow("8") << 8 << QPoint(1560, 4680) << "08 : 00\r\n20 : 00\r\n\r\n8 uur" << 4 << "fout uur\r\n het is 8 uur";
        QTest::newRow("9") << 9 << QPoint(1200, 3720) << "09 : 00\r\n21 : 00\r\n\r\n9 uur" << 3 << "fout uur\r\n het is 9 uur";
        QTest::newRow("10") << 10 << QPoint(1440, 2520) << "10 : 00\r\n22 : 00\r\n\r\n10 uur" << 2 << "fout uur\r\n het is 10 uur";
        QTest::newRow("11") << 11 << QPoint(2280, 1440) << "11 : 00\r\n23 : 00\r\n\r\n11 uur" << 1 << "fout uur\r\n het is 11 uur";
        QTest::newRow("12") << 12 << QPoint(3720, 1080) << "12 : 00\r\n24 : 00\r\n\r\n12 uur" << 6 << "fout uur\r\n het is 12 uur";
    }
    void answer()
    {
        QFETCH(int, hour);
        QFETCH(QPoint, tip);
        QFETCH(QString, digital);
        QFETCH(int, wrong);
        QFETCH(QString, verdict);
        // The second point is the same in every row; only the first point moves with the hour.
        const QList<int> handAtHour{tip.x(), tip.y(), 3720, 3720};

        startAt(hour);
        // startAt is expected to make the screen pick exactly the given hour, both as the chosen
        // hour and as the hand's hour.
        QCOMPARE(int(screen->gekozenuur), hour);
        QCOMPARE(int(screen->wijzeruur), hour);
        QVERIFY(screen->lijnuur->isVisible());
        QCOMPARE(ends(screen->lijnuur), handAtHour);
        QCOMPARE(screen->lblles->caption(), question);
        QVERIFY(screen->lblles->fontBold());
        QCOMPARE(screen->lblles->fontSize(), 14.0);
        QCOMPARE(screen->lblles->foreColor(), ui::rgb(0, 0, 255));
        QCOMPARE(visibleAnswers(), allAnswers());
        // Before any answer, all twelve answer buttons share one background colour.
        for (int Index = 1; Index <= 12; ++Index)
            QCOMPARE(screen->cmduur[Index]->backColor(), ui::rgb(220, 237, 97));

        // A right answer turns lblles green, draws the minute hand, shows the digital panel, hides
        // every answer button and shows End. namiddaguur becomes hour + 12, so 12 gives 24.
        answer(hour);
        QCOMPARE(screen->lblles->caption(), QStringLiteral("\r\n het is juist %1 uur").arg(hour));
        QCOMPARE(screen->lblles->backColor(), ui::rgb(0, 255, 0));
        QCOMPARE(screen->lblles->foreColor(), ui::rgb(89, 89, 172));
        QVERIFY(screen->lblles->fontBold());
        QCOMPARE(screen->lblles->fontSize(), 14.0);
        QVERIFY(screen->lijnminuut->isVisible());
        QCOMPARE(ends(screen->lijnminuut), (QList<int>{3720, 120, 3720, 3720}));
        QCOMPARE(screen->lblles2->caption(), QStringLiteral(" de rode minuutwijzer\r\n staat juist op 12 "));
        QVERIFY(screen->lblles2->fontBold());
        QCOMPARE(screen->lblles2->fontSize(), 16.0);
        QVERIFY(screen->lblles3->isVisible());
        QVERIFY(screen->shapedigitaal->isVisible());
        QCOMPARE(screen->lblles3->caption(), digital);
        QCOMPARE(int(screen->namiddaguur), hour + 12);
        QVERIFY(visibleAnswers().isEmpty());
        QVERIFY(screen->cmdstart->isVisible());
        QVERIFY(screen->cmdeinde->isVisible());

        // The same hour once more, now answered wrong: the verdict names the hand's hour.
        startAt(hour);
        answer(wrong);
        QCOMPARE(screen->lblles->caption(), verdict);
        QCOMPARE(screen->lblles->backColor(), ui::rgb(255, 0, 0));
        QCOMPARE(screen->lblles->foreColor(), ui::rgb(255, 255, 255));
        QVERIFY(screen->lblles->fontBold());
        // A wrong verdict uses 16 pt, while both the question and a right answer use 14 pt.
        QCOMPARE(screen->lblles->fontSize(), 16.0);
        QVERIFY(!screen->lijnminuut->isVisible());
        QVERIFY(!screen->lblles3->isVisible());
        QVERIFY(!screen->shapedigitaal->isVisible());
        QVERIFY(screen->lblles2->caption().isEmpty());
        // After a wrong answer the hour hand stays on the asked hour; it does not move to the hour
        // that was clicked.
        QCOMPARE(ends(screen->lijnuur), handAtHour);
        QVERIFY(visibleAnswers().isEmpty());
        QVERIFY(screen->cmdstart->isVisible());
        QVERIFY(screen->cmdeinde->isVisible());
    }

    void draw_data()
    {
        QTest::addColumn<float>("r");
        QTest::addColumn<int>("hour");
        QTest::addColumn<QPoint>("tip");
        QTest::newRow("zero") << 0.0f << 1 << QPoint(5040, 1560);
        // The largest float below one. Together with zero, it shows the raw random value over [0,
        // 1) mapping onto hour 1 at the bottom and hour 12 at the top.
        QTest::newRow("largest below one") << 0x1.fffffep-1f << 12 << QPoint(3720, 1080);
    }
    void draw()
    {
        QFETCH(float, r);
        QFETCH(int, hour);
        QFETCH(QPoint, tip);
        // Unlike startAt, this passes the raw random value straight to Start.
        start(r);
        QCOMPARE(int(screen->gekozenuur), hour);
        QCOMPARE(int(screen->wijzeruur), hour);
        QCOMPARE(ends(screen->lijnuur), (QList<int>{tip.x(), tip.y(), 3720, 3720}));
    }

    void startAgainBeforeAnswering()
    {
        startAt(3);
        startAt(7);
        // One seeding is recorded for each Start press, so two presses give 2.
        QCOMPARE(registry->random.seeds, 2);
        QCOMPARE(int(screen->gekozenuur), 7);
        QCOMPARE(ends(screen->lijnuur), (QList<int>{2520, 5640, 3720, 3720}));
        QCOMPARE(visibleAnswers(), allAnswers());
        // End stays hidden after any number of Starts and only appears once an answer is given.
        QVERIFY(!screen->cmdeinde->isVisible());

        answer(7);
        QVERIFY(screen->cmdeinde->isVisible());
    }

    void endThenNewVisit_data()
    {
        QTest::addColumn<int>("Index");
        QTest::newRow("after a right answer") << 8;
        QTest::newRow("after a wrong answer") << 2;
    }
    void endThenNewVisit()
    {
        QFETCH(int, Index);
        startAt(8);
        answer(Index);
        // The screen is moved so the check after showForm() can show that a new visit puts it back
        // in the centre.
        screen->move(screen->pos() + QPoint(40, 30));  // the pupil drags it aside

        QTest::mouseClick(screen->cmdeinde, Qt::LeftButton);
        // lbllesWhenMenuShown is recorded at the moment the menu appears. An empty value means
        // lblles was cleared before that moment.
        QCOMPARE(lbllesWhenMenuShown, QString());  // reset before the menu comes up
        QVERIFY(menu() && menu()->isVisible());
        QVERIFY(!mainWindow().isEnabled());
        QVERIFY(!screen->isVisible());

        screen->showForm();
        QCOMPARE(screen->pos(), centred);
        QVERIFY(screen->lblles->caption().isEmpty());
        // A new visit restores lblles to its first-show style: button-face background, white text,
        // 12 pt bold.
        QCOMPARE(screen->lblles->backColor(), ui::system::buttonFace);
        QCOMPARE(screen->lblles->foreColor(), ui::rgb(255, 255, 255));
        QCOMPARE(screen->lblles->fontSize(), 12.0);
        QVERIFY(screen->lblles->fontBold());
        QVERIFY(screen->lblles2->caption().isEmpty());
        QVERIFY(screen->lblles3->caption().isEmpty());
        QVERIFY(!screen->lblles3->isVisible());
        QVERIFY(!screen->shapedigitaal->isVisible());
        QVERIFY(!screen->lijnminuut->isVisible());
        QVERIFY(!screen->cmdeinde->isVisible());
        QVERIFY(screen->cmdstart->isVisible());
        QVERIFY(visibleAnswers().isEmpty());
        // These ends equal the tip in the "8" row, so the hour hand keeps the last asked hour
        // across visits.
        QCOMPARE(ends(screen->lijnuur), (QList<int>{1560, 4680, 3720, 3720}));
    }

    void focusAndTabOrder()
    {
        // Focus arrives after the show is processed, so this comparison retries instead of
        // checking once.
        QTRY_COMPARE(QApplication::focusWidget(), screen->cmdstart);

        // Walks the whole focus chain, hidden widgets included, and keeps only ui::Button objects,
        // so labels and shapes are skipped.
        QStringList chain;  // hidden buttons included
        for (QWidget *w = screen->cmdstart->nextInFocusChain(); w != screen->cmdstart; w = w->nextInFocusChain())
            if (qobject_cast<ui::Button *>(w))
                chain << w->objectName();
        // This is the order of the focus chain, not numeric order: 4 to 6 come before 1 to 3.
        const QStringList answers{"cmduur_4", "cmduur_5", "cmduur_6", "cmduur_1", "cmduur_2", "cmduur_3",
                                  "cmduur_7", "cmduur_8", "cmduur_9", "cmduur_10", "cmduur_11", "cmduur_12"};
        QCOMPARE(chain, answers + QStringList{"cmdeinde"});

        // From the keyboard: Space starts, Tab walks the answers on show and comes back to Start.
        registry->random.values.push_back(testsupport::FixedRandom::forWhole(4, 12));
        QTest::keyClick(screen->cmdstart, Qt::Key_Space);
        QCOMPARE(visibleAnswers(), allAnswers());
        QStringList walked;
        // Thirteen Tabs cover the twelve answers and then wrap to cmdstart, which skips cmdeinde
        // because it is still hidden before an answer.
        for (int i = 0; i < 13; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            walked << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(walked, answers + QStringList{"cmdstart"});
    }

    void frameClose_data()
    {
        QTest::addColumn<bool>("started");
        QTest::addColumn<bool>("answered");
        QTest::newRow("first show") << false << false;
        QTest::newRow("asking") << true << false;
        QTest::newRow("answered") << true << true;
    }
    void frameClose()
    {
        QFETCH(bool, started);
        QFETCH(bool, answered);
        if (started)
            startAt(6);
        if (answered)
            answer(6);
        const QString before = screen->lblles->caption();

        // Before an answer, closing is refused: the caption and the answer buttons stay as they
        // were and no menu is created. After an answer, closing acts like End.
        screen->close();
        if (!answered) {
            QVERIFY(screen->isVisible());
            QCOMPARE(screen->lblles->caption(), before);
            // Answer buttons are on show only if Start was pressed.
            QCOMPARE(visibleAnswers().isEmpty(), !started);
            QVERIFY(!menu());
        } else {
            QVERIFY(!screen->isVisible());
            QVERIFY(screen->lblles->caption().isEmpty());
            // isVisibleTo is used because the screen itself is hidden here, so plain isVisible
            // would be false whatever state End is in.
            QVERIFY(!screen->cmdeinde->isVisibleTo(screen));
            QVERIFY(menu() && menu()->isVisible());
            QVERIFY(!mainWindow().isEnabled());
        }
    }
};

KLOK_TEST_MAIN(FrmuurTest)
#include "tst_frmuur.moc"
