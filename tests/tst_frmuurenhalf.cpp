// SPDX-License-Identifier: GPL-3.0-or-later
// The mixed exercise: kind of time first, then the time itself, with the random source fed.

#include "exercises/frmuurenhalf.h"
#include "testsupport.h"
#include "ui/colors.h"

#include <QLine>
#include <memory>

using exercises::frmuurenhalf;
using shell::ScreenId;
using testsupport::FixedRandom;

namespace {

// Drives the mixed clock exercise through a small registry that holds this screen and a plain menu
// form, with the random source given exact values so that every question is known in advance. A
// Visit owns that registry, opens the screen by navigation and finds its controls by object name.
// Its start() queues the kind value and then the hour value before pressing Start, which is the
// order the screen draws them in. Tests follow a question from the kind buttons through an hour
// button to the verdict, then check End, the close box, stacking and tab order. Each test builds
// its own Visit, so no state carries over between tests.
const QString crlf = QStringLiteral("\r\n");
// Every button of the shown hour array must have this background while answers are offered;
// question() checks all twelve.
const QColor offered(220, 237, 97);
// Red is the background for a wrong hour or a wrong kind, and green the background for a right
// answer.
const QColor red(255, 0, 0);
const QColor green(0, 255, 0);
// White is the verdict text colour on red.
const QColor white(255, 255, 255);
// Blue is the text colour of the question that asks for the kind.
const QColor blue(0, 0, 255);

// The registry with this screen and a bare stand-in for the menu it returns to.
struct Visit {
    // Holds the screens, navigation, main window and the fixed random source, whose values and
    // seeds counter the tests load and read.
    testsupport::Registry registry;

    // Both screens must be registered before open(). The menu form is what End and the close box
    // bring up, so its visibility shows whether the exercise was left.
    Visit()
    {
        registry.screens.registerScreen(ScreenId::frmbasis, [](shell::Screens &) {
            return std::make_unique<ui::Form>(QStringLiteral("frmbasis"), QStringLiteral("menu"), 10260, 7260,
                                              ui::FrameStyle::Sizable);
        });
        registry.screens.registerScreen(ScreenId::frmuurenhalf,
                                        [](shell::Screens &s) { return std::make_unique<frmuurenhalf>(s); });
    }

    // Navigates as the shell would and returns the instance the registry keeps, so later screen()
    // calls and a reopen reach the same object.
    frmuurenhalf &open()
    {
        registry.screens.navigation().openActivity(ScreenId::frmuurenhalf);
        return screen();
    }
    // The static_cast holds because the factory registered for frmuurenhalf above builds exactly
    // that type.
    frmuurenhalf &screen() { return static_cast<frmuurenhalf &>(registry.screens.screen(ScreenId::frmuurenhalf)); }
    ui::Form &menu() { return registry.screens.screen(ScreenId::frmbasis); }

    // Looks a control up by object name. Button is the default type because most lookups here are
    // buttons.
    template <class T = ui::Button>
    T *get(const QString &name) { return testsupport::control<T>(&screen(), name); }
    ui::Label *label(const QString &name) { return get<ui::Label>(name); }
    ui::Line *line(const QString &name) { return get<ui::Line>(name); }

    // Sends a real left click, so the button's own click handling runs as it would for a pupil.
    void click(const QString &name) { QTest::mouseClick(get(name), Qt::LeftButton); }
    // Replaces any leftover values, then queues the kind (out of 2) and the hour (out of 12). For
    // example, start(1, 7) leads to a full-hour question on 7, and start(2, 6) leads to half 6.
    void start(int kind, int n)
    {
        registry.random.values = {FixedRandom::forWhole(kind, 2), FixedRandom::forWhole(n, 12)};
        click(QStringLiteral("cmdstart"));
    }

    // The buttons a pupil can see, by name, sorted.
    QStringList shownButtons()
    {
        QStringList names;
        // isVisibleTo(&screen()) makes the result independent of whether the window itself is
        // showing. Sorting makes the comparison independent of creation order.
        for (auto *button : screen().findChildren<ui::Button *>())
            if (button->isVisibleTo(&screen()))
                names << button->objectName();
        names.sort();
        return names;
    }
};

// Sorts the same way shownButtons does, so "cmduur_10" comes before "cmduur_2" in both lists and
// they compare equal.
QStringList arrayNames(const QString &name)
{
    QStringList names;
    for (int i = 1; i <= 12; ++i)
        names << name + u'_' + QString::number(i);
    names.sort();
    return names;
}

// Keeps the stored order of the two ends, so a comparison also checks which end is first.
QLine ends(const ui::Line *hand) { return {hand->X1(), hand->Y1(), hand->X2(), hand->Y2()}; }

// On this screen the hour hand starts at the dial centre (3720, 3720), and its tip is the second
// end.
QLine hourHandTo(QPoint tip) { return {QPoint(3720, 3720), tip}; }

// Within the frame's width: a window first centres on its unframed size.
bool isCentred(const QWidget *window)
{
    const QPoint offset = window->frameGeometry().center() - window->screen()->geometry().center();
    // The tolerance is the frame's extra width plus one unit. For example, a 1000-wide client in a
    // 1016-wide frame may sit up to 17 units off centre on either axis.
    const int slack = window->frameGeometry().width() - window->width() + 1;
    return qAbs(offset.x()) <= slack && qAbs(offset.y()) <= slack;
}

// Both lists are kept sorted to match shownButtons(). startAndEnd is what remains after any
// verdict, and modeButtons is what is shown while the kind is asked.
const QStringList startAndEnd{QStringLiteral("cmdeinde"), QStringLiteral("cmdstart")};
const QStringList modeButtons{QStringLiteral("cmdkieshalf"), QStringLiteral("cmdkiesuur")};

} // namespace

// Each private slot is a Qt Test function, and each *_data slot supplies the rows for the test of
// the same name.
class tst_frmuurenhalf : public QObject {
    Q_OBJECT

private slots:
    void firstShow();
    void stacking();
    void tabOrder();
    void draws_data();
    void draws();
    void question_data();
    void question();
    void endAndReturn();
    void frameClose_data();
    void frameClose();
};

void tst_frmuurenhalf::firstShow()
{
    Visit v;
    frmuurenhalf &s = v.open();

    QCOMPARE(s.windowTitle(), QStringLiteral("uur en half uur"));
    QVERIFY(isCentred(&s));
    // Before any question, the hour hand rests on 4 (fullTips[3] below) and the minute hand points
    // straight up to 12.
    QCOMPARE(ends(v.line("lijnuur")), hourHandTo({6000, 4920}));
    QVERIFY(v.line("lijnminuut")->isVisible());
    QCOMPARE(ends(v.line("lijnminuut")), QLine(3720, 120, 3720, 3720));
    QCOMPARE(v.shownButtons(), QStringList{QStringLiteral("cmdstart")});
    QCOMPARE(v.label("lblles")->caption(), QString());
    QCOMPARE(v.label("lblles2")->caption(), QString());
    QVERIFY(!v.label("lblles3")->isVisible());
    QVERIFY(!v.get<ui::Shape>("shapedigitaal")->isVisible());
    QCOMPARE(v.get<ui::Image>("Image2")->toolTip(), QStringLiteral("https://brimvola.example.org"));
    QCOMPARE(v.get<ui::Image>("Image3")->toolTip(), QStringLiteral("https://brimvola.example.org"));
    // QTRY_COMPARE waits for the event loop, because focus only lands once the window has been
    // activated.
    QTRY_COMPARE(QApplication::focusWidget(), v.get("cmdstart"));

    // The first question takes the minute hand away: only the hour hand is to be read.
    v.start(1, 4);
    QVERIFY(!v.line("lijnminuut")->isVisible());
    QCOMPARE(v.shownButtons(), modeButtons);
}

void tst_frmuurenhalf::stacking()
{
    // The hub covers the hands' inner ends, the minute hand lies over the hour hand,
    // and the digital text over its panel.
    Visit v;
    frmuurenhalf &s = v.open();
    QStringList backToFront;
    // children() lists siblings from back to front. Buttons are left out so the list covers only
    // the drawn clock parts, images and labels.
    for (QObject *child : s.children())
        if (auto *w = qobject_cast<QWidget *>(child); w && !qobject_cast<ui::Button *>(w))
            backToFront << w->objectName();
    QCOMPARE(backToFront, (QStringList{"lblles", "shapedigitaal", "Shape1", "Image1", "lijnuur", "Image2", "lblles3",
                                       "lblles2", "lijnminuut", "Shape2", "Image3"}));
}

void tst_frmuurenhalf::tabOrder()
{
    Visit v;
    v.open();
    QStringList order;
    QWidget *first = v.get("cmdeinde");
    QWidget *w = first;
    do {
        // Only focusPolicy is tested, so hidden buttons stay in the chain and appear in the order.
        if (w->focusPolicy() & Qt::TabFocus)
            order << w->objectName();
        w = w->nextInFocusChain();
    } while (w != first && order.size() < 40);
    QStringList expected{"cmdeinde", "cmdstart"};
    // The hour buttons are chained in a fixed order that is not numeric, and both arrays run in
    // their own pattern.
    for (int i : {4, 5, 6, 1, 2, 3, 7, 8, 9, 10, 11, 12})
        expected << QStringLiteral("cmdhalfuur_%1").arg(i);
    for (int i : {12, 11, 10, 9, 8, 7, 3, 2, 1, 6, 5, 4})
        expected << QStringLiteral("cmduur_%1").arg(i);
    expected << "cmdkieshalf" << "cmdkiesuur";
    QCOMPARE(order, expected);
}

void tst_frmuurenhalf::draws_data()
{
    // Values at the ends of [0, 1) and the order of the two draws: kind first, then the hour.
    QTest::addColumn<float>("kindValue");
    QTest::addColumn<float>("hourValue");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("n");
    QTest::addColumn<QPoint>("tip");
    // This is the largest float below 1, which is 1 − 2⁻²⁴, the top of the [0, 1) range.
    constexpr float highest = 0x1.fffffep-1f;
    // A value of 0 gives the first number of each range and `highest` gives the last: kind 1 or 2,
    // hour 1 or 12. The tips are the matching entries of fullTips and halfTips.
    QTest::newRow("both lowest") << 0.0f << 0.0f << 1 << 1 << QPoint(5280, 1320);
    QTest::newRow("both highest") << highest << highest << 2 << 12 << QPoint(2880, 960);
    QTest::newRow("full hour, highest hour") << 0.0f << highest << 1 << 12 << QPoint(3720, 960);
    QTest::newRow("half hour, lowest hour") << highest << 0.0f << 2 << 1 << QPoint(4560, 600);
}

void tst_frmuurenhalf::draws()
{
    QFETCH(float, kindValue);
    QFETCH(float, hourValue);
    QFETCH(int, kind);
    QFETCH(int, n);
    QFETCH(QPoint, tip);

    Visit v;
    frmuurenhalf &s = v.open();
    v.registry.random.values = {kindValue, hourValue};
    v.click(QStringLiteral("cmdstart"));

    // The test expects two seedings for this one start, and an empty queue proves that exactly the
    // two queued values were drawn.
    QCOMPARE(v.registry.random.seeds, 2);
    QVERIFY(v.registry.random.values.empty());
    // soortvraag holds the kind. The gekozen* and wijzer* fields for the drawn kind both take the
    // drawn number.
    QCOMPARE(s.soortvraag, kind);
    QCOMPARE(kind == 1 ? s.gekozenuur : s.gekozenhalfuur, n);
    QCOMPARE(kind == 1 ? s.wijzeruur : s.wijzerhalfuur, n);
    QCOMPARE(ends(v.line("lijnuur")), hourHandTo(tip));
}

void tst_frmuurenhalf::question_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("rightKind");
    QTest::addColumn<int>("answer");  // 0: the question ends at the kind
    QTest::addColumn<QPoint>("tip");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("digital");

    // fullTips[n - 1] is the hour-hand tip for n o'clock, and halfTips[n - 1] is the tip for half
    // n.
    const QList<QPoint> fullTips{{5280, 1320}, {6360, 2400}, {6480, 3720}, {6000, 4920}, {5280, 6000}, {3720, 6480},
                                 {2280, 6000}, {1320, 4800}, {960, 3720},  {1320, 2520}, {2160, 1320}, {3720, 960}};
    const QList<QPoint> halfTips{{4560, 600},  {6000, 1560}, {6720, 3120}, {6720, 4440}, {6000, 5640}, {4560, 6480},
                                 {2880, 6480}, {1560, 5640}, {960, 4320},  {960, 3000},  {1560, 1800}, {2880, 960}};
    // Each text gives two 24-hour readings, then a blank line, then the spoken form. Half n reads
    // (n − 1):30 and (n + 11):30, so half 1 gives 00 : 30 and 12 : 30.
    const QStringList fullDigital{
        "01 : 00\r\n13 : 00\r\n\r\n1 uur",   "02 : 00\r\n14 : 00\r\n\r\n2 uur",   "03 : 00\r\n15 : 00\r\n\r\n3 uur",
        "04 : 00\r\n16 : 00\r\n\r\n4 uur",   "05 : 00\r\n17 : 00\r\n\r\n5 uur",   "06 : 00\r\n18 : 00\r\n\r\n6 uur",
        "07 : 00\r\n19 : 00\r\n\r\n7 uur",   "08 : 00\r\n20 : 00\r\n\r\n8 uur",   "09 : 00\r\n21 : 00\r\n\r\n9 uur",
        "10 : 00\r\n22 : 00\r\n\r\n10 uur",  "11 : 00\r\n23 : 00\r\n\r\n11 uur",  "12 : 00\r\n24 : 00\r\n\r\n12 uur"};
    const QStringList halfDigital{
        "00 : 30\r\n12 : 30\r\n\r\n half 1",  "01 : 30\r\n13 : 30\r\n\r\n half 2",  "02 : 30\r\n14 : 30\r\n\r\n half 3",
        "03 : 30\r\n15 : 30\r\n\r\n half 4",  "04 : 30\r\n16 : 30\r\n\r\n half 5",  "05 : 30\r\n17 : 30\r\n\r\n half 6",
        "06 : 30\r\n18 : 30\r\n\r\n half 7",  "07 : 30\r\n19 : 30\r\n\r\n half 8",  "08 : 30\r\n20 : 30\r\n\r\n half 9",
        "09 : 30\r\n21 : 30\r\n\r\n half 10", "10 : 30\r\n22 : 30\r\n\r\n half 11", "11 : 30\r\n23 : 30\r\n\r\n half 12"};
    // "half 2" alone is read back without a trailing blank.
    const QStringList halfPhrases{" het is half 1 ", " het is half 2",  " het is half 3 ",  " het is half 4 ",
                                  " het is half 5 ", " het is half 6 ", " het is half 7 ",  " het is half 8 ",
                                  " het is half 9 ", " het is half 10 ", " het is half 11 ", " het is half 12 "};

    // For a right answer the verdict is a line break followed by the phrase, and the digital text
    // is then shown.
    for (int n = 1; n <= 12; ++n)
        QTest::addRow("%d uur, right", n) << 1 << n << true << n << fullTips[n - 1]
                                          << crlf + " het is juist " + QString::number(n) + " uur" << fullDigital[n - 1];
    for (int n = 1; n <= 12; ++n)
        QTest::addRow("half %d, right", n) << 2 << n << true << n << halfTips[n - 1] << crlf + halfPhrases[n - 1]
                                           << halfDigital[n - 1];

    // A wrong hour yields a verdict that names the true time. Half-hour verdicts have two blanks
    // before "half", and no digital text is shown.
    QTest::newRow("4 uur, answered 5") << 1 << 4 << true << 5 << fullTips[3] << "fout uur\r\n het is 4 uur" << QString();
    QTest::newRow("12 uur, answered 1") << 1 << 12 << true << 1 << fullTips[11] << "fout uur\r\n het is 12 uur"
                                        << QString();
    QTest::newRow("half 2, answered 12") << 2 << 2 << true << 12 << halfTips[1] << "fout uur\r\n het is  half 2"
                                         << QString();
    QTest::newRow("half 10, answered 9") << 2 << 10 << true << 9 << halfTips[9] << "fout uur\r\n het is  half 10"
                                         << QString();

    // Rows with answer 0 pick the wrong kind. Calling a full hour a half hour gives saidHalf, and
    // calling a half hour a full hour gives saidFull.
    const QString saidHalf = "fout\r\n  uurwijzer wijst \r\neen  uur aan ";
    const QString saidFull = "fout\r\n  uurwijzer wijst \r\neen half uur aan ";
    QTest::newRow("7 uur, said half uur") << 1 << 7 << false << 0 << fullTips[6] << saidHalf << QString();
    QTest::newRow("12 uur, said half uur") << 1 << 12 << false << 0 << fullTips[11] << saidHalf << QString();
    QTest::newRow("half 1, said uur") << 2 << 1 << false << 0 << halfTips[0] << saidFull << QString();
    QTest::newRow("half 6, said uur") << 2 << 6 << false << 0 << halfTips[5] << saidFull << QString();
}

void tst_frmuurenhalf::question()
{
    QFETCH(int, kind);
    QFETCH(int, n);
    QFETCH(bool, rightKind);
    QFETCH(int, answer);
    QFETCH(QPoint, tip);
    QFETCH(QString, verdict);
    QFETCH(QString, digital);

    Visit v;
    frmuurenhalf &s = v.open();
    ui::Label *lblles = v.label("lblles");
    ui::Label *lblles2 = v.label("lblles2");
    ui::Label *lblles3 = v.label("lblles3");
    ui::Line *minute = v.line("lijnminuut");

    v.start(kind, n);
    QCOMPARE(ends(v.line("lijnuur")), hourHandTo(tip));
    QVERIFY(!minute->isVisible());
    QCOMPARE(lblles->caption(), QStringLiteral("\r\n de blauwe uurwijzer \r\n wijst een ... aan. "));
    QCOMPARE(lblles->foreColor(), blue);
    QVERIFY(lblles->fontBold());
    QCOMPARE(lblles->fontSize(), 14.0);
    QCOMPARE(v.shownButtons(), modeButtons);

    const bool full = kind == 1;
    // This picks the right kind button when rightKind is true. For example, kind 2 with rightKind
    // false clicks cmdkiesuur.
    v.click(QLatin1String(full == rightKind ? "cmdkiesuur" : "cmdkieshalf"));

    // A wrong kind ends the question at once: no hour array appears, and only Start and End are
    // left.
    if (!rightKind) {
        QCOMPARE(lblles->caption(), verdict);
        QCOMPARE(lblles->foreColor(), white);
        QCOMPARE(lblles->backColor(), red);
        QVERIFY(lblles->fontBold());
        QCOMPARE(lblles->fontSize(), 14.0);
        QCOMPARE(v.shownButtons(), startAndEnd);
        QVERIFY(!minute->isVisible());
        QVERIFY(!lblles3->isVisible());
        return;
    }

    // The prefix of the array the right kind opens: cmduur for full hours and cmdhalfuur for half
    // hours.
    const QString array = QLatin1String(full ? "cmduur" : "cmdhalfuur");
    QCOMPARE(v.shownButtons(), arrayNames(array));
    for (int i = 1; i <= 12; ++i)
        QCOMPARE(v.get(array + u'_' + QString::number(i))->backColor(), offered);

    v.click(array + u'_' + QString::number(answer));
    QCOMPARE(lblles->caption(), verdict);
    QCOMPARE(v.shownButtons(), startAndEnd);
    // A right answer brings in the minute hand, the explanation in lblles2 and the digital panel.
    if (answer == n) {
        QCOMPARE(lblles->backColor(), green);
        QCOMPARE(lblles->foreColor(), QColor(89, 89, 172));
        QVERIFY(lblles->fontBold());
        QCOMPARE(lblles->fontSize(), 14.0);
        QCOMPARE(lblles2->caption(), full ? QStringLiteral(" de rode minuutwijzer\r\n staat juist op 12 ")
                                          : QStringLiteral(" de rode minuutwijzer\r\n staat juist op 6 "));
        QVERIFY(lblles2->fontBold());
        QCOMPARE(lblles2->fontSize(), 16.0);
        QVERIFY(lblles3->isVisible());
        QVERIFY(v.get<ui::Shape>("shapedigitaal")->isVisible());
        QCOMPARE(lblles3->caption(), digital);
        QVERIFY(minute->isVisible());
        // For a full hour the minute hand points up to 12 at (3720, 120), and for a half hour down
        // to 6 at (3720, 7180).
        QCOMPARE(ends(minute), full ? QLine(3720, 120, 3720, 3720) : QLine(3720, 7180, 3720, 3720));
        // The afternoon hour is n + 12, so 7 uur gives 19.
        QCOMPARE(full ? s.namiddaguur : s.namiddaghalfuur, n + 12);
    } else {
        QCOMPARE(lblles->backColor(), red);
        QCOMPARE(lblles->foreColor(), white);
        QCOMPARE(lblles->fontSize(), 16.0);
        QCOMPARE(lblles2->caption(), QString());
        QVERIFY(!lblles3->isVisible());
        QVERIFY(!minute->isVisible());
    }
    // For half hours, antwoordhalfuur records the clicked number whether the answer was right or
    // wrong.
    if (!full)
        QCOMPARE(s.antwoordhalfuur, answer);
}

void tst_frmuurenhalf::endAndReturn()
{
    Visit v;
    frmuurenhalf &s = v.open();
    // A right answer on 7 makes End available.
    v.start(1, 7);
    v.click(QStringLiteral("cmdkiesuur"));
    v.click(QStringLiteral("cmduur_7"));

    // The screen is tidied before the menu comes up.
    QString captionWhenMenuShows = QStringLiteral("menu not shown");
    QObject::connect(&v.menu(), &ui::Form::activated,
                     [&] { captionWhenMenuShows = v.label("lblles")->caption(); });
    // The pupil drags the window away. The first move also lets the window settle its
    // late centring on the framed size, hence a second one.
    const QPoint moved = s.pos() + QPoint(37, 23);
    s.move(moved + QPoint(1, 1));
    s.move(moved);
    v.click(QStringLiteral("cmdeinde"));

    // "menu not shown" would remain here if activated had never fired.
    QCOMPARE(captionWhenMenuShows, QString());
    QVERIFY(s.isHidden());
    QVERIFY(v.menu().isVisible());
    // The main window stays disabled while the menu is up.
    QVERIFY(!v.registry.screens.mainWindow().isEnabled());

    // Back again: where the pupil left it, the hour hand on 7, no minute hand, only Start.
    v.registry.screens.navigation().openActivity(ScreenId::frmuurenhalf);
    QVERIFY(s.isVisible());
    // On a reopen the window keeps the position the pupil dragged it to and is not centred again.
    QCOMPARE(s.pos(), moved);
    // The hand is still on 7 from the last question, which is fullTips[6], and wijzeruur still
    // reads 7.
    QCOMPARE(ends(v.line("lijnuur")), hourHandTo({2280, 6000}));
    QVERIFY(!v.line("lijnminuut")->isVisible());
    QCOMPARE(v.label("lblles")->caption(), QString());
    QCOMPARE(v.label("lblles")->backColor(), ui::system::buttonFace);
    QCOMPARE(v.label("lblles2")->caption(), QString());
    QVERIFY(!v.label("lblles3")->isVisible());
    QVERIFY(!v.get<ui::Shape>("shapedigitaal")->isVisible());
    QCOMPARE(v.shownButtons(), QStringList{QStringLiteral("cmdstart")});
    QCOMPARE(s.wijzeruur, 7);
}

void tst_frmuurenhalf::frameClose_data()
{
    // How far the pupil got: the close box leaves only where End is offered.
    QTest::addColumn<QStringList>("clicks");
    // Only the "wrong kind" and "answered" rows show End, and only those rows leave.
    QTest::addColumn<bool>("leaves");
    QTest::newRow("first show") << QStringList{} << false;
    QTest::newRow("kind asked") << QStringList{"cmdstart"} << false;
    QTest::newRow("answers up") << QStringList{"cmdstart", "cmdkiesuur"} << false;
    QTest::newRow("wrong kind") << QStringList{"cmdstart", "cmdkieshalf"} << true;
    QTest::newRow("answered") << QStringList{"cmdstart", "cmdkiesuur", "cmduur_3"} << true;
}

void tst_frmuurenhalf::frameClose()
{
    QFETCH(QStringList, clicks);
    QFETCH(bool, leaves);

    Visit v;
    frmuurenhalf &s = v.open();
    // Start always goes through start(1, 3), so cmdkiesuur is the right kind, cmdkieshalf the
    // wrong one, and cmduur_3 the right answer.
    for (const QString &name : clicks) {
        if (name == u"cmdstart")
            v.start(1, 3);
        else
            v.click(name);
    }
    const QStringList before = v.shownButtons();

    // close() returns false in every row, so the close event is never accepted. In the rows that
    // leave, the screen still hides itself and the menu comes up, as with End.
    QVERIFY(!s.close());
    QCOMPARE(s.isHidden(), leaves);
    QCOMPARE(v.menu().isVisible(), leaves);
    // Leaving clears the caption. Staying keeps exactly the buttons that were shown before.
    if (leaves)
        QCOMPARE(v.label("lblles")->caption(), QString());
    else
        QCOMPARE(v.shownButtons(), before);
}

KLOK_TEST_MAIN(tst_frmuurenhalf)
#include "tst_frmuurenhalf.moc"
