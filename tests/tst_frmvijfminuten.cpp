// SPDX-License-Identifier: GPL-3.0-or-later
// "vijf minuten": every five-minute time in two steps, the twelve minute forms first, then the hour.

#include "quizfixture.h"
#include "verder/frmvijfminuten.h"

using quiz::Time;
using quiz::Variant;
using verder::frmvijfminuten;
using Visit = quiz::Visit<frmvijfminuten, shell::ScreenId::frmvijfminuten>;

// Most slots hand their work to the shared quiz fixture templates, parameterised by Visit, which
// binds the screen class to its ScreenId. Those templates read the columns that the matching _data
// slot adds. Only firstShow, firstStepWords and secondStepPhrases drive the screen directly.
class tst_frmvijfminuten : public QObject {
    Q_OBJECT

private slots:
    void firstShow();
    void firstStepWords_data();
    void firstStepWords();
    void secondStepPhrases_data();
    void secondStepPhrases();
    void round_data();
    void round();
    void everyOtherTimeComesNext_data();
    void everyOtherTimeComesNext();
    void neverTheSameTwice();
    void byKeysAlone_data();
    void byKeysAlone();
    void frameClose_data();
    void frameClose();
    void ronde_data();
    void ronde();
    void wrongTimeComesBack();
    void tally_data();
    void tally();
    void summary_data();
    void summary();
};

void tst_frmvijfminuten::firstShow()
{
    Visit v;
    frmvijfminuten &s = v.open();
    QCOMPARE(s.windowTitle(), QStringLiteral("vijf minuten"));
    // Before any question, the hour line points at four o'clock.
    QCOMPARE(quiz::ends(v.line("lijnuur")), quiz::hourHandAt({4, 0}));
    QCOMPARE(v.shownButtons(), quiz::startAndEnd);
    // QTRY waits, because focus can settle only after the window has been activated.
    QTRY_COMPARE(QApplication::focusWidget(), v.get("cmdstart"));
}

void tst_frmvijfminuten::firstStepWords_data()
{
    QTest::addColumn<Variant>("variant");
    QTest::addColumn<QStringList>("words");
    // The expected captions of cmdminuut_1 to cmdminuut_12, in button order. The two variants
    // differ only where Netherlands says "over" and Flanders says "na".
    QTest::newRow("Nederlands") << Variant::Netherlands
                                << QStringList{"uur",           "vijf over",      "tien over",      "kwart over",
                                               "tien voor half", "vijf voor half", "half",           "vijf over half",
                                               "tien over half", "kwart voor",     "tien voor",      "vijf voor"};
    QTest::newRow("Vlaams") << Variant::Flanders
                            << QStringList{"uur",           "vijf na",        "tien na",    "kwart na",
                                           "tien voor half", "vijf voor half", "half",       "vijf na half",
                                           "tien na half",   "kwart voor",     "tien voor",  "vijf voor"};
}

void tst_frmvijfminuten::firstStepWords()
{
    QFETCH(Variant, variant);
    QFETCH(QStringList, words);
    Visit v(variant);
    v.open();
    // A question has to be asked before the twelve minute buttons carry their words.
    v.ask({3, 25});
    QStringList captions;
    for (int i = 1; i <= 12; ++i)
        captions << v.get(QStringLiteral("cmdminuut_%1").arg(i))->caption();
    QCOMPARE(captions, words);
    // The first half hour in the left column, the second in the right, each top to bottom.
    for (int i = 1; i <= 12; ++i) {
        ui::Button *b = v.get(QStringLiteral("cmdminuut_%1").arg(i));
        // Worked example: i = 7 gives row 0, column 1, so cmdminuut_7 sits 136 px right of
        // cmdminuut_1 at the same height; i = 6 gives row 5, 200 px below it.
        const int row = (i - 1) % 6, column = (i - 1) / 6;
        QCOMPARE(b->x(), v.get("cmdminuut_1")->x() + column * 136);
        QCOMPARE(b->y(), v.get("cmdminuut_1")->y() + row * 40);
        // Every word fits its button.
        QVERIFY2(b->fontMetrics().horizontalAdvance(b->caption()) + 8 <= b->width(), qPrintable(b->caption()));
    }
}

void tst_frmvijfminuten::secondStepPhrases_data()
{
    // After the right first step, the hours with the whole phrase; past the quarter the
    // phrase names the coming hour, and twelve is followed by one.
    QTest::addColumn<Variant>("variant");
    QTest::addColumn<Time>("asked");
    QTest::addColumn<int>("minuteAnswer");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QStringList>("phrases");
    QStringList uur, vijfNaHalf;
    // Builds the twelve expected hour captions; for example, N = 3 gives "3 uur" and "vijf na half
    // 3".
    for (int N = 1; N <= 12; ++N) {
        uur << QStringLiteral("%1 uur").arg(N);
        vijfNaHalf << QStringLiteral("vijf na half %1").arg(N);
    }
    // 12:00 takes minute button 1 ("uur"). 12:35 in Flanders takes button 8 ("vijf na half").
    // Either way the hour captions run from 1 to 12, whatever hour was asked.
    QTest::newRow("uur") << Variant::Netherlands << Time{12, 0} << 1 << verder::hourQuestion(0, Variant::Netherlands) << uur;
    QTest::newRow("vijf na half") << Variant::Flanders << Time{12, 35} << 8 << verder::hourQuestion(35, Variant::Flanders)
                                  << vijfNaHalf;
}

void tst_frmvijfminuten::secondStepPhrases()
{
    QFETCH(Variant, variant);
    QFETCH(Time, asked);
    QFETCH(int, minuteAnswer);
    QFETCH(QString, question);
    QFETCH(QStringList, phrases);
    Visit v(variant);
    v.open();
    v.ask(asked);
    // The right first step must come first, because only after it do the hour buttons and the hour
    // question appear.
    v.click(QStringLiteral("cmdminuut_%1").arg(minuteAnswer));
    QCOMPARE(v.label("lblles")->caption(), question);
    QStringList captions;
    for (int N = 1; N <= 12; ++N) {
        ui::Button *b = v.get(QStringLiteral("cmduur_%1").arg(N));
        captions << b->caption();
        QVERIFY2(b->fontMetrics().horizontalAdvance(b->caption()) + 8 <= b->width(), qPrintable(b->caption()));
    }
    QCOMPARE(captions, phrases);
}

void tst_frmvijfminuten::round_data()
{
    // Each row gives, in order, the variant, the time asked, the minute button, the hour button,
    // and whether the round counts as right. The rows tagged "first step" carry 0 as the hour.
    quiz::roundColumns();
    const Variant nl = Variant::Netherlands, vl = Variant::Flanders;
    QTest::newRow("vijf voor half 4") << nl << Time{3, 25} << 6 << 4 << true;
    QTest::newRow("tien over half 12") << nl << Time{11, 40} << 9 << 12 << true;
    QTest::newRow("12:00") << nl << Time{12, 0} << 1 << 12 << true;
    QTest::newRow("12:05") << nl << Time{12, 5} << 2 << 12 << true;
    // Past the half hour the phrase names the coming hour: 12:55 is button 12 ("vijf voor")
    // followed by 1, not 12.
    QTest::newRow("12:55 is vijf voor 1") << nl << Time{12, 55} << 12 << 1 << true;
    // 12:20 is button 5 ("tien voor half") followed by hour 1.
    QTest::newRow("tien voor half 1 is 12:20") << nl << Time{12, 20} << 5 << 1 << true;
    QTest::newRow("vijf na half 4") << vl << Time{3, 35} << 8 << 4 << true;
    QTest::newRow("tien na 7") << vl << Time{7, 10} << 3 << 7 << true;
    // The hour the pupil names is the hour the phrase names: vijf voor half 4, not 3.
    QTest::newRow("vijf voor half 4, answered half 3's hour") << nl << Time{3, 25} << 6 << 3 << false;
    QTest::newRow("vijf voor 1, answered 12") << nl << Time{12, 55} << 12 << 12 << false;
    QTest::newRow("vijf over half 4, first step vijf voor half") << nl << Time{3, 35} << 6 << 0 << false;
    QTest::newRow("tien voor 9, first step tien over") << nl << Time{8, 50} << 3 << 0 << false;
    QTest::newRow("kwart na 2, first step kwart voor") << vl << Time{2, 15} << 10 << 0 << false;
}

void tst_frmvijfminuten::round()
{
    // The data tag goes into the name of each saved shot, so every row leaves its own picture.
    quiz::playRound<Visit>(QStringLiteral("frmvijfminuten-") + QLatin1String(QTest::currentDataTag()));
}

void tst_frmvijfminuten::everyOtherTimeComesNext_data()
{
    QTest::addColumn<int>("from");
    // Index 0 is 12:00 and vragen - 1 is 11:55, so the wrap from the last time back to the first
    // is covered.
    QTest::newRow("after 12:00") << 0;
    QTest::newRow("after 4:00") << Visit::indexOf({4, 0});
    QTest::newRow("after 11:55") << frmvijfminuten::vragen - 1;
}

void tst_frmvijfminuten::everyOtherTimeComesNext()
{
    QFETCH(int, from);
    quiz::everyOtherTimeComesNext<Visit>(from);
}

void tst_frmvijfminuten::neverTheSameTwice() { quiz::neverTheSameTwice<Visit>(); }

void tst_frmvijfminuten::byKeysAlone_data()
{
    QTest::addColumn<Time>("asked");
    QTest::addColumn<int>("minuteAnswer");
    QTest::addColumn<int>("hourAnswer");
    // 12:55 is answered right by buttons 12 and 1. 7:40 is answered with button 8 ("vijf over
    // half"), a wrong first step, so no hour follows (0).
    QTest::newRow("vijf voor 1") << Time{12, 55} << 12 << 1;
    QTest::newRow("tien over half 8, wrong first step") << Time{7, 40} << 8 << 0;
}

void tst_frmvijfminuten::byKeysAlone() { quiz::byKeysAlone<Visit>(); }

void tst_frmvijfminuten::frameClose_data()
{
    // The clicks are made before the close box is tried. The close box is refused while the minute
    // words or the hours are up, and leaves once the round is over, whether by a wrong first step
    // or an answer.
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<bool>("leaves");
    QTest::newRow("first show") << QStringList{} << true;
    QTest::newRow("minute words up") << QStringList{"cmdstart"} << false;
    QTest::newRow("hours up") << QStringList{"cmdstart", "cmdminuut_4"} << false;
    QTest::newRow("wrong first step") << QStringList{"cmdstart", "cmdminuut_5"} << true;
    QTest::newRow("answered") << QStringList{"cmdstart", "cmdminuut_4", "cmduur_3"} << true;
}

void tst_frmvijfminuten::frameClose() { quiz::frameClose<Visit>(); }

void tst_frmvijfminuten::ronde_data()
{
    // Examples from these rows: 3:25 answered with button 8 is recorded as VoorHalfOverHalf; 7:05
    // answered with button 3 ("tien over") is Buurstap; 7:05 answered with button 7 ("half") is
    // Anders.
    quiz::rondeColumns();
    using verder::Vergissing;
    const Variant nl = Variant::Netherlands, vl = Variant::Flanders;
    QTest::newRow("right") << nl << Time{3, 25} << 6 << 4 << "vijf voor half 4" << Vergissing::Geen;
    QTest::newRow("vijf over half for vijf voor half, first step")
        << nl << Time{3, 25} << 8 << 0 << "vijf over half" << Vergissing::VoorHalfOverHalf;
    QTest::newRow("vijf na half for vijf voor half, Flemish")
        << vl << Time{3, 25} << 8 << 0 << "vijf na half" << Vergissing::VoorHalfOverHalf;
    QTest::newRow("tien over for vijf over") << nl << Time{7, 5} << 3 << 0 << "tien over" << Vergissing::Buurstap;
    QTest::newRow("the hour before") << nl << Time{3, 25} << 6 << 3 << "vijf voor half 3" << Vergissing::UurErnaast;
    QTest::newRow("far off") << nl << Time{7, 5} << 7 << 0 << "half" << Vergissing::Anders;
}

void tst_frmvijfminuten::ronde() { quiz::ronde<Visit>(QStringLiteral("vijf minuten")); }

// 3:25 is the time answered wrongly, which must be asked again later.
void tst_frmvijfminuten::wrongTimeComesBack() { quiz::wrongTimeComesBack<Visit>({3, 25}); }

void tst_frmvijfminuten::tally_data()
{
    QTest::addColumn<Variant>("variant");
    QTest::addColumn<QList<bool>>("rounds");
    QTest::addColumn<QString>("shown");
    // The tally counts only the rounds that are right: true, false, true shows "2 goed"; Flanders
    // uses the word "juist".
    QTest::newRow("two of three") << Variant::Netherlands << QList<bool>{true, false, true} << "2 goed";
    QTest::newRow("Flemish") << Variant::Flanders << QList<bool>{true} << "1 juist";
}

void tst_frmvijfminuten::tally()
{
    quiz::tally<Visit>(QStringLiteral("frmvijfminuten-telling-") + QLatin1String(QTest::currentDataTag()));
}

void tst_frmvijfminuten::summary_data()
{
    QTest::addColumn<Variant>("variant");
    QTest::addColumn<QList<bool>>("rounds");
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("leave");
    // One right out of three. The practice item is joined with non-breaking spaces so it wraps as
    // a single unit, and the leave column names Enter as the way out of the summary.
    QTest::newRow("two wrong") << Variant::Netherlands << QList<bool>{false, true, false}
                               << "je had er 1 van de 3 goed\r\n\r\nnog oefenen:\r\nwaar\u00a0de\u00a0minuutwijzer\u00a0staat" << "Enter";
}

void tst_frmvijfminuten::summary() { quiz::summary<Visit>(); }

KLOK_TEST_MAIN(tst_frmvijfminuten)
#include "tst_frmvijfminuten.moc"
