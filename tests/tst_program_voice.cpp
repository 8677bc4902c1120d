// SPDX-License-Identifier: GPL-3.0-or-later
// What the voice says, and when, as a pupil plays: the whole program driven headless, its
// speech caught by a recording stand-in for the engine.

#include "testsupport.h"
#include "oefeningfixture.h"

#include "app/app.h"
#include "ui/spokentext.h"
#include "ui/units.h"
#include "verder/frmkwartier.h"
#include "verder/frmvijfminuten.h"
#include "verder/frmzetklok.h"
#include "voice/narrator.h"

#include <QElapsedTimer>
#include <QEnterEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <cmath>
#include <numbers>

using shell::ScreenId;
using verder::Variant;

// Registers verder::Variant with Qt's metatype system, so saidVerder_data can use it as a data
// column and saidVerder can read it back with QFETCH.
Q_DECLARE_METATYPE(verder::Variant)

namespace {

// Writes down what it is told, with the time since the test's last action.
class RecordingSpeaker final : public voice::Speaker {
public:
    // Adds "say " before the text, so a log entry reads exactly like the expected strings in the
    // tables. Each call also adds the elapsed time to times, so log and times always line up index
    // by index.
    void say(const QString &text) override { log << QStringLiteral("say ") + text; times << clock.elapsed(); }
    // A stop is logged as the single word "stop", with its time, so tables can expect the voice to
    // be cut off, as in the End and STOP rows.
    void stop() override { log << QStringLiteral("stop"); times << clock.elapsed(); }
    // Every test calls this right before the action under test. From then on the log holds only
    // that action's speech, and times count from that moment.
    void clear()
    {
        log.clear();
        times.clear();
        clock.start();
    }
    // One entry per say or stop call, in the order the speaker received them. Tests compare the
    // whole list, so an extra or missing utterance fails the row.
    QStringList log;
    // Milliseconds since the last clear, one per log entry. The rest-timing tests read the last
    // one.
    QList<qint64> times;
    // Started by clear. turnedHandIsReadOnceAtRest also reads it directly to mark when the last
    // step was sent.
    QElapsedTimer clock;
};

// The whole program in one object: screen registry, random source, practice, recording speaker and
// narrator. Members are initialised in declaration order, so registry must stay declared before
// oefening, which takes registry.random.
struct Program {
    testsupport::Registry registry;
    // Built from the registry's random source. Every "draw", "asks" and "ask" step pushes values
    // into that same source, so the next draw the program makes is the queued one.
    verder::Oefening oefening{registry.random};
    RecordingSpeaker speaker;
    // Held by pointer so it can be built only after the screens are registered and destroyed first
    // in the destructor.
    std::unique_ptr<voice::Narrator> narrator;

    // With no variant the program starts at its opening screen and registers the second part as
    // Netherlands. With a variant it registers that variant and makes frmverder the menu from the
    // start.
    explicit Program(std::optional<Variant> verder = std::nullopt)
    {
        app::registerAllScreens(registry.screens);
        // The second part is there: reached once a step says "verder", or from the start when
        // the program runs it.
        app::registerVerderScreens(registry.screens, verder.value_or(Variant::Netherlands), oefening);
        // Only a given variant switches the menu here. The first-part tests reach frmverder
        // through the "verder" step instead.
        if (verder)
            registry.screens.navigation().setMenu(ScreenId::frmverder);
        // The narrator is built on the recording speaker after all screens are registered and
        // before the main window's load runs.
        narrator = std::make_unique<voice::Narrator>(speaker);
        registry.screens.mainWindow().MDIForm_Load();
    }
    // The narrator is reset before any screen is unloaded, the reverse of the order the
    // constructor set up.
    ~Program()
    {
        narrator.reset();
        // Walks every screen id and unloads only the screens that are still loaded.
        for (int id = 0; id < shell::screenCount; ++id)
            if (registry.screens.existing(ScreenId(id)))
                registry.screens.unload(ScreenId(id));
    }
    // Finds an open screen by its objectName. If none matches, qFatal aborts the whole run, so a
    // misspelled name in a table stops the tests instead of passing quietly.
    ui::Form &screen(const QString &name)
    {
        for (int id = 0; id < shell::screenCount; ++id)
            if (ui::Form *s = registry.screens.existing(ScreenId(id)); s && s->objectName() == name)
                return *s;
        qFatal("screen %s is not open", qPrintable(name));
    }
    // Expects exactly one slash. The first part names the screen and the second the control on it,
    // for example "frmuur/cmduur_5" gives control cmduur_5 on frmuur.
    ui::Button *button(const QString &path)  // "frmuur/cmduur_5"
    {
        const QStringList p = path.split(QLatin1Char('/'));
        return testsupport::control<ui::Button>(&screen(p[0]), p[1]);
    }
    // The static_cast assumes the screen named frmzetklok really has the frmzetklok type. Like
    // screen(), it aborts if that screen is not open.
    verder::frmzetklok &zetklok() { return static_cast<verder::frmzetklok &>(screen(QStringLiteral("frmzetklok"))); }
    // One pupil action, written as in the table: "click frmbasis/Command2", "draw 5 of 12",
    // "tab frmuur/cmduur_3", "mouse-focus frmuur/cmduur_3", "enter …", "leave …", "press …", "wait 300".
    // On the second part's quizzes "ask frmkwartier 3:45": the draw that makes its next Start ask that time.
    // On zet de klok: "verder" (the second part's menu), "asks 3:45" (the next Start asks it),
    // "hands 15 45" (the clock set as the program sets it, no pupil), "key minuutwijzer Right",
    // "hold minuutwijzer Right 4" (a held key and its repeats), "drag 0 90" (the minute hand
    // by the mouse, from 12 to 3).
    void act(const QString &step)
    {
        // The step is split on single blanks. verb is word 0 and what is everything after it.
        // arg(i) is word i, so for "hold minuutwijzer Right 4" arg(1) is minuutwijzer, arg(2) is
        // Right and arg(3) is 4.
        const QString verb = step.section(QLatin1Char(' '), 0, 0);
        const QString what = step.section(QLatin1Char(' '), 1);
        const auto arg = [&step](int i) { return step.section(QLatin1Char(' '), i, i); };
        // Switches the program's menu to the second part, the same switch the constructor makes
        // when it is given a variant.
        if (verb == QLatin1String("verder")) {
            registry.screens.navigation().setMenu(ScreenId::frmverder);
        } else if (verb == QLatin1String("asks")) {
            // Runs on the open zet de klok screen, so the steps before it must have opened
            // frmzetklok.
            verder::frmzetklok &s = zetklok();
            // "3:45" becomes hour 3, minute 45; the text before and after the colon is converted
            // separately.
            const verder::Time t{what.section(':', 0, 0).toInt(), what.section(':', 1, 1).toInt()};
            // Searches for the random value that makes the next Start ask time t. It takes the
            // times the screen's current level can ask and the screen's vrijhouden() value into
            // account. So a level button clicked earlier changes the result.
            const auto r =
                oefeningfixture::drawFor(oefening, registry.random, t, verder::zetklok::askedTimes(s.level()), s.vrijhouden());
            // If no draw can produce the time, QVERIFY2 fails the row and returns from act before
            // anything is queued.
            QVERIFY2(r, qPrintable(step));
            // Queued, not applied: the value is used only when the program next draws, normally at
            // the following cmdstart click.
            registry.random.values.push_back(*r);
        } else if (verb == QLatin1String("hands")) {
            // Sets the clock directly through zet, with the two numbers in the order written,
            // without any pupil event.
            zetklok().klok().zet({arg(1).toInt(), arg(2).toInt()});
        } else if (verb == QLatin1String("key") || verb == QLatin1String("hold")) {
            // The hand is looked up by objectName on the zet de klok screen, for example
            // minuutwijzer or uurwijzer.
            QWidget *hand = testsupport::control<QWidget>(&zetklok(), arg(1));
            // Turns a key name into a Qt key through QKeySequence, for example "Right", "PgUp",
            // "PgDown" or "Return". Only the first key of the sequence is used.
            const auto key = Qt::Key(QKeySequence::fromString(arg(2))[0].key());
            // "key" sends one press. "hold N" sends N+1 presses, so "hold minuutwijzer Right 4"
            // sends five presses with four 30 ms waits between them.
            const int repeats = verb == QLatin1String("hold") ? arg(3).toInt() : 0;
            for (int i = 0; i <= repeats; ++i) {
                // Every press after the first is flagged as an autorepeat, which is how a held
                // key's repeats arrive.
                QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), i > 0);
                QApplication::sendEvent(hand, &press);
                if (i < repeats)
                    QTest::qWait(30);  // a keyboard's repeat rate
            }
            // A single release follows all the presses, as when a held key is let go.
            QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
            QApplication::sendEvent(hand, &release);
        } else if (verb == QLatin1String("drag")) {
            // Mouse events go to the clock face control, not to a hand.
            QWidget *face = testsupport::control<QWidget>(&zetklok(), QStringLiteral("klokvlak"));
            // Turns an angle, measured clockwise from 12, into a point on a circle of radius 3300
            // twips around (3720, 3720). The y term subtracts the cosine because screen y grows
            // downward. So 0 degrees is (3720, 420) and 90 degrees is (7020, 3720).
            const auto onDial = [](double degrees) {
                const double a = degrees * std::numbers::pi / 180.0;
                return ui::twipsPoint(3720 + 3300 * std::sin(a), 3720 - 3300 * std::cos(a)).toPoint();  // beyond the hour hand's tip
            };
            // Press at the first angle, six evenly spaced moves, then release at the last angle.
            // For "drag 0 90" the moves land at 15, 30, 45, 60, 75 and 90 degrees.
            const double from = arg(1).toDouble(), to = arg(2).toDouble();
            QTest::mousePress(face, Qt::LeftButton, {}, onDial(from));
            for (int i = 1; i <= 6; ++i)
                QTest::mouseMove(face, onDial(from + (to - from) * i / 6));
            QTest::mouseRelease(face, Qt::LeftButton, {}, onDial(to));
        } else if (verb == QLatin1String("draw")) {
            // "draw 5 of 12" reads word 0 as 5 and word 2 as 12; the "of" is skipped.
            // FixedRandom::forWhole builds the value that makes the program's next whole draw out
            // of 12 come out as 5.
            registry.random.values.push_back(
                testsupport::FixedRandom::forWhole(what.section(' ', 0, 0).toInt(), what.section(' ', 2, 2).toInt()));
        } else if (verb == QLatin1String("ask")) {
            // For "frmkwartier 3:45" the quiz is the screen frmkwartier and the time is 3:45.
            const QString time = what.section(' ', 1, 1);
            const verder::Time t{time.section(':', 0, 0).toInt(), time.section(':', 1, 1).toInt()};
            ui::Form &quiz = screen(what.section(' ', 0, 0));
            // dynamic_cast picks the quiz type, so drawFor gets that type's vragen and stap. A
            // screen of neither type queues nothing.
            if (auto *k = dynamic_cast<verder::frmkwartier *>(&quiz))
                drawFor(*k, t);
            else if (auto *v = dynamic_cast<verder::frmvijfminuten *>(&quiz))
                drawFor(*v, t);
        } else if (verb == QLatin1String("click")) {
            // Goes through the button's own click, so the speech heard is what the program does on
            // a real click.
            button(what)->click();
        } else if (verb == QLatin1String("tab") || verb == QLatin1String("mouse-focus")) {
            // Only a FocusIn event with a reason is sent; focus is not actually moved. The reason
            // is what separates the keyboard rows ("tab", read aloud) from the mouse rows
            // ("mouse-focus", silent).
            QFocusEvent focus(QEvent::FocusIn, verb == QLatin1String("tab") ? Qt::TabFocusReason : Qt::MouseFocusReason);
            QApplication::sendEvent(button(what), &focus);
        } else if (verb == QLatin1String("enter")) {
            ui::Button *b = button(what);
            // The pointer enters at (2, 2) inside the button. The same point is mapped to global
            // coordinates for both global positions the event takes.
            QEnterEvent enter(QPointF(2, 2), b->mapToGlobal(QPointF(2, 2)), b->mapToGlobal(QPointF(2, 2)));
            QApplication::sendEvent(b, &enter);
        } else if (verb == QLatin1String("leave")) {
            // A bare Leave event, which ends a pointer rest started by "enter".
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(button(what), &leave);
        } else if (verb == QLatin1String("press")) {
            ui::Button *b = button(what);
            // Sends only a mouse press, with no release. restBeforeAButtonIsRead follows it with a
            // "click" step, the way a real click starts with a press.
            QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), b->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(b, &press);
        } else if (verb == QLatin1String("wait")) {
            // Runs the event loop for the given number of milliseconds, so timers in the program
            // can fire meanwhile.
            QTest::qWait(what.toInt());
        } else {
            // An unknown verb aborts the run, so a typo in a table cannot pass as a step that did
            // nothing.
            qFatal("unknown step %s", qPrintable(step));
        }
    }
    // The practice's draw that has a quiz ask this time next.
    template <class Quiz>
    void drawFor(const Quiz &quiz, verder::Time t)
    {
        // words is the number of questions per hour. timeOf maps a question index to a time: hour
        // = vraag / words, with 0 shown as 12, and minute = (vraag % words) * stap. For instance,
        // were vragen 48 and stap 15, words would be 4, vraag 15 would give 3:45 and vraag 2 would
        // give 12:30.
        constexpr int words = Quiz::vragen / 12;
        const auto timeOf = [](int vraag) { return verder::Time{vraag / words == 0 ? 12 : vraag / words, vraag % words * Quiz::stap}; };
        // A table of every time the quiz can ask, indexed by question number, passed to the
        // fixture as the choices a draw picks from.
        std::vector<verder::Time> times;
        for (int vraag = 0; vraag < Quiz::vragen; ++vraag)
            times.push_back(timeOf(vraag));
        // The time of the quiz's previous question goes in the last argument, the place where the
        // "asks" step passes vrijhouden(). A failed search fails the row with this message and
        // queues nothing.
        const auto r = oefeningfixture::drawFor(oefening, registry.random, t, times, {timeOf(quiz.vorigevraag)});
        QVERIFY2(r, "the quiz cannot ask this time now");
        registry.random.values.push_back(*r);
    }
    // Lets the events of the last action run to their end, the half-second rest included.
    void settle() { QTest::qWait(voice::Narrator::restMs + 250); }
};

// What the uur quiz's Start says. Several rows expect it, including the one where a button reading
// cuts in after it.
const QString question = QStringLiteral("say de blauwe uurwijzer, staat juist op ...");

} // namespace

class tst_program_voice : public QObject {
    Q_OBJECT
private slots:
    // Each _data slot fills a table, and QtTest runs its paired slot once per row with that row's
    // values.
    void said_data();
    void said();
    void saidVerder_data();
    void saidVerder();
    void restBeforeAButtonIsRead_data();
    void restBeforeAButtonIsRead();
    void turnedHandIsReadOnceAtRest_data();
    void turnedHandIsReadOnceAtRest();
    void spokenText_data();
    void spokenText();
};

void tst_program_voice::said_data()
{
    // Each step runs with the event loop processed after it. Then the program settles and the log
    // is cleared, so nothing said here is checked.
    QTest::addColumn<QStringList>("before");  // brings the program to the moment
    QTest::addColumn<QString>("action");      // the one action whose speech is checked
    QTest::addColumn<QStringList>("heard");

    // Leaves the opening screen for the menu. Command2, Command3, Command4 and Command1 then open
    // the uur, half uur, uur en half uur and lesson screens.
    const QStringList toMenu{"click frmmecenaat1/cmdkombinnen"};
    const QStringList uur = toMenu + QStringList{"click frmbasis/Command2"};
    const QStringList half = toMenu + QStringList{"click frmbasis/Command3"};
    const QStringList mixed = toMenu + QStringList{"click frmbasis/Command4"};
    const QStringList lesson = toMenu + QStringList{"click frmbasis/Command1"};

    QTest::newRow("entry: opening the menu says nothing") << QStringList{} << "click frmmecenaat1/cmdkombinnen"
                                                          << QStringList{};
    QTest::newRow("uur: opening it says nothing") << toMenu << "click frmbasis/Command2" << QStringList{};
    // The draw is queued before Start, and Start uses it: 5 of 12 asks 5 o'clock.
    QTest::newRow("uur: Start asks the question") << uur + QStringList{"draw 5 of 12"} << "click frmuur/cmdstart"
                                                  << QStringList{question};
    // Each Start uses one queued draw, so the second Start needs its own draw (9 of 12).
    QTest::newRow("uur: Start again asks again")
        << uur + QStringList{"draw 5 of 12", "click frmuur/cmdstart", "draw 9 of 12"} << "click frmuur/cmdstart"
        << QStringList{question};
    QTest::newRow("uur: right answer, verdict, minute hand and the time")
        << uur + QStringList{"draw 5 of 12", "click frmuur/cmdstart"} << "click frmuur/cmduur_5"
        << QStringList{"say het is juist 5 uur. de rode minuutwijzer, staat juist op 12. 5 uur"};
    // Drawing 12 of 12 checks that the top of the range is said as 12 uur.
    QTest::newRow("uur: right answer at 12")
        << uur + QStringList{"draw 12 of 12", "click frmuur/cmdstart"} << "click frmuur/cmduur_12"
        << QStringList{"say het is juist 12 uur. de rode minuutwijzer, staat juist op 12. 12 uur"};
    QTest::newRow("uur: wrong answer names the right hour, nothing more")
        << uur + QStringList{"draw 5 of 12", "click frmuur/cmdstart"} << "click frmuur/cmduur_3"
        << QStringList{"say fout uur, het is 5 uur"};
    QTest::newRow("uur: End stops the voice")
        << uur + QStringList{"draw 5 of 12", "click frmuur/cmdstart", "click frmuur/cmduur_5"}
        << "click frmuur/cmdeinde" << QStringList{"stop"};

    QTest::newRow("half uur: Start asks between which hours")
        << half + QStringList{"draw 4 of 12"} << "click frmuurhalf/cmdstart"
        << QStringList{"say de blauwe uurwijzer, wijst tussen 3 en 4, het is ..."};
    // Half 1 is said as lying between 12 and 1, not between 0 and 1.
    QTest::newRow("half uur: half 1 lies between 12 and 1")
        << half + QStringList{"draw 1 of 12"} << "click frmuurhalf/cmdstart"
        << QStringList{"say de blauwe uurwijzer, wijst tussen 12 en 1, het is ..."};
    QTest::newRow("half uur: right answer")
        << half + QStringList{"draw 4 of 12", "click frmuurhalf/cmdstart"} << "click frmuurhalf/cmduur_4"
        << QStringList{"say het is half 4. de rode minuutwijzer, staat juist op 6. half 4"};
    QTest::newRow("half uur: wrong answer, the two blanks said as one")
        << half + QStringList{"draw 7 of 12", "click frmuurhalf/cmdstart"} << "click frmuurhalf/cmduur_2"
        << QStringList{"say fout uur, het is half 7"};
    QTest::newRow("half uur: End stops the voice")
        << half + QStringList{"draw 7 of 12", "click frmuurhalf/cmdstart", "click frmuurhalf/cmduur_2"}
        << "click frmuurhalf/cmdeinde" << QStringList{"stop"};

    const QString mixedQuestion = QStringLiteral("say de blauwe uurwijzer, wijst een ... aan.");
    // The mixed quiz draws twice: first the kind, then the hour. In these rows 1 of 2 gives a full
    // hour and 2 of 2 a half hour, as the wrong-kind rows below confirm.
    QTest::newRow("uur en half uur: Start asks the first question")
        << mixed + QStringList{"draw 1 of 2", "draw 3 of 12"} << "click frmuurenhalf/cmdstart"
        << QStringList{mixedQuestion};
    // Choosing the right kind moves on to a second question, which is read with the same words as
    // the first.
    QTest::newRow("uur en half uur: the right kind brings the second question")
        << mixed + QStringList{"draw 1 of 2", "draw 3 of 12", "click frmuurenhalf/cmdstart"}
        << "click frmuurenhalf/cmdkiesuur" << QStringList{mixedQuestion};
    QTest::newRow("uur en half uur: the right kind, half")
        << mixed + QStringList{"draw 2 of 2", "draw 12 of 12", "click frmuurenhalf/cmdstart"}
        << "click frmuurenhalf/cmdkieshalf" << QStringList{mixedQuestion};
    QTest::newRow("uur en half uur: the wrong kind, a full hour")
        << mixed + QStringList{"draw 1 of 2", "draw 3 of 12", "click frmuurenhalf/cmdstart"}
        << "click frmuurenhalf/cmdkieshalf" << QStringList{"say fout, uurwijzer wijst, een uur aan"};
    QTest::newRow("uur en half uur: the wrong kind, a half hour")
        << mixed + QStringList{"draw 2 of 2", "draw 3 of 12", "click frmuurenhalf/cmdstart"}
        << "click frmuurenhalf/cmdkiesuur" << QStringList{"say fout, uurwijzer wijst, een half uur aan"};
    QTest::newRow("uur en half uur: right full hour")
        << mixed + QStringList{"draw 1 of 2", "draw 3 of 12", "click frmuurenhalf/cmdstart", "click frmuurenhalf/cmdkiesuur"}
        << "click frmuurenhalf/cmduur_3"
        << QStringList{"say het is juist 3 uur. de rode minuutwijzer, staat juist op 12. 3 uur"};
    QTest::newRow("uur en half uur: right half hour")
        << mixed + QStringList{"draw 2 of 2", "draw 12 of 12", "click frmuurenhalf/cmdstart", "click frmuurenhalf/cmdkieshalf"}
        << "click frmuurenhalf/cmdhalfuur_12"
        << QStringList{"say het is half 12. de rode minuutwijzer, staat juist op 6. half 12"};
    QTest::newRow("uur en half uur: wrong half hour")
        << mixed + QStringList{"draw 2 of 2", "draw 10 of 12", "click frmuurenhalf/cmdstart", "click frmuurenhalf/cmdkieshalf"}
        << "click frmuurenhalf/cmdhalfuur_9" << QStringList{"say fout uur, het is half 10"};

    QTest::newRow("lesson: opening it says nothing") << toMenu << "click frmbasis/Command1" << QStringList{};
    QTest::newRow("lesson: the first step") << lesson << "click frmleeruur/cmdstart"
                                            << QStringList{"say het is, juist 12 uur. de uurwijzer staat, juist op 12. "
                                                           "de minuutwijzer staat, juist op 12"};
    // Three earlier Starts take the lesson through its first steps, so the fourth Start is heard
    // as half 2.
    QTest::newRow("lesson: a half-hour step")
        << lesson + QStringList{"click frmleeruur/cmdstart", "click frmleeruur/cmdstart", "click frmleeruur/cmdstart"}
        << "click frmleeruur/cmdstart"
        << QStringList{"say het is, juist half 2. de uurwijzer staat, juist tussen 1 en 2. de minuutwijzer staat, juist op 6"};
    QTest::newRow("lesson: End stops the voice") << lesson + QStringList{"click frmleeruur/cmdstart"}
                                                 << "click frmleeruur/cmdeinde" << QStringList{"stop"};

    // Zet de klok: kwart voor 4 asked at the quarters level.
    const QStringList zet{"verder", "click frmmecenaat1/cmdkombinnen", "click frmverder/cmdzetklok",
                          "click frmzetklok/cmdniveau_3", "asks 3:45"};
    // The zet de klok question has been asked; the rows below act on it.
    const QStringList asked = zet + QStringList{"click frmzetklok/cmdstart"};
    QTest::newRow("zet de klok: Start asks for a time") << zet << "click frmzetklok/cmdstart"
                                                        << QStringList{"say zet de klok op kwart voor 4"};
    // The hands set to 45 and 45 are accepted as kwart voor 4, so the verdict is the right-answer
    // one.
    QTest::newRow("zet de klok: right, the green verdict")
        << asked + QStringList{"hands 45 45"} << "click frmzetklok/cmdklaar" << QStringList{"say het is kwart voor 4. de minuutwijzer staat op de 9: het is kwart voor 4. kwart voor 4"};
    // The wrong verdict names the time asked, the range the clock shows, and the voor/over
    // mistake.
    QTest::newRow("zet de klok: wrong, the verdict and the mistake")
        << asked + QStringList{"hands 15 45"} << "click frmzetklok/cmdklaar" << QStringList{"say fout, het moest kwart voor 4 zijn, jouw klok staat tussen kwart over 3 en kwart over 4. "
                       "let op voor en over: bij kwart voor 4 staat de minuutwijzer op de 9, niet op de 3"};
    // One key turn is read as an approximate time, after the rest, not straight away.
    QTest::newRow("zet de klok: a key turns the minute hand, the time said at rest")
        << asked << "key minuutwijzer Right" << QStringList{"say ongeveer kwart over 12"};
    QTest::newRow("zet de klok: the hour hand too")
        << asked << "key uurwijzer PgUp" << QStringList{"say 1 uur"};
    // After a verdict, a turn first brings the question back and then reads the new time: two
    // entries, in that order.
    QTest::newRow("zet de klok: a turn after a verdict asks again, then says the time")
        << asked + QStringList{"hands 15 45", "click frmzetklok/cmdklaar"} << "key minuutwijzer Right"
        << QStringList{"say zet de klok op kwart voor 4", "say ongeveer half 4"};
    // Turning the minute hand by mouse produces no speech even after settling.
    QTest::newRow("zet de klok: a drag says nothing") << asked << "drag 0 90" << QStringList{};
    // At whole hours the minute hand stays on the 12: a key that moves it nowhere says why, once.
    const QStringList heleUren{"verder", "click frmmecenaat1/cmdkombinnen", "click frmverder/cmdzetklok", "asks 3:00",
                               "click frmzetklok/cmdstart"};
    // The key leaves the minute hand on the 12, and the program says why instead of reading a
    // time.
    QTest::newRow("zet de klok: whole hours, a key that moves nothing says why")
        << heleUren << "key minuutwijzer Right" << QStringList{"say bij hele uren blijft de minuutwijzer op de 12"};
    // Once that reason has been said, a second such key says nothing.
    QTest::newRow("zet de klok: whole hours, said once")
        << heleUren + QStringList{"key minuutwijzer Right"} << "key minuutwijzer PgDown" << QStringList{};

    // Buttons taking the keyboard focus are read at once; the mouse's own focus is not.
    QTest::newRow("focus: Klik hier en start !") << QStringList{} << "tab frmmecenaat1/cmdkombinnen"
                                                 << QStringList{"say Klik hier en start !"};
    QTest::newRow("focus: a menu button") << toMenu << "tab frmbasis/Command1"
                                          << QStringList{"say alle uren en halve uren"};
    QTest::newRow("focus: an answer button")
        << uur + QStringList{"draw 5 of 12", "click frmuur/cmdstart"} << "tab frmuur/cmduur_3"
        << QStringList{"say 3 uur"};
    QTest::newRow("focus: a mode button")
        << mixed + QStringList{"draw 1 of 2", "draw 3 of 12", "click frmuurenhalf/cmdstart"}
        << "tab frmuurenhalf/cmdkieshalf" << QStringList{"say half uur"};
    // The Start button has no caption to read, so focusing it says nothing.
    QTest::newRow("focus: a picture button has nothing to say") << uur << "tab frmuur/cmdstart" << QStringList{};
    // The same button as the tab row above, but with mouse focus, stays silent.
    QTest::newRow("focus by the mouse is not read")
        << uur + QStringList{"draw 5 of 12", "click frmuur/cmdstart"} << "mouse-focus frmuur/cmduur_3" << QStringList{};

    // The pointer resting on a button.
    QTest::newRow("rest: Klik hier en start !") << QStringList{} << "enter frmmecenaat1/cmdkombinnen"
                                                << QStringList{"say Klik hier en start !"};
    // One row per menu button. The row name is built from the caption, and the expected speech is
    // "say " plus that caption.
    for (const auto &[name, caption] : {std::pair{"Command2", "uur"}, {"Command3", "half uur"},
                                       {"Command4", "uur en half uur"}, {"Command1", "alle uren en halve uren"}})
        QTest::newRow(qPrintable(QStringLiteral("rest: menu button %1").arg(caption)))
            << toMenu << QStringLiteral("enter frmbasis/") + name << QStringList{QStringLiteral("say ") + caption};
    QTest::newRow("rest: answer button 12 uur")
        << uur + QStringList{"draw 5 of 12", "click frmuur/cmdstart"} << "enter frmuur/cmduur_12"
        << QStringList{"say 12 uur"};
    QTest::newRow("rest: answer button half 2")
        << half + QStringList{"draw 5 of 12", "click frmuurhalf/cmdstart"} << "enter frmuurhalf/cmduur_2"
        << QStringList{"say half 2"};
    QTest::newRow("rest: mode button uur")
        << mixed + QStringList{"draw 1 of 2", "draw 3 of 12", "click frmuurenhalf/cmdstart"}
        << "enter frmuurenhalf/cmdkiesuur" << QStringList{"say uur"};
    QTest::newRow("rest: answer button of the mixed exercise")
        << mixed + QStringList{"draw 2 of 2", "draw 3 of 12", "click frmuurenhalf/cmdstart", "click frmuurenhalf/cmdkieshalf"}
        << "enter frmuurenhalf/cmdhalfuur_3" << QStringList{"say half 3"};
    // With no caption, resting on STOP stays silent.
    QTest::newRow("rest: STOP has no caption") << toMenu << "enter frmbasis/cmdeinde" << QStringList{};

    // The about screen: the voice stops and nothing is said there.
    QTest::newRow("about: STOP silences the voice") << toMenu + QStringList{"tab frmbasis/Command1"}
                                                    << "click frmbasis/cmdeinde" << QStringList{"stop"};
}

namespace {
// The same sequence said() runs, with QVERIFY2 so a failure prints what was heard, joined with
// "|".
void hear(Program &program, const QStringList &before, const QString &action, const QStringList &heard)
{
    for (const QString &step : before) {
        program.act(step);
        // The event loop runs after each step, so each step's effects happen before the next step
        // is sent.
        QCoreApplication::processEvents();
    }
    // Settling before the clear keeps any late speech from the setup steps out of the log being
    // checked.
    program.settle();
    program.speaker.clear();
    program.act(action);
    // Settles after the action so speech that waits for a rest is in the log before the
    // comparison.
    program.settle();
    QVERIFY2(program.speaker.log == heard, qPrintable(QStringLiteral("heard: ") + program.speaker.log.join(u'|')));
}
} // namespace

void tst_program_voice::saidVerder_data()
{
    QTest::addColumn<Variant>("variant");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("heard");

    const QStringList toMenu{"click frmmecenaat1/cmdkombinnen"};
    const QStringList kwartier = toMenu + QStringList{"click frmverder/cmdkwartier"};
    const QStringList vijf = toMenu + QStringList{"click frmverder/cmdvijfminuten"};
    const QStringList les = toMenu + QStringList{"click frmverder/cmdminutenles"};
    // Every row names its variant. Netherlands and Flanders differ in the words, such as "kwart
    // voor" against "kwart na".
    const Variant nl = Variant::Netherlands, be = Variant::Flanders;
    // What Start says in both quizzes, before any answer.
    const QString firstStep = QStringLiteral("say de rode minuutwijzer: het is ...");

    // The first place holds the focus when the menu comes up, so it is read, as a focused
    // button is wherever the keys may go next.
    QTest::newRow("menu: opening it reads the place that holds the focus")
        << nl << QStringList{} << "click frmmecenaat1/cmdkombinnen" << QStringList{"say kwartier"};
    QTest::newRow("menu: a place read on rest") << nl << toMenu << "enter frmverder/cmdvijfminuten"
                                                << QStringList{"say vijf minuten"};
    QTest::newRow("menu: a place read on focus") << nl << toMenu << "tab frmverder/cmdminutenles"
                                                 << QStringList{"say de minutenles"};
    QTest::newRow("kwartier: opening it says nothing") << nl << toMenu << "click frmverder/cmdkwartier"
                                                       << QStringList{};

    // The quizzes: the question, then the first step's answers read again the question.
    QTest::newRow("kwartier: Start asks what the minute hand says")
        << nl << kwartier + QStringList{"ask frmkwartier 3:45"} << "click frmkwartier/cmdstart" << QStringList{firstStep};
    QTest::newRow("kwartier: the right minute words bring the hour question")
        << nl << kwartier + QStringList{"ask frmkwartier 3:45", "click frmkwartier/cmdstart"}
        << "click frmkwartier/cmdminuut_4" << QStringList{"say de blauwe uurwijzer: het is kwart voor ..."};
    // At a whole hour, the hour question ends in "uur".
    QTest::newRow("kwartier: the right minute words, full hour")
        << nl << kwartier + QStringList{"ask frmkwartier 12:00", "click frmkwartier/cmdstart"}
        << "click frmkwartier/cmdminuut_1" << QStringList{"say de blauwe uurwijzer: het is ... uur"};
    // A wrong minute answer brings the verdict straight away, without asking for the hour.
    QTest::newRow("kwartier: wrong minute words are judged at once")
        << nl << kwartier + QStringList{"ask frmkwartier 3:45", "click frmkwartier/cmdstart"}
        << "click frmkwartier/cmdminuut_2" << QStringList{"say fout, het is kwart voor 4"};
    QTest::newRow("kwartier: right, the minute sentence and the time under the digits")
        << nl << kwartier + QStringList{"ask frmkwartier 3:45", "click frmkwartier/cmdstart", "click frmkwartier/cmdminuut_4"}
        << "click frmkwartier/cmduur_4"
        << QStringList{"say het is kwart voor 4. de minuutwijzer staat op de 9: het is kwart voor 4. kwart voor 4"};
    QTest::newRow("kwartier: right at twelve")
        << nl << kwartier + QStringList{"ask frmkwartier 12:00", "click frmkwartier/cmdstart", "click frmkwartier/cmdminuut_1"}
        << "click frmkwartier/cmduur_12"
        << QStringList{"say het is 12 uur. de minuutwijzer staat op de 12: het is 12 uur. 12 uur"};
    QTest::newRow("kwartier, Vlaams: right")
        << be << kwartier + QStringList{"ask frmkwartier 3:15", "click frmkwartier/cmdstart", "click frmkwartier/cmdminuut_2"}
        << "click frmkwartier/cmduur_3"
        << QStringList{"say het is kwart na 3. de minuutwijzer staat op de 3: het is kwart na 3. kwart na 3"};
    QTest::newRow("kwartier: wrong hour names the right time")
        << nl << kwartier + QStringList{"ask frmkwartier 3:45", "click frmkwartier/cmdstart", "click frmkwartier/cmdminuut_4"}
        << "click frmkwartier/cmduur_3" << QStringList{"say fout, het is kwart voor 4"};
    QTest::newRow("kwartier: rest on minute words")
        << nl << kwartier + QStringList{"ask frmkwartier 3:45", "click frmkwartier/cmdstart"}
        << "enter frmkwartier/cmdminuut_4" << QStringList{"say kwart voor"};
    QTest::newRow("kwartier: rest on a whole phrase")
        << nl << kwartier + QStringList{"ask frmkwartier 3:45", "click frmkwartier/cmdstart", "click frmkwartier/cmdminuut_4"}
        << "enter frmkwartier/cmduur_1" << QStringList{"say kwart voor 1"};
    QTest::newRow("kwartier: focus on a whole phrase")
        << nl << kwartier + QStringList{"ask frmkwartier 3:45", "click frmkwartier/cmdstart", "click frmkwartier/cmdminuut_4"}
        << "tab frmkwartier/cmduur_12" << QStringList{"say kwart voor 12"};
    // With nothing answered, End stops the voice and goes straight back to the menu, whose focused
    // place is read again.
    QTest::newRow("kwartier: End with nothing answered goes to the menu")
        << nl << kwartier << "click frmkwartier/cmdeinde" << QStringList{"stop", "say kwartier"};

    // Stop after answered rounds: the summary is read; its Stop goes on to the menu. The tally
    // beside the answers is never read (every verdict above is heard without it).
    QTest::newRow("kwartier: Stop reads the summary")
        << nl << kwartier + QStringList{"ask frmkwartier 3:45", "click frmkwartier/cmdstart", "click frmkwartier/cmdminuut_2"}
        << "click frmkwartier/cmdeinde" << QStringList{"stop", "say je had er 0 van de 1 goed. nog oefenen: voor en over"};
    // The Flemish summary words a score of 1 out of 1 differently.
    QTest::newRow("kwartier, Vlaams: the summary")
        << be << kwartier + QStringList{"ask frmkwartier 3:15", "click frmkwartier/cmdstart", "click frmkwartier/cmdminuut_2",
                                        "click frmkwartier/cmduur_3"}
        << "click frmkwartier/cmdeinde" << QStringList{"stop", "say je had er 1 op 1 juist"};
    // After the summary, its own Stop goes back to the menu and the menu's focused place is read.
    QTest::newRow("kwartier: the summary's Stop goes on to the menu")
        << nl << kwartier + QStringList{"ask frmkwartier 3:45", "click frmkwartier/cmdstart", "click frmkwartier/cmdminuut_2",
                                        "click frmkwartier/cmdeinde"}
        << "click frmsamenvatting/cmdeinde" << QStringList{"stop", "say kwartier"};

    QTest::newRow("vijf minuten: Start asks what the minute hand says")
        << nl << vijf + QStringList{"ask frmvijfminuten 3:25"} << "click frmvijfminuten/cmdstart"
        << QStringList{firstStep};
    QTest::newRow("vijf minuten: the right minute words bring the hour question")
        << nl << vijf + QStringList{"ask frmvijfminuten 3:25", "click frmvijfminuten/cmdstart"}
        << "click frmvijfminuten/cmdminuut_6" << QStringList{"say de blauwe uurwijzer: het is vijf voor half ..."};
    QTest::newRow("vijf minuten: right, counted from the half")
        << nl << vijf + QStringList{"ask frmvijfminuten 3:25", "click frmvijfminuten/cmdstart", "click frmvijfminuten/cmdminuut_6"}
        << "click frmvijfminuten/cmduur_4"
        << QStringList{"say het is vijf voor half 4. de minuutwijzer staat op de 5: het is vijf voor half 4. vijf voor half 4"};
    QTest::newRow("vijf minuten: right at 12:05")
        << nl << vijf + QStringList{"ask frmvijfminuten 12:05", "click frmvijfminuten/cmdstart", "click frmvijfminuten/cmdminuut_2"}
        << "click frmvijfminuten/cmduur_12"
        << QStringList{"say het is vijf over 12. de minuutwijzer staat op de 1: het is vijf over 12. vijf over 12"};
    // At 12:55 the hour named is 1, not 13.
    QTest::newRow("vijf minuten: right at 12:55, the hour after 12 is 1")
        << nl << vijf + QStringList{"ask frmvijfminuten 12:55", "click frmvijfminuten/cmdstart", "click frmvijfminuten/cmdminuut_12"}
        << "click frmvijfminuten/cmduur_1"
        << QStringList{"say het is vijf voor 1. de minuutwijzer staat op de 11: het is vijf voor 1. vijf voor 1"};
    QTest::newRow("vijf minuten, Vlaams: right after the half")
        << be << vijf + QStringList{"ask frmvijfminuten 3:40", "click frmvijfminuten/cmdstart", "click frmvijfminuten/cmdminuut_9"}
        << "click frmvijfminuten/cmduur_4"
        << QStringList{"say het is tien na half 4. de minuutwijzer staat op de 8: het is tien na half 4. tien na half 4"};
    QTest::newRow("vijf minuten: wrong minute words")
        << nl << vijf + QStringList{"ask frmvijfminuten 3:25", "click frmvijfminuten/cmdstart"}
        << "click frmvijfminuten/cmdminuut_8" << QStringList{"say fout, het is vijf voor half 4"};
    QTest::newRow("vijf minuten: wrong hour")
        << nl << vijf + QStringList{"ask frmvijfminuten 3:25", "click frmvijfminuten/cmdstart", "click frmvijfminuten/cmdminuut_6"}
        << "click frmvijfminuten/cmduur_3" << QStringList{"say fout, het is vijf voor half 4"};
    QTest::newRow("vijf minuten, Vlaams: rest on minute words")
        << be << vijf + QStringList{"ask frmvijfminuten 3:25", "click frmvijfminuten/cmdstart"}
        << "enter frmvijfminuten/cmdminuut_8" << QStringList{"say vijf na half"};
    QTest::newRow("vijf minuten: rest on a whole phrase")
        << nl << vijf + QStringList{"ask frmvijfminuten 3:25", "click frmvijfminuten/cmdstart", "click frmvijfminuten/cmdminuut_6"}
        << "enter frmvijfminuten/cmduur_1" << QStringList{"say vijf voor half 1"};

    QTest::newRow("minutenles: opening it says nothing") << nl << toMenu << "click frmverder/cmdminutenles"
                                                         << QStringList{};
    QTest::newRow("minutenles: the first step")
        << nl << les << "click frmminutenles/cmdstart"
        << QStringList{"say het is, 3 uur. de minuutwijzer staat, op de 12. dat is, precies 3 uur"};
    // The lesson steps by five minutes from 3 uur, so the sixth Start reaches vijf voor half 4.
    QTest::newRow("minutenles: a step before the half")
        << nl << les + QStringList{"click frmminutenles/cmdstart", "click frmminutenles/cmdstart", "click frmminutenles/cmdstart",
                                   "click frmminutenles/cmdstart", "click frmminutenles/cmdstart"}
        << "click frmminutenles/cmdstart"
        << QStringList{"say het is, vijf voor half 4. de minuutwijzer staat, op de 5. dat is, voor half 4"};
    // The second Start is five past 3, which Flanders says as "vijf na 3".
    QTest::newRow("minutenles, Vlaams: a step after the hour")
        << be << les + QStringList{"click frmminutenles/cmdstart"} << "click frmminutenles/cmdstart"
        << QStringList{"say het is, vijf na 3. de minuutwijzer staat, op de 1. dat is, na 3"};
    QTest::newRow("minutenles: End stops the voice") << nl << les + QStringList{"click frmminutenles/cmdstart"}
                                                     << "click frmminutenles/cmdeinde"
                                                     << QStringList{"stop", "say kwartier"};
}

void tst_program_voice::saidVerder()
{
    QFETCH(Variant, variant);
    QFETCH(QStringList, before);
    QFETCH(QString, action);
    QFETCH(QStringList, heard);

    // Passing the variant starts the program at the second part's menu, in that variant.
    Program program(variant);
    hear(program, before, action, heard);
}

void tst_program_voice::said()
{
    QFETCH(QStringList, before);
    QFETCH(QString, action);
    QFETCH(QStringList, heard);

    Program program;
    for (const QString &step : before) {
        program.act(step);
        QCoreApplication::processEvents();
    }
    program.settle();
    program.speaker.clear();
    program.act(action);
    program.settle();
    QCOMPARE(program.speaker.log, heard);
    // Only for the STOP row: after it, every label on the about screen is changed, and the voice
    // must stay silent about that too.
    if (action.startsWith(QLatin1String("click frmbasis/cmdeinde"))) {
        // Whatever happens on the about screen, it stays silent.
        program.speaker.clear();
        // Adding a space changes each caption's text. Any speech that followed a caption change
        // would show up in the emptied log.
        for (ui::Label *label : program.screen(QStringLiteral("frminfo")).findChildren<ui::Label *>())
            label->setCaption(label->caption() + QStringLiteral(" "));
        program.settle();
        QCOMPARE(program.speaker.log, QStringList{});
    }
}

void tst_program_voice::restBeforeAButtonIsRead_data()
{
    // Each row starts with the pointer already resting on "3 uur" in the uur quiz, with 3 asked.
    QTest::addColumn<QStringList>("steps");  // after the pointer enters "3 uur"
    QTest::addColumn<QStringList>("heard");

    QTest::newRow("rests: read after half a second") << QStringList{} << QStringList{"say 3 uur"};
    // Leaving at 250 ms, before the rest is over, means nothing is read.
    QTest::newRow("passes over: left before half a second") << QStringList{"wait 250", "leave frmuur/cmduur_3"}
                                                          << QStringList{};
    // A press and click 100 ms after entering: only the verdict is heard, with no reading of the
    // button.
    QTest::newRow("clicked at once: the click speaks for itself")
        << QStringList{"wait 100", "press frmuur/cmduur_3", "click frmuur/cmduur_3"}
        << QStringList{"say het is juist 3 uur. de rode minuutwijzer, staat juist op 12. 3 uur"};
    // The reading follows the button where the pointer stops, not the one it passed over.
    QTest::newRow("moves on to the next button: only that one is read")
        << QStringList{"wait 250", "leave frmuur/cmduur_3", "enter frmuur/cmduur_4"} << QStringList{"say 4 uur"};
    // A click on Start while the pointer rests on 3 uur: the question is heard first, then the
    // button reading.
    QTest::newRow("a new utterance comes after the question: the button cuts it")
        << QStringList{"click frmuur/cmdstart"} << QStringList{question, "say 3 uur"};
}

void tst_program_voice::restBeforeAButtonIsRead()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, heard);

    Program program;
    // The first "draw 3 of 12" is used by this Start. The second waits for the Start clicked in
    // the last row.
    for (const char *step : {"click frmmecenaat1/cmdkombinnen", "click frmbasis/Command2", "draw 3 of 12",
                                "click frmuur/cmdstart", "draw 3 of 12"})
        program.act(QString::fromLatin1(step));
    program.settle();
    program.speaker.clear();
    // The pointer enters straight after the clear, so the timing check below counts from about
    // that moment.
    program.act(QStringLiteral("enter frmuur/cmduur_3"));
    for (const QString &step : steps)
        program.act(step);
    program.settle();
    QCOMPARE(program.speaker.log, heard);
    // A button is read after the pointer has rested on it for about half a second, not sooner
    // (a coarse timer may fire 5 % early).
    if (!heard.isEmpty() && heard.last().endsWith(QLatin1String(" uur")) && heard.last().size() < 12) {
        // Counted from the clear, not from the last enter. In the moves-on row, "4 uur" comes
        // about 250 ms later than the rest alone would give, which still fits inside the 400 ms
        // slack.
        const qint64 at = program.speaker.times.last();
        // Allowed window: from 90 % of restMs to restMs plus 400 ms. Were restMs 500, that would
        // be 450 to 900 ms.
        QVERIFY2(at >= voice::Narrator::restMs * 9 / 10 && at <= voice::Narrator::restMs + 400,
                 qPrintable(QString::number(at)));
    }
}

void tst_program_voice::turnedHandIsReadOnceAtRest_data()
{
    QTest::addColumn<QStringList>("steps");  // while "zet de klok op kwart voor 4" is asked
    QTest::addColumn<QStringList>("heard");
    // False where the last words are a verdict, which comes at once rather than after a rest.
    QTest::addColumn<bool>("atRest");         // the last words come a rest after the last step

    // Three Right keys 150 ms apart. Only the position after the third, kwart voor 12, is read,
    // and only once.
    QTest::newRow("quick presses: only the last, once")
        << QStringList{"key minuutwijzer Right", "wait 150", "key minuutwijzer Right", "wait 150",
                       "key minuutwijzer Right"}
        << QStringList{"say ongeveer kwart voor 12"} << true;
    // The held key's five presses give a single reading, after the release, with the same words as
    // one press.
    QTest::newRow("a held key: once, when it is let go")
        << QStringList{"hold minuutwijzer Right 4"} << QStringList{"say ongeveer kwart over 12"} << true;
    // The 800 ms gap lets the first turn be read before the second key comes.
    QTest::newRow("a rest between two turns: each is read")
        << QStringList{"key minuutwijzer Right", "wait 800", "key uurwijzer PgUp"}
        << QStringList{"say ongeveer kwart over 12", "say ongeveer kwart over 1"} << true;
    // Return on the minute hand checks the answer before the rest. The verdict then reads the
    // turned position, and no separate reading is heard.
    QTest::newRow("klaar before the rest: the verdict says what the clock shows")
        << QStringList{"key minuutwijzer Right", "wait 100", "key minuutwijzer Return"}
        << QStringList{"say fout, het moest kwart voor 4 zijn, jouw klok staat op ongeveer kwart over 12. "
                       "de minuutwijzer hoort op de 9, de uurwijzer net voor de 4"} << false;
}

void tst_program_voice::turnedHandIsReadOnceAtRest()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, heard);
    QFETCH(bool, atRest);

    Program program;
    // Builds the same kwart voor 4 question at the quarters level as the zet rows in said_data.
    for (const char *step : {"verder", "click frmmecenaat1/cmdkombinnen", "click frmverder/cmdzetklok",
                             "click frmzetklok/cmdniveau_3", "asks 3:45", "click frmzetklok/cmdstart"})
        program.act(QString::fromLatin1(step));
    program.settle();
    program.speaker.clear();
    for (const QString &step : steps)
        program.act(step);
    // Taken after the last step is sent, so the timing check below counts the rest from that step,
    // not from the clear.
    const qint64 lastStep = program.speaker.clock.elapsed();
    program.settle();
    QCOMPARE(program.speaker.log, heard);
    if (atRest) {
        // Not sooner than the rest (a coarse timer may fire 5 % early), and not much later.
        const qint64 at = program.speaker.times.last() - lastStep;
        QVERIFY2(at >= voice::Narrator::restMs * 9 / 10 && at <= voice::Narrator::restMs + 400,
                 qPrintable(QString::number(at)));
    }
}

void tst_program_voice::spokenText_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("spoken");

    // The rows show the rules: leading and trailing blanks go, an all-capital word like JUIST
    // becomes lower case, and a line break becomes ", ".
    QTest::newRow("a line break is a short pause") << "\n de blauwe uurwijzer \n staat JUIST op ..."
                                                   << "de blauwe uurwijzer, staat juist op ...";
    QTest::newRow("runs of blanks are one") << "fout\n  uurwijzer wijst \neen  uur aan "
                                            << "fout, uurwijzer wijst, een uur aan";
    // Two line breaks in a row become ". " instead of a comma.
    QTest::newRow("an empty line is a full stop") << "het is \n juist 1 uur \n\nde uurwijzer staat "
                                                  << "het is, juist 1 uur. de uurwijzer staat";
    // A line that already ends in a mark gets no comma added after it.
    QTest::newRow("a line's own mark is kept") << " wijst een ... aan. \nnog" << "wijst een ... aan. nog";
    // Only line breaks and blanks give an empty string.
    QTest::newRow("nothing shown, nothing said") << "\n \n" << "";
    // Words with a single capital, and the blank before "!", are left as they are.
    QTest::newRow("single capitals stay") << "Klik hier en start !" << "Klik hier en start !";
}

// spokenText is called directly, with no program or speaker set up.
void tst_program_voice::spokenText()
{
    QFETCH(QString, shown);
    QFETCH(QString, spoken);
    QCOMPARE(ui::spokenText(shown), spoken);
}

KLOK_TEST_MAIN(tst_program_voice)
#include "tst_program_voice.moc"
