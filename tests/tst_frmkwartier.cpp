// SPDX-License-Identifier: GPL-3.0-or-later
// "kwartier": quarter hours in two steps, the minute words first, then the hour.

#include "quizfixture.h"
#include "screenreader.h"
#include "ui/spokentext.h"
#include "verder/frmkwartier.h"

#include <functional>

using quiz::Time;
using quiz::Variant;
using verder::frmkwartier;
using Visit = quiz::Visit<frmkwartier, shell::ScreenId::frmkwartier>;

// Slots ending in _data fill the rows that QTest passes, one at a time, to the slot of the same
// name. Several slots only call a shared quiz helper with this Visit type, so each such helper and
// its _data slot must agree on column names and types.
class tst_frmkwartier : public QObject {
    Q_OBJECT

private slots:
    void firstShow();
    void stacking_data();
    void stacking();
    void firstStepWords_data();
    void firstStepWords();
    void secondStepPhrases();
    void round_data();
    void round();
    void onlyQuartersAreAsked();
    void everyOtherTimeComesNext_data();
    void everyOtherTimeComesNext();
    void neverTheSameTwice();
    void byKeysAlone_data();
    void byKeysAlone();
    void endAndReturn();
    void frameClose_data();
    void frameClose();
    void ronde_data();
    void ronde();
    void wrongTimeComesBack();
    void tally_data();
    void tally();
    void summary_data();
    void summary();
    void summaryLeavesNothingBehind();
};

void tst_frmkwartier::firstShow()
{
    Visit v;
    frmkwartier &s = v.open();

    QCOMPARE(s.windowTitle(), QStringLiteral("kwartier"));
    QVERIFY(quiz::isCentred(&s));
    // Four o'clock until the first question, as in the mixed exercise.
    QCOMPARE(quiz::ends(v.line("lijnuur")), quiz::hourHandAt({4, 0}));
    QCOMPARE(quiz::ends(v.line("lijnminuut")), quiz::minuteHandAt({4, 0}));
    QCOMPARE(v.shownButtons(), quiz::startAndEnd);
    QCOMPARE(v.label("lblles")->caption(), QString());
    QCOMPARE(v.label("lblles2")->caption(), QString());
    QVERIFY(!v.label("lblles3")->isVisible());
    QVERIFY(!v.get<ui::Shape>("shapedigitaal")->isVisible());
    for (auto name : {"Image2", "Image3"})
        QCOMPARE(v.get<ui::Image>(name)->toolTip(), QStringLiteral("https://brimvola.example.org"));
    QTRY_COMPARE(QApplication::focusWidget(), v.get("cmdstart"));

    // The keys meet the buttons in the order the pupil does.
    QStringList order;
    QWidget *w = v.get("cmdstart");
    // Walks the focus chain once round, starting and ending at cmdstart, and keeps only widgets
    // that take Tab focus. Labels, lines and images in the chain are skipped this way.
    do {
        if (w->focusPolicy() & Qt::TabFocus)
            order << w->objectName();
        w = w->nextInFocusChain();
    } while (w != v.get("cmdstart") && order.size() < 40);
    // Start and End come first, then the four minute-word buttons, then the twelve hour buttons in
    // number order: 18 names in all.
    QStringList expected{"cmdstart", "cmdeinde", "cmdminuut_1", "cmdminuut_2", "cmdminuut_3", "cmdminuut_4"};
    for (int i = 1; i <= 12; ++i)
        expected << QStringLiteral("cmduur_%1").arg(i);
    QCOMPARE(order, expected);
}

void tst_frmkwartier::stacking_data()
{
    // The hub covers the hands' inner ends, the minute hand lies over the hour hand, both
    // over the dial on its panel; the digital text over its panel; the answers over all.
    testsupport::stackingRows({
        {"Shape2", "lijnminuut"}, {"Shape2", "lijnuur"}, {"lijnminuut", "lijnuur"}, {"lijnminuut", "Image1"},
        {"lijnuur", "Image1"}, {"Image1", "Shape1"}, {"lblles3", "shapedigitaal"},
        {"cmdminuut_1", "lblles2"}, {"cmduur_12", "lblles3"}, {"cmduur_1", "shapedigitaal"},
    });
}

void tst_frmkwartier::stacking()
{
    QFETCH(QString, front);
    QFETCH(QString, back);
    Visit v;
    v.open();
    // Runs once per row, so every pair is checked on a freshly opened screen.
    QVERIFY(testsupport::drawnOver(v.get<QWidget>(front), v.get<QWidget>(back)));
}

void tst_frmkwartier::firstStepWords_data()
{
    QTest::addColumn<Variant>("variant");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("Nederlands") << Variant::Netherlands << QStringList{"uur", "kwart over", "half", "kwart voor"};
    QTest::newRow("Vlaams") << Variant::Flanders << QStringList{"uur", "kwart na", "half", "kwart voor"};
}

void tst_frmkwartier::firstStepWords()
{
    QFETCH(Variant, variant);
    QFETCH(QStringList, words);
    Visit v(variant);
    v.open();
    // Only 3:15 is asked, so the check covers the captions shown for that one question, in button
    // order 1 to 4.
    v.ask({3, 15});
    QStringList captions;
    for (int i = 1; i <= 4; ++i)
        captions << v.get(QStringLiteral("cmdminuut_%1").arg(i))->caption();
    QCOMPARE(captions, words);
    // Two columns, as the minute hand goes round: the first half hour left, the second right.
    QCOMPARE(v.get("cmdminuut_1")->x(), v.get("cmdminuut_2")->x());
    QCOMPARE(v.get("cmdminuut_3")->x(), v.get("cmdminuut_4")->x());
    QVERIFY(v.get("cmdminuut_1")->x() < v.get("cmdminuut_3")->x());
    QCOMPARE(v.get("cmdminuut_1")->y(), v.get("cmdminuut_3")->y());
    QVERIFY(v.get("cmdminuut_1")->y() < v.get("cmdminuut_2")->y());
}

void tst_frmkwartier::secondStepPhrases()
{
    // After "kwart voor", one button for every hour with the whole phrase, in a column.
    Visit v;
    v.open();
    v.ask({12, 45});
    // Button 4 carries "kwart voor", the right first step for 12:45, so the hour buttons come up
    // with that phrase.
    v.click(QStringLiteral("cmdminuut_4"));
    QCOMPARE(v.label("lblles")->caption(), verder::hourQuestion(45, Variant::Netherlands));
    for (int N = 1; N <= 12; ++N) {
        ui::Button *b = v.get(QStringLiteral("cmduur_%1").arg(N));
        // The phrase names the hour the button stands for, not the next hour: button N reads
        // "kwart voor N".
        QCOMPARE(b->caption(), QStringLiteral("kwart voor %1").arg(N));
        QCOMPARE(b->backColor(), QColor(220, 237, 97));
        QCOMPARE(b->x(), v.get("cmduur_1")->x());
        // Rows are 32 apart, so button 12 sits 11 × 32 = 352 below button 1.
        QCOMPARE(b->y(), v.get("cmduur_1")->y() + (N - 1) * 32);
    }
}

void tst_frmkwartier::round_data()
{
    quiz::roundColumns();
    const Variant nl = Variant::Netherlands, vl = Variant::Flanders;
    // Columns after the time: the minute-word button (1 uur, 2 kwart over or na, 3 half, 4 kwart
    // voor), the hour button, and whether the answer is right. The hour named is the one the
    // phrase uses, so 12:30 and 12:45 are answered with hour 1.
    QTest::newRow("kwart over 3") << nl << Time{3, 15} << 2 << 3 << true;
    QTest::newRow("kwart voor 4") << nl << Time{3, 45} << 4 << 4 << true;
    QTest::newRow("half 1 is 12:30") << nl << Time{12, 30} << 3 << 1 << true;
    QTest::newRow("12 uur") << nl << Time{12, 0} << 1 << 12 << true;
    QTest::newRow("kwart voor 1 is 12:45") << nl << Time{12, 45} << 4 << 1 << true;
    QTest::newRow("kwart na 3") << vl << Time{3, 15} << 2 << 3 << true;
    // A wrong hour: the phrase the clock shows, in red; no sentence, no digital time.
    QTest::newRow("kwart voor 4, answered kwart voor 3") << nl << Time{3, 45} << 4 << 3 << false;
    QTest::newRow("kwart over 11, answered kwart over 12") << nl << Time{11, 15} << 2 << 12 << false;
    // A wrong first step is judged at once, with the whole right phrase.
    QTest::newRow("kwart over 3, first step kwart voor") << nl << Time{3, 15} << 4 << 0 << false;
    QTest::newRow("half 7, first step uur") << nl << Time{6, 30} << 1 << 0 << false;
    QTest::newRow("kwart na 9, first step half") << vl << Time{9, 15} << 3 << 0 << false;
}

void tst_frmkwartier::round()
{
    // The data tag, prefixed with "frmkwartier-", is the name handed to playRound, so renaming a
    // row changes that name.
    quiz::playRound<Visit>(QStringLiteral("frmkwartier-") + QLatin1String(QTest::currentDataTag()));
}

void tst_frmkwartier::onlyQuartersAreAsked()
{
    Visit v;
    frmkwartier &s = v.open();
    QSet<int> minutes;
    // Each pass starts a fresh practice and fixes the random draw to index k out of vragen - 1, so
    // every index from 1 up is picked exactly once.
    for (int k = 1; k < frmkwartier::vragen; ++k) {
        v.freshPractice();
        s.vorigevraag = 0;
        v.registry.random.values = {testsupport::FixedRandom::forWhole(k, frmkwartier::vragen - 1)};
        s.kiesvraag();
        minutes << s.gekozenminuut;
    }
    // Whatever the indices, only the four quarter minutes may turn up, and each of them must.
    QCOMPARE(minutes, (QSet<int>{0, 15, 30, 45}));
}

void tst_frmkwartier::everyOtherTimeComesNext_data()
{
    QTest::addColumn<int>("from");
    // The three starting points are the first time, a time in the middle, and the last one, vragen
    // - 1.
    QTest::newRow("after 12:00") << 0;
    QTest::newRow("after 4:00") << Visit::indexOf({4, 0});
    QTest::newRow("after 11:45") << frmkwartier::vragen - 1;
}

void tst_frmkwartier::everyOtherTimeComesNext()
{
    QFETCH(int, from);
    quiz::everyOtherTimeComesNext<Visit>(from);
}

void tst_frmkwartier::neverTheSameTwice() { quiz::neverTheSameTwice<Visit>(); }

void tst_frmkwartier::byKeysAlone_data()
{
    QTest::addColumn<Time>("asked");
    QTest::addColumn<int>("minuteAnswer");
    QTest::addColumn<int>("hourAnswer");  // 0: the first step is wrong
    // Same meaning as in round_data: 3:45 is answered kwart voor (4) and then hour 4, which is
    // right.
    QTest::newRow("kwart voor 4") << Time{3, 45} << 4 << 4;
    // Half 1 answered with hour 12 tests a wrong second step; 5:15 answered "uur" (1) tests a
    // wrong first step.
    QTest::newRow("half 1, wrong hour") << Time{12, 30} << 3 << 12;
    QTest::newRow("kwart over 5, wrong first step") << Time{5, 15} << 1 << 0;
}

void tst_frmkwartier::byKeysAlone() { quiz::byKeysAlone<Visit>(); }

void tst_frmkwartier::endAndReturn()
{
    Visit v;
    frmkwartier &s = v.open();
    v.ask({5, 45});
    v.click(QStringLiteral("cmdminuut_4"));
    // Kwart voor 6 is right for 5:45, and a right answer shows the digital time in lblles3.
    v.click(QStringLiteral("cmduur_6"));
    QVERIFY(v.label("lblles3")->isVisible());
    // End is clicked with the question answered, so the summary counts one round, answered right.
    v.click(QStringLiteral("cmdeinde"));
    // Tidied before the summary comes up; the clock keeps its time for the next visit.
    QVERIFY(s.isHidden());
    QVERIFY(v.summary().isVisible());
    QCOMPARE(v.summary().lblles->caption(), QStringLiteral("je had er 1 van de 1 goed"));
    QTest::mouseClick(v.summary().cmdeinde, Qt::LeftButton);
    // The lesson label was already empty when the menu came up, so tidying runs before the menu is
    // shown.
    QCOMPARE(v.lbllesWhenMenuShown, QString());
    QVERIFY(v.menu().isVisible());
    QVERIFY(!v.registry.screens.mainWindow().isEnabled());
    QVERIFY(!v.label("lblles3")->isVisible());
    // The hands are not reset: the hour hand still shows 5:45 after returning to the menu.
    QCOMPARE(quiz::ends(v.line("lijnuur")), quiz::hourHandAt({5, 45}));

    v.open();
    // A reopened screen offers only Start and End again, and the next question is asked normally.
    QCOMPARE(v.shownButtons(), quiz::startAndEnd);
    v.ask({6, 0});
    QCOMPARE(s.gevraagd(), (Time{6, 0}));
}

void tst_frmkwartier::frameClose_data()
{
    // How far the pupil got: the close box leaves only where End is offered.
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<bool>("leaves");
    // The close box is refused while the minute words or the hour buttons wait for an answer. It
    // is allowed on first show, after an answer, and after a wrong first step, which ends the
    // round at once.
    QTest::newRow("first show") << QStringList{} << true;
    QTest::newRow("minute words up") << QStringList{"cmdstart"} << false;
    QTest::newRow("hours up") << QStringList{"cmdstart", "cmdminuut_2"} << false;
    QTest::newRow("wrong first step") << QStringList{"cmdstart", "cmdminuut_3"} << true;
    QTest::newRow("answered") << QStringList{"cmdstart", "cmdminuut_2", "cmduur_3"} << true;
}

void tst_frmkwartier::frameClose() { quiz::frameClose<Visit>(); }

void tst_frmkwartier::ronde_data()
{
    quiz::rondeColumns();
    using verder::Vergissing;
    const Variant nl = Variant::Netherlands, vl = Variant::Flanders;
    // Columns: variant, asked time, minute button, hour button (0 when the first step ends the
    // round), the phrase the pupil gave, and the kind of mistake.
    QTest::newRow("right") << nl << Time{3, 15} << 2 << 3 << "kwart over 3" << Vergissing::Geen;
    QTest::newRow("right, Flemish") << vl << Time{3, 15} << 2 << 3 << "kwart na 3" << Vergissing::Geen;
    // Answering half 3 for 3:30, where half 4 is right, is an hour off after half.
    QTest::newRow("the hour after half") << nl << Time{3, 30} << 3 << 3 << "half 3" << Vergissing::UurErnaast;
    QTest::newRow("kwart over 3 for kwart voor 4, first step")
        << nl << Time{3, 45} << 2 << 0 << "kwart over" << Vergissing::VoorOver;
    QTest::newRow("kwart na for kwart voor, Flemish") << vl << Time{3, 45} << 2 << 0 << "kwart na" << Vergissing::VoorOver;
    // Kwart over for 6:00 is the next quarter over from the right word, a step off.
    QTest::newRow("a quarter off") << nl << Time{6, 0} << 2 << 0 << "kwart over" << Vergissing::Buurstap;
}

void tst_frmkwartier::ronde() { quiz::ronde<Visit>(QStringLiteral("kwartieren")); }

// 3:45 is the time answered wrongly that the helper expects to be asked again.
void tst_frmkwartier::wrongTimeComesBack() { quiz::wrongTimeComesBack<Visit>({3, 45}); }

void tst_frmkwartier::tally_data()
{
    QTest::addColumn<Variant>("variant");
    QTest::addColumn<QList<bool>>("rounds");
    QTest::addColumn<QString>("shown");
    // Each bool is one round played right or wrong; the shown count is the number of true values,
    // with "juist" in place of "goed" for Flanders.
    QTest::newRow("one right") << Variant::Netherlands << QList<bool>{true} << "1 goed";
    QTest::newRow("one wrong") << Variant::Netherlands << QList<bool>{false} << "0 goed";
    QTest::newRow("three of five") << Variant::Netherlands << QList<bool>{true, true, false, true, false} << "3 goed";
    QTest::newRow("Flemish") << Variant::Flanders << QList<bool>{true, true, false} << "2 juist";
}

void tst_frmkwartier::tally() { quiz::tally<Visit>(QStringLiteral("frmkwartier-telling-") + QLatin1String(QTest::currentDataTag())); }

void tst_frmkwartier::summary_data()
{
    QTest::addColumn<Variant>("variant");
    QTest::addColumn<QList<bool>>("rounds");
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("leave");
    const Variant nl = Variant::Netherlands, vl = Variant::Flanders;
    // A wrong first step here is a quarter off: one kind, named once however often it was made.
    const QString aStepOff = QStringLiteral("\r\n\r\nnog oefenen:\r\nwaar\u00a0de\u00a0minuutwijzer\u00a0staat");
    QTest::newRow("all right, Enter") << nl << QList<bool>{true, true} << "je had er 2 van de 2 goed" << "Enter";
    QTest::newRow("one wrong, Space") << nl << QList<bool>{true, false, true}
                                      << "je had er 2 van de 3 goed" + aStepOff << "Space";
    QTest::newRow("two wrong, Stop") << nl << QList<bool>{false, false, true}
                                     << "je had er 1 van de 3 goed" + aStepOff << "Stop";
    // Two wrong rounds of the same kind still add the practice line only once.
    QTest::newRow("a kind twice, words") << nl << QList<bool>{false, true, false}
                                         << "je had er 1 van de 3 goed" + aStepOff << "words";
    // The leave column names how the pupil dismisses the summary; Flanders also words the count as
    // "op" and "juist".
    QTest::newRow("Flemish, close box") << vl << QList<bool>{true, false}
                                        << "je had er 1 op 2 juist" + aStepOff << "close box";
}

void tst_frmkwartier::summary() { quiz::summary<Visit>(); }

// A screen reader hears the summary as it comes up. Once the pupil has gone on, nothing of it
// stays behind for a reader to come across: not on the summary's screen, and not on the
// activity's when the pupil comes back to it.
void tst_frmkwartier::summaryLeavesNothingBehind()
{
    Visit v;
    frmkwartier &s = v.open();
    testsupport::ScreenReader reader;
    v.ask({3, 45});
    // Kwart over is a wrong first step for 3:45, so the round is judged at once and the reader has
    // already heard something.
    v.click(QStringLiteral("cmdminuut_2"));
    QVERIFY(!reader.heard().isEmpty());
    v.click(QStringLiteral("cmdeinde"));
    // The spoken form of the summary text is what the reader should have heard by now, and nothing
    // else.
    const QString told = ui::spokenText(v.summary().lblles->text());
    // Only the summary's words remain in the reader's list at this point, none from the round
    // before it.
    QCOMPARE(reader.heard(), QStringList{told});

    QTest::mouseClick(v.summary().cmdeinde, Qt::LeftButton);
    v.open();
    QVERIFY(v.menu().isHidden());
    // Anything on the activity's screen, and a notification on the summary's, whose label
    // keeps its words for the next summary to replace.
    QStringList found;
    // Walks the accessibility tree depth first. With anything true every node counts; otherwise
    // only nodes in the Notification role count.
    const std::function<void(QAccessibleInterface *, bool)> look = [&](QAccessibleInterface *iface, bool anything) {
        if (!iface)
            return;
        for (const QAccessible::Text t : {QAccessible::Name, QAccessible::Description})
            if ((anything || iface->role() == QAccessible::Notification) && iface->text(t).contains(told.section(u' ', 0, 3)))
                found << QStringLiteral("\"%1\", role %2").arg(iface->text(t)).arg(int(iface->role()));
        for (int i = 0; i < iface->childCount(); ++i)
            look(iface->child(i), anything);
    };
    // The activity's screen must hold no trace at all; on the summary's screen only a notification
    // would be a leftover.
    look(QAccessible::queryAccessibleInterface(&s), true);
    look(QAccessible::queryAccessibleInterface(&v.summary()), false);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

KLOK_TEST_MAIN(tst_frmkwartier)
#include "tst_frmkwartier.moc"
