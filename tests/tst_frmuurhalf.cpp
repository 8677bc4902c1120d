// SPDX-License-Identifier: GPL-3.0-or-later
// The half-hour exercise, played through its own buttons with an exact random source.

#include "answerfixture.h"

#include "exercises/frmuurhalf.h"
#include "ui/colors.h"

#include <functional>

using exercises::frmuurhalf;
using shell::ScreenId;

// Plays the half-hour exercise through its own buttons on a fixture that is set up anew for each
// test, which supplies screen, registry, menu and mainWindow. The fixture's startAt and start
// queue an exact random value and press Start, and its answer clicks an hour button, so the drawn
// half hour is known before each check. Tests run every half hour answered right and then wrong,
// the two ends of the draw's range, a restart before answering, End followed by a new visit, focus
// order and the close box. The using declaration keeps the fixture's answer reachable beside the
// slot of the same name.
class FrmuurhalfTest : public QObject, private AnswerFixture<frmuurhalf, ScreenId::frmuurhalf> {
    Q_OBJECT
    using AnswerFixture::answer;  // beside the test of that name

private slots:
    // Qt Test calls init before and cleanup after every test function and every data row, so no
    // screen state carries between rows.
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void firstShow()
    {
        // The title includes its trailing blank.
        QCOMPARE(screen->windowTitle(), QStringLiteral("half uur "));
        // The stored hour hand at half 12, its centre end first.
        QCOMPARE(ends(screen->lijnuur), (QList<int>{3720, 3720, 2880, 960}));
        QVERIFY(screen->lijnuur->isVisible());
        QVERIFY(!screen->lijnminuut->isVisible());
        QVERIFY(screen->cmdstart->isVisible());
        QVERIFY(!screen->cmdeinde->isVisible());
        // No hour buttons are shown before a question.
        QVERIFY(visibleAnswers().isEmpty());
        QVERIFY(screen->lblles->caption().isEmpty());
        QVERIFY(screen->lblles2->caption().isEmpty());
        QVERIFY(!screen->lblles3->isVisible());
        QVERIFY(!screen->shapedigitaal->isVisible());
        QCOMPARE(screen->cmdstart->picture(), assets::Picture::Shuttle);
        QCOMPARE(screen->cmdeinde->picture(), assets::Picture::Stop);
        // Both logos carry the same picture and the same tooltip.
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
        // Each row names two overlapping controls, with the front one first.
        QTest::newRow("hub over minute hand") << "Shape2" << "lijnminuut";
        QTest::newRow("minute hand over hour hand") << "lijnminuut" << "lijnuur";
        QTest::newRow("hour hand over dial") << "lijnuur" << "Image1";
        QTest::newRow("dial over white panel") << "Image1" << "Shape1";
        QTest::newRow("white panel over digital panel") << "Shape1" << "shapedigitaal";
        QTest::newRow("digital text over its panel") << "lblles3" << "shapedigitaal";
        QTest::newRow("lblles2 over lblles") << "lblles2" << "lblles";
        QTest::newRow("answer buttons over digital text") << "cmduur_9" << "lblles3";
    }
    void stacking()
    {
        QFETCH(QString, front);
        QFETCH(QString, back);
        const QObjectList order = screen->children();  // back to front
        // A later index in children() means the control lies further to the front.
        QVERIFY(order.indexOf(testsupport::control(screen, front)) > order.indexOf(testsupport::control(screen, back)));
    }

    void answer_data()
    {
        // The question names the two hours the hand lies between. The wrong column is any other
        // hour, used on a second round.
        QTest::addColumn<int>("half");
        QTest::addColumn<QPoint>("tip");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("digital");
        QTest::addColumn<int>("wrong");
        QTest::addColumn<QString>("verdict");
        // Half 1 lies between 12 and 1, so the hour before 1 is written as 12.
        QTest::newRow("half 1") << 1 << QPoint(4560, 960) << " de blauwe uurwijzer \r\n wijst tussen 12 en 1\r\n het is ... "
            << "\r\n het is half 1 " << "00 : 30\r\n12 : 30\r\n\r\n half 1" << 2 << "fout uur\r\n het is  half 1";
        // The phrase for half 2 has no trailing blank, as in the mixed exercise.
        QTest::newRow("half 2") << 2 << QPoint(5880, 1680) << " de blauwe uurwijzer \r\n wijst tussen 1 en 2\r\n het is ... "
            << "\r\n het is half 2" << "01 : 30\r\n13 : 30\r\n\r\n half 2" << 1 << "fout uur\r\n het is  half 2";
        QTest::newRow("half 3") << 3 << QPoint(6480, 3120) << " de blauwe uurwijzer \r\n wijst tussen 2 en 3\r\n het is ... "
            << "\r\n het is half 3 " << "02 : 30\r\n14 : 30\r\n\r\n half 3" << 4 << "fout uur\r\n het is  half 3";
        QTest::newRow("half 4") << 4 << QPoint(6480, 4320) << " de blauwe uurwijzer \r\n wijst tussen 3 en 4\r\n het is ... "
            << "\r\n het is half 4 " << "03 : 30\r\n15 : 30\r\n\r\n half 4" << 5 << "fout uur\r\n het is  half 4";
        QTest::newRow("half 5") << 5 << QPoint(5880, 5520) << " de blauwe uurwijzer \r\n wijst tussen 4 en 5\r\n het is ... "
            << "\r\n het is half 5 " << "04 : 30\r\n16 : 30\r\n\r\n half 5" << 4 << "fout uur\r\n het is  half 5";
        QTest::newRow("half 6") << 6 << QPoint(4560, 6360) << " de blauwe uurwijzer \r\n wijst tussen 5 en 6\r\n het is ... "
            << "\r\n het is half 6 " << "05 : 30\r\n17 : 30\r\n\r\n half 6" << 7 << "fout uur\r\n het is  half 6";
        QTest::newRow("half 7") << 7 << QPoint(2880, 6360) << " de blauwe uurwijzer \r\n wijst tussen 6 en 7\r\n het is ... "
            << "\r\n het is half 7 " << "06 : 30\r\n18 : 30\r\n\r\n half 7" << 12 << "fout uur\r\n het is  half 7";
        QTest::newRow("half 8") << 8 << QPoint(1560, 5520) << " de blauwe uurwijzer \r\n wijst tussen 7 en 8\r\n het is ... "
            << "\r\n het is half 8 " << "07 : 30\r\n19 : 30\r\n\r\n half 8" << 9 << "fout uur\r\n het is  half 8";
        QTest::newRow("half 9") << 9 << QPoint(960, 4320) << " de blauwe uurwijzer \r\n wijst tussen 8 en 9\r\n het is ... "
            << "\r\n het is half 9 " << "08 : 30\r\n20 : 30\r\n\r\n half 9" << 10 << "fout uur\r\n het is  half 9";
        QTest::newRow("half 10") << 10 << QPoint(960, 3120) << " de blauwe uurwijzer \r\n wijst tussen 9 en 10\r\n het is ... "
            << "\r\n het is half 10 " << "09 : 30\r\n21 : 30\r\n\r\n half 10" << 11 << "fout uur\r\n het is  half 10";
        QTest::newRow("half 11") << 11 << QPoint(1560, 1920) << " de blauwe uurwijzer \r\n wijst tussen 10 en 11\r\n het is ... "
            << "\r\n het is half 11 " << "10 : 30\r\n22 : 30\r\n\r\n half 11" << 12 << "fout uur\r\n het is  half 11";
        QTest::newRow("half 12") << 12 << QPoint(2880, 960) << " de blauwe uurwijzer \r\n wijst tussen 11 en 12\r\n het is ... "
            << "\r\n het is half 12 " << "11 : 30\r\n23 : 30\r\n\r\n half 12" << 11 << "fout uur\r\n het is  half 12";
    }
    void answer()
    {
        QFETCH(int, half);
        QFETCH(QPoint, tip);
        QFETCH(QString, question);
        QFETCH(QString, said);
        QFETCH(QString, digital);
        QFETCH(int, wrong);
        QFETCH(QString, verdict);
        // After a draw, the hand is stored with its tip first and the centre second, the reverse
        // of the first-show order.
        const QList<int> handAtHalf{tip.x(), tip.y(), 3720, 3720};

        startAt(half);
        // gekozenuur and wijzeruur both take the drawn half hour.
        QCOMPARE(int(screen->gekozenuur), half);
        QCOMPARE(int(screen->wijzeruur), half);
        QVERIFY(screen->lijnuur->isVisible());
        QCOMPARE(ends(screen->lijnuur), handAtHalf);
        QCOMPARE(screen->lblles->caption(), question);
        QVERIFY(screen->lblles->fontBold());
        QCOMPARE(screen->lblles->fontSize(), 14.0);
        QCOMPARE(screen->lblles->foreColor(), ui::rgb(0, 0, 255));
        QCOMPARE(visibleAnswers(), allAnswers());
        // Each of the twelve answer buttons carries the offered background.
        for (int Index = 1; Index <= 12; ++Index)
            QCOMPARE(screen->cmduur[Index]->backColor(), ui::rgb(220, 237, 97));

        // This calls the fixture's answer(int), the one brought in by the using declaration, not
        // this slot.
        answer(half);
        QCOMPARE(int(screen->antwoorduur), half);
        QCOMPARE(screen->lblles->caption(), said);
        QCOMPARE(screen->lblles->backColor(), ui::rgb(0, 255, 0));
        QCOMPARE(screen->lblles->foreColor(), ui::rgb(89, 89, 172));
        QVERIFY(screen->lblles->fontBold());
        QCOMPARE(screen->lblles->fontSize(), 14.0);
        QVERIFY(screen->lijnminuut->isVisible());
        // The minute hand runs from (3720, 7200) to (3720, 3600), straight down to 6.
        QCOMPARE(ends(screen->lijnminuut), (QList<int>{3720, 7200, 3720, 3600}));
        QCOMPARE(screen->lblles2->caption(), QStringLiteral(" de rode minuutwijzer\r\n staat juist op 6 "));
        QVERIFY(screen->lblles2->fontBold());
        QCOMPARE(screen->lblles2->fontSize(), 16.0);
        QCOMPARE(screen->lblles2->foreColor(), ui::rgb(255, 0, 0));
        QVERIFY(screen->lblles3->isVisible());
        QVERIFY(screen->shapedigitaal->isVisible());
        QCOMPARE(screen->lblles3->caption(), digital);
        // The afternoon hour is half + 12, so half 7 gives 19.
        QCOMPARE(int(screen->namiddaguur), half + 12);
        QVERIFY(visibleAnswers().isEmpty());
        QVERIFY(screen->cmdstart->isVisible());
        QVERIFY(screen->cmdeinde->isVisible());

        // The same half hour once more, now answered wrong: the verdict names the hand's time.
        startAt(half);
        // antwoorduur records the wrong number as it was clicked.
        answer(wrong);
        QCOMPARE(int(screen->antwoorduur), wrong);
        QCOMPARE(screen->lblles->caption(), verdict);
        QCOMPARE(screen->lblles->backColor(), ui::rgb(255, 0, 0));
        QCOMPARE(screen->lblles->foreColor(), ui::rgb(255, 255, 255));
        QVERIFY(screen->lblles->fontBold());
        QCOMPARE(screen->lblles->fontSize(), 16.0);
        // A wrong answer hides the minute hand and the digital panel, and the hour hand stays
        // where it was drawn.
        QVERIFY(!screen->lijnminuut->isVisible());
        QVERIFY(!screen->lblles3->isVisible());
        QVERIFY(!screen->shapedigitaal->isVisible());
        QVERIFY(screen->lblles2->caption().isEmpty());
        QCOMPARE(ends(screen->lijnuur), handAtHalf);
        QVERIFY(visibleAnswers().isEmpty());
        QVERIFY(screen->cmdstart->isVisible());
        QVERIFY(screen->cmdeinde->isVisible());
    }

    void draw_data()
    {
        QTest::addColumn<float>("r");
        QTest::addColumn<int>("half");
        QTest::addColumn<QPoint>("tip");
        // A value of 0 draws half 1 and the largest float below 1 draws half 12. Their tips match
        // the answer_data rows.
        QTest::newRow("zero") << 0.0f << 1 << QPoint(4560, 960);
        QTest::newRow("largest below one") << 0x1.fffffep-1f << 12 << QPoint(2880, 960);
    }
    void draw()
    {
        QFETCH(float, r);
        QFETCH(int, half);
        QFETCH(QPoint, tip);
        // Queues the raw value r instead of a whole number.
        start(r);
        QCOMPARE(int(screen->gekozenuur), half);
        QCOMPARE(int(screen->wijzeruur), half);
        QCOMPARE(ends(screen->lijnuur), (QList<int>{tip.x(), tip.y(), 3720, 3720}));
    }

    void startAgainBeforeAnswering()
    {
        startAt(3);
        startAt(10);
        // Each start seeds once, so two starts give 2, and the second draw replaces the first
        // question.
        QCOMPARE(registry->random.seeds, 2);
        QCOMPARE(int(screen->gekozenuur), 10);
        QCOMPARE(ends(screen->lijnuur), (QList<int>{960, 3120, 3720, 3720}));
        QCOMPARE(screen->lblles->caption(), QStringLiteral(" de blauwe uurwijzer \r\n wijst tussen 9 en 10\r\n het is ... "));
        QCOMPARE(visibleAnswers(), allAnswers());
        // End stays hidden until an answer is given.
        QVERIFY(!screen->cmdeinde->isVisible());

        answer(10);
        QVERIFY(screen->cmdeinde->isVisible());
    }

    void endThenNewVisit_data()
    {
        QTest::addColumn<int>("Index");
        // On half 8, the answer 8 is right and the answer 2 is wrong.
        QTest::newRow("after a right answer") << 8;
        QTest::newRow("after a wrong answer") << 2;
    }
    void endThenNewVisit()
    {
        QFETCH(int, Index);
        startAt(8);
        answer(Index);
        // Moving the window lets the check on the new visit prove that it is centred again.
        screen->move(screen->pos() + QPoint(40, 30));  // the pupil drags it aside

        QTest::mouseClick(screen->cmdeinde, Qt::LeftButton);
        QCOMPARE(lbllesWhenMenuShown, QString());  // reset before the menu comes up
        QVERIFY(menu() && menu()->isVisible());
        // The main window stays disabled while the menu is up.
        QVERIFY(!mainWindow().isEnabled());
        QVERIFY(!screen->isVisible());

        // A new visit goes back to the fixture's centred position, unlike the mixed exercise,
        // which keeps the dragged position.
        screen->showForm();
        QCOMPARE(screen->pos(), centred);
        QVERIFY(screen->lblles->caption().isEmpty());
        // The main label returns to its resting style: button-face background, white bold text at
        // size 12.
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
        // With no new draw, the hand stays on half 8 in the tip-first order left by the last
        // question.
        QCOMPARE(ends(screen->lijnuur), (QList<int>{1560, 5520, 3720, 3720}));
    }

    void focusAndTabOrder()
    {
        // QTRY_COMPARE waits until the window is active and focus has reached Start.
        QTRY_COMPARE(QApplication::focusWidget(), screen->cmdstart);

        QStringList chain;  // hidden buttons included
        // The walk stops when it is back at Start, and only buttons are listed, hidden ones
        // included.
        for (QWidget *w = screen->cmdstart->nextInFocusChain(); w != screen->cmdstart; w = w->nextInFocusChain())
            if (qobject_cast<ui::Button *>(w))
                chain << w->objectName();
        const QStringList answers{"cmduur_12", "cmduur_11", "cmduur_10", "cmduur_9", "cmduur_8", "cmduur_7",
                                  "cmduur_3", "cmduur_2", "cmduur_1", "cmduur_6", "cmduur_5", "cmduur_4"};
        QCOMPARE(chain, QStringList{"cmdeinde"} + answers);

        // From the keyboard: Space starts, Tab walks the answers on show and comes back to Start.
        registry->random.values.push_back(testsupport::FixedRandom::forWhole(4, 12));
        QTest::keyClick(screen->cmdstart, Qt::Key_Space);
        QCOMPARE(visibleAnswers(), allAnswers());
        QStringList walked;
        // Thirteen Tab presses pass the twelve answers and come back to Start. End is skipped
        // because it is hidden before an answer.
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
        // startAt(6) followed by answer(6) gives a right answer on half 6.
        if (started)
            startAt(6);
        if (answered)
            answer(6);
        const QString before = screen->lblles->caption();

        screen->close();
        // Before an answer the close is refused: the screen stays, its caption is unchanged,
        // answers are shown only if a question was asked, and no menu appears.
        if (!answered) {
            QVERIFY(screen->isVisible());
            QCOMPARE(screen->lblles->caption(), before);
            QCOMPARE(visibleAnswers().isEmpty(), !started);
            QVERIFY(!menu());
        } else {
            QVERIFY(!screen->isVisible());
            QVERIFY(screen->lblles->caption().isEmpty());
            QVERIFY(!screen->cmdeinde->isVisibleTo(screen));
            QVERIFY(menu() && menu()->isVisible());
            QVERIFY(!mainWindow().isEnabled());
        }
    }
};

KLOK_TEST_MAIN(FrmuurhalfTest)
#include "tst_frmuurhalf.moc"
