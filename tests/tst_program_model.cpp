// SPDX-License-Identifier: GPL-3.0-or-later
// Long random walks of legal pupil actions through the whole program, each step checked
// against a small model of what the pupil should see. The model is written from the screens'
// story (which window shows, what each button does and in which order, which texts and hand
// positions follow), never by calling the screens' own code; only the hand tables are shared,
// as data, and for the second part the phrase table and the any-minute hand tips, tested on
// their own. A failing walk prints its seed, step and last actions; KLOK_MODEL_SEED=<n> and
// KLOK_MODEL_STEPS=<n> replay one seed, as long as wished.

#include "testsupport.h"

#include "clock/anyminute.h"
#include "clock/handtables.h"
#include "exercises/frmleeruur.h"
#include "app/app.h"
#include "shell/frminfo.h"
#include "shell/mdiform2.h"
#include "ui/colors.h"
#include "verder/frmminutenles.h"
#include "verder/colours.h"
#include "verder/frmkwartier.h"
#include "verder/frmvijfminuten.h"
#include "verder/frmzetklok.h"
#include "verder/tijdwoorden.h"
#include "verder/zetklokmodel.h"

#include <QElapsedTimer>
#include <QHash>
#include <QLine>
#include <QMenuBar>
#include <QSet>

#include <array>
#include <cmath>
#include <deque>
#include <memory>
#include <optional>
#include <random>
#include <utility>

using shell::ScreenId;
using verder::Time;
using verder::Variant;

namespace {

// ---------------------------------------------------------------------------------------------
// The model

// The screens in the registry's order, then the backdrop. The first part's program has the
// first seven; the second part's, started with its variant, has all of them, its own menu
// standing where the exercise menu does.
enum class Win { Entry, Menu, Uur, Half, Mixed, Lesson, Info, Verder, Kwartier, Vijf, Minutenles, Zetklok, Samenvatting,
                 Main, None };
constexpr int screenCount = shell::screenCount;
static_assert(int(Win::Entry) == int(ScreenId::frmmecenaat1) && int(Win::Mixed) == int(ScreenId::frmuurenhalf)
              && int(Win::Info) == int(ScreenId::frminfo) && int(Win::Verder) == int(ScreenId::frmverder)
              && int(Win::Kwartier) == int(ScreenId::frmkwartier) && int(Win::Vijf) == int(ScreenId::frmvijfminuten)
              && int(Win::Minutenles) == int(ScreenId::frmminutenles) && int(Win::Zetklok) == int(ScreenId::frmzetklok)
              && int(Win::Samenvatting) == int(ScreenId::frmsamenvatting) && int(Win::Main) == screenCount);

bool isQuiz(Win w) { return w == Win::Kwartier || w == Win::Vijf; }
bool hasClock(Win w)
{
    return w == Win::Uur || w == Win::Half || w == Win::Mixed || w == Win::Lesson || isQuiz(w) || w == Win::Minutenles;
}
bool isMenu(Win w) { return w == Win::Menu || w == Win::Verder; }

const char *const winNames[] = {"frmmecenaat1", "frmbasis", "frmuur", "frmuurhalf", "frmuurenhalf",
                                "frmleeruur", "frminfo", "frmverder", "frmkwartier", "frmvijfminuten",
                                "frmminutenles", "frmzetklok", "frmsamenvatting", "MDIForm2", "(none)"};

QString nameOf(Win w) { return QLatin1String(winNames[int(w)]); }

// Words and Hours are the two steps of the second part's quizzes; Words wrong is judged at once.
enum class Ex { Idle, Asking, Kind, AnswerFull, AnswerHalf, Right, Wrong, WrongKind, Words, Hours, WrongWords };
const char *const exNames[] = {"Idle", "Asking", "Kind", "Answer-full", "Answer-half", "Right", "Wrong", "Wrong kind",
                               "Words", "Hours", "Wrong words"};
constexpr int exCount = 11;

const QString crlf = QStringLiteral("\r\n");
const QPoint centre(3720, 3720);

QString array(const char *name, int index) { return QLatin1String(name) + u'_' + QString::number(index); }

QPoint tip(const clockface::HourColumn &column, int n)
{
    const clockface::Point p = column[std::size_t(n - 1)];
    return {p.x, p.y};
}

QString twoDigits(int n) { return (n < 10 ? QStringLiteral("0") : QString()) + QString::number(n); }

QPoint point(clockface::Point p) { return {p.x, p.y}; }

// The second part's clock: both hands from the centre to their tips, the hour hand as far
// past its hour as the minutes say.
QLine anyHour(Time t) { return QLine(point(clockface::anyminute::hourTip(t.hour, t.minute)), centre); }
QLine anyMinute(Time t) { return QLine(point(clockface::anyminute::minuteTip(t.minute)), centre); }

// Up to a quarter past, a time is named after the hour just passed; from then on after the
// coming one ("tien voor half 4" at 3:20).
int hourNamed(Time t) { return t.minute <= 15 ? t.hour : t.hour % 12 + 1; }
// The time with these minutes whose phrase names this hour.
Time timeNaming(int minute, int hour) { return minute <= 15 ? Time{hour, minute} : Time{hour == 1 ? 12 : hour - 1, minute}; }
// Digits before and after noon; the twelfth hour is 00 and 12, never 24.
QString digitsOf(Time t, bool afternoon)
{
    return twoDigits(t.hour % 12 + (afternoon ? 12 : 0)) + " : " + twoDigits(t.minute);
}

// Half N is read as (N - 1):30; the phrase for half 2 alone has no closing blank.
QString halfPhrase(int i) { return QStringLiteral(" het is half ") + QString::number(i) + (i == 2 ? "" : " "); }

// The integer part of r x count + 1, in single precision, as the exercises draw. The largest
// value below 1 rounds 2r + 1 up to 3; a draw names only 1..count, so it is held there.
int whole(float r, int count)
{
    const volatile float product = r * float(count);
    const volatile float scaled = product + 1.0f;
    return std::min(int(std::floor(float(scaled))), count);
}

struct ScreenModel {
    bool loaded = false;
    QStringList tabOrder;           // the controls that take the focus, in tab order
    QSet<QString> shown;            // the visible controls that matter
    QString focus;                  // empty: no control holds it
    QString focusLostAt;            // the hidden control that held the focus when none could take it
    QHash<QString, QString> captions;
    QHash<QString, QString> buttonCaptions;
    QHash<QString, QString> captionStarts;  // a label whose caption begins so and goes on
    std::optional<QColor> lblBack;  // lblles's background, where the screen has set it
    QLine hour, minute;             // tip first
    Ex state = Ex::Idle;
};

// A quiz of the second part: the time it asks, which its clock shows from Start on.
struct Quiz {
    int words;  // the first step's answers: 4 quarters or 12 five-minute steps
    Time asked{4, 0};
    int step() const { return 60 / words; }
    int count() const { return 12 * words; }
};

// "zet de klok": the lit level, the time asked (none until Start), the hands as set.
struct SetClock {
    int level = 1;
    std::optional<Time> asked;
    bool judged = false;
    bool tip = false;
    int minuteHand = 0;
    int hourPlace = 0;
    int step() const { return std::array{60, 30, 15, 5}[std::size_t(level - 1)]; }
    bool counted = false;  // the question's first klaar was counted
    std::optional<std::pair<int, int>> wrongClock;  // the hands at the last wrong klaar, till a right one
};

// One visit of a practice: its answered rounds, how many went right, whether any went wrong.
struct Tally {
    int rounds = 0;
    int right = 0;
    bool mistakes = false;
};

class Model {
public:
    explicit Model(std::optional<Variant> verder = std::nullopt)
        : m_variant(verder.value_or(Variant::Netherlands))
        , m_menu(verder ? Win::Verder : Win::Menu)
    {
        auto &entry = at(Win::Entry);
        entry.tabOrder = {"cmdkombinnen"};
        entry.shown = {"cmdkombinnen"};

        auto &menu = at(Win::Menu);
        menu.tabOrder = {"cmdeinde", "Command4", "Command3", "Command2", "Command1"};
        menu.shown = {"cmdeinde", "Command4", "Command3", "Command2", "Command1", carousel[0]};

        auto &uur = at(Win::Uur);
        uur.tabOrder << "cmdstart";
        for (int i : {4, 5, 6, 1, 2, 3, 7, 8, 9, 10, 11, 12})
            uur.tabOrder << array("cmduur", i);
        uur.tabOrder << "cmdeinde";
        uur.shown = {"cmdstart"};
        uur.hour = QLine(tip(clockface::fullHour_frmuur, 12), centre);
        uur.minute = QLine(3720, 120, 3720, 3720);
        clearTexts(uur, {"lblles", "lblles2", "lblles3"});

        auto &half = at(Win::Half);
        for (int i : {12, 11, 10, 9, 8, 7, 3, 2, 1, 6, 5, 4})
            half.tabOrder << array("cmduur", i);
        half.tabOrder << "cmdstart" << "cmdeinde";
        half.shown = {"cmdstart"};
        half.hour = QLine(tip(clockface::half_frmuurhalf, 12), centre);
        half.minute = QLine(3720, 7200, 3720, 3600);
        clearTexts(half, {"lblles", "lblles2", "lblles3"});

        auto &mixed = at(Win::Mixed);
        mixed.tabOrder << "cmdeinde" << "cmdstart";
        for (int i : {4, 5, 6, 1, 2, 3, 7, 8, 9, 10, 11, 12})
            mixed.tabOrder << array("cmdhalfuur", i);
        for (int i : {12, 11, 10, 9, 8, 7, 3, 2, 1, 6, 5, 4})
            mixed.tabOrder << array("cmduur", i);
        mixed.tabOrder << "cmdkieshalf" << "cmdkiesuur";
        mixed.shown = {"cmdstart", "lijnminuut"};
        mixed.hour = QLine(tip(clockface::fullHour_frmuurenhalf, 4), centre);
        mixed.minute = QLine(3720, 120, 3720, 3720);
        clearTexts(mixed, {"lblles", "lblles2", "lblles3"});

        auto &lesson = at(Win::Lesson);
        lesson.tabOrder = {"cmdstart", "cmdeinde"};
        lesson.shown = {"cmdstart", "cmdeinde", "lijnminuut"};
        lesson.hour = QLine(840, 3720, 3735, 3720);
        lesson.minute = QLine(3720, 0, 3720, 3600);
        clearTexts(lesson, {"lblles", "lblles2"});

        if (verder)
            setUpVerder();

        // Each screen opens with the focus on the first control of its tab order that shows.
        for (auto &s : screens)
            s.focus = nextShown(s, QString());
        // zet de klok starts at Start, past the levels.
        at(Win::Zetklok).focus = QStringLiteral("cmdstart");

        // Program start: the entry screen, then the backdrop, maximised and enabled.
        showWindow(Win::Entry);
    }

    ScreenModel &at(Win w) { return screens[std::size_t(w)]; }
    const ScreenModel &at(Win w) const { return screens[std::size_t(w)]; }
    Win active() const { return m_active; }
    bool mainEnabled() const { return m_mainEnabled; }
    bool isVisible(Win w) const { return m_visible.contains(w); }
    QList<Win> visibleScreens() const
    {
        QList<Win> list;
        for (int i = 0; i < screenCount; ++i)
            if (m_visible.contains(Win(i)))
                list << Win(i);
        return list;
    }
    int teller() const { return m_teller; }
    int draws() const { return m_draws; }
    std::deque<float> &randomValues() { return m_values; }
    // The answer the hand shows on an exercise screen that is asking, for the driver's aim.
    int uurHand() const { return m_uurHand; }
    int halfHand() const { return m_halfHand; }
    int mixedFull() const { return m_mixedFull; }
    int mixedHalf() const { return m_mixedHalf; }
    int soortvraag() const { return m_soort; }
    Win menu() const { return m_menu; }
    Variant variant() const { return m_variant; }
    const Quiz &quiz(Win w) const { return m_quiz[w == Win::Kwartier ? 0 : 1]; }
    const SetClock &setClock() const { return m_zet; }
    int lesTeller() const { return m_lesTeller; }
    // The quarter of the dial the minute lesson colours, 0 for none.
    int lesQuarter() const { return m_lesQuarter; }

    static inline const QStringList carousel = {"imgmeisje", "imgwit", "imgchinees", "imgkleur", "imgkleur2",
                                                "imgkleur3"};

    // The pupil brings a window to the front: Activate runs where a screen has it, and only
    // when the window was not already the active one.
    void activate(Win w)
    {
        if (w == m_active)
            return;
        m_active = w;
        if (w == Win::Lesson)
            m_teller = 0;
        if (w == Win::Minutenles)
            m_lesTeller = 0;
        // A screen that comes forward with no control holding the focus gives it to the first one.
        if (w != Win::Main && w != Win::None && at(w).focus.isEmpty())
            at(w).focus = nextShown(at(w), QString());
    }

    // A click on a visible control of the active screen: a button takes the focus first.
    void click(Win w, const QString &control)
    {
        ScreenModel &s = at(w);
        if (s.tabOrder.contains(control))
            s.focus = control;
        switch (w) {
        case Win::Entry:
            openMenuFromEntry();
            break;
        case Win::Menu:
            menuClick(control);
            break;
        case Win::Uur:
        case Win::Half:
            if (control == "cmdstart")
                exerciseStart(w);
            else if (control == "cmdeinde")
                exerciseEnd(w);
            else
                exerciseAnswer(w, control.section(u'_', 1).toInt());
            break;
        case Win::Mixed:
            mixedClick(control);
            break;
        case Win::Lesson:
            if (control == "cmdstart")
                lessonStart();
            else
                lessonEnd();
            break;
        case Win::Verder:
            menuClick(control);
            break;
        case Win::Kwartier:
        case Win::Vijf:
            quizClick(w, control);
            break;
        case Win::Minutenles:
            if (control == "cmdstart")
                minutenlesStart();
            else
                minutenlesEnd();
            break;
        case Win::Zetklok:
            zetklokClick(control);
            break;
        case Win::Samenvatting:
            // Its one button, or its words: one press goes on to the menu.
            returnToMenu(Win::Samenvatting);
            break;
        default:
            break;
        }
    }

    // The window manager's close box or Alt+F4 on a screen: where the screen offers a way
    // out it takes it, elsewhere nothing happens.
    void close(Win w)
    {
        switch (w) {
        case Win::Verder:
            menuClick(QStringLiteral("cmdeinde"));
            break;
        case Win::Kwartier:
        case Win::Vijf:
            if (at(w).shown.contains(QStringLiteral("cmdeinde")))
                quizClick(w, QStringLiteral("cmdeinde"));
            break;
        case Win::Zetklok:
            if (at(w).shown.contains(QStringLiteral("cmdeinde")))
                zetklokClick(QStringLiteral("cmdeinde"));
            break;
        case Win::Minutenles:
            minutenlesEnd();
            break;
        case Win::Samenvatting:
            returnToMenu(Win::Samenvatting);
            break;
        default:
            break;
        }
    }

    // A hand of zet de klok turned to a place, by a screen reader or by keys.
    void turnHand(const QString &hand, int stand)
    {
        // A turn to where the hand stands (the minute hand at whole hours) moves nothing: the
        // verdict stays.
        if (stand == (hand == "minuutwijzer" ? m_zet.minuteHand : m_zet.hourPlace))
            return;
        if (hand == "minuutwijzer")
            m_zet.minuteHand = stand;
        else
            m_zet.hourPlace = stand;
        if (!m_zet.judged)
            return;
        // Moving a hand after the verdict: the verdict goes, the question stays.
        ScreenModel &s = at(Win::Zetklok);
        m_zet.judged = false;
        wis(s);
        ask(s, zetQuestion());
        if (m_zet.tip)
            showTip();
        s.state = Ex::Asking;
    }
    // Right or Left on the focused hand: one step of the level on or back for the minute
    // hand, from between two places to the next one; one place for the hour hand.
    int turned(const QString &hand, bool on) const
    {
        if (hand == "uurwijzer")
            return (m_zet.hourPlace + (on ? 1 : 143)) % 144;
        const int step = m_zet.step(), m = m_zet.minuteHand;
        const int below = m - m % step, above = below == m ? m : below + step;
        return ((on ? below + step : above - step) + 60) % 60;
    }
    // The program asked this after Start: the model checks it is one the level may ask.
    QString asked(Time t)
    {
        const SetClock &z = m_zet;
        if (t.hour < 1 || t.hour > 12 || t.minute % z.step() != 0)
            return QStringLiteral("zet de klok asks %1:%2 at level %3").arg(t.hour).arg(t.minute).arg(z.level);
        if ((z.asked && *z.asked == t) || (m_lastAsked && *m_lastAsked == t))
            return QStringLiteral("zet de klok asks %1:%2 again").arg(t.hour).arg(t.minute);
        if (t.minute == z.minuteHand && placeOf(t) == z.hourPlace)
            return QStringLiteral("zet de klok asks %1:%2, the time it shows").arg(t.hour).arg(t.minute);
        // A wrong clock still standing: nothing a step of the level from what it shows.
        if (z.wrongClock == std::pair(z.minuteHand, z.hourPlace)) {
            const auto shown = verder::zetklok::reading({z.minuteHand, z.hourPlace});
            const auto apart = [](Time a, Time b) {
                const int d = std::abs((a.hour % 12 * 60 + a.minute) - (b.hour % 12 * 60 + b.minute));
                return std::min(d, 12 * 60 - d);
            };
            if (apart(t, shown.time) <= z.step() || apart(t, shown.later) <= z.step())
                return QStringLiteral("zet de klok asks %1:%2 next to the wrong clock").arg(t.hour).arg(t.minute);
        }
        m_zet.asked = t;
        m_lastAsked = t;
        m_zetAwaits = false;
        at(Win::Zetklok).captions["lblles"] = zetQuestion();
        return {};
    }
    // Start was pressed on zet de klok: the question it drew is read off the program.
    bool awaitsQuestion() const { return m_zetAwaits; }
    // The same for a quiz: any of its times but the one on its clock and the one asked last in
    // any practice; the hands go there.
    QString quizAsked(Win w, Time t)
    {
        Quiz &q = quizOf(w);
        m_quizAwaits = Win::None;
        const QString name = nameOf(w);
        if (t.hour < 1 || t.hour > 12 || t.minute % q.step() != 0)
            return QStringLiteral("%1 asks %2:%3").arg(name).arg(t.hour).arg(t.minute);
        if (t == q.asked || (m_lastAsked && *m_lastAsked == t))
            return QStringLiteral("%1 asks %2:%3 again").arg(name).arg(t.hour).arg(t.minute);
        q.asked = t;
        m_lastAsked = t;
        ScreenModel &s = at(w);
        s.hour = anyHour(t);
        s.minute = anyMinute(t);
        return {};
    }
    Win awaitsQuizQuestion() const { return m_quizAwaits; }
    // Start asks the practice for a time: one reseed, and one value unless a time missed
    // before is due back, which the model reads off the program.
    void practiceDrew(bool fromTheDeck)
    {
        if (fromTheDeck && !m_values.empty())
            m_values.pop_front();
    }
    static int placeOf(Time t) { return t.hour % 12 * 12 + t.minute / 5; }
    static Time lessonTime(int n)
    {
        const int minutes = 3 * 60 + (n - 1) * 5;
        const int hour = minutes / 60 % 12;
        return {hour == 0 ? 12 : hour, minutes % 60};
    }

    // Enter or Space: the button that holds the focus is pressed; with none, nothing happens.
    // A key user whose button went away with nothing shown to take the focus gets it on in tab
    // order once the handler has shown what it shows; a mouse user is left without.
    void press(bool enter = true)
    {
        if (m_active == Win::None || m_active == Win::Main)
            return;
        const ScreenModel &s = at(m_active);
        if (s.focus.isEmpty() || !s.shown.contains(s.focus))
            return;
        // A hand of zet de klok takes Enter as "klaar", and nothing from Space.
        if (s.focus.endsWith(QLatin1String("wijzer"))) {
            if (enter && s.shown.contains(QStringLiteral("cmdklaar")))
                zetklokClick(QStringLiteral("cmdklaar"));
            return;
        }
        for (auto &screen : screens)
            screen.focusLostAt.clear();
        click(m_active, s.focus);
        for (auto &screen : screens) {
            if (!screen.focusLostAt.isEmpty() && screen.focus.isEmpty())
                screen.focus = nextShown(screen, screen.focusLostAt);
            screen.focusLostAt.clear();
        }
    }

    void tab()
    {
        if (m_active == Win::None || m_active == Win::Main)
            return;
        ScreenModel &s = at(m_active);
        const QString next = nextShown(s, s.focus);
        if (!next.isEmpty())
            s.focus = next;
    }

    // The backdrop's menu item "&Basis": the same three steps as the entry button.
    void basis() { openMenuFromEntry(); }

    static QString nextShown(const ScreenModel &s, const QString &from)
    {
        const qsizetype n = s.tabOrder.size();
        const qsizetype i = s.tabOrder.indexOf(from);  // -1: from the start
        for (qsizetype k = 1; k <= n; ++k) {
            const QString &candidate = s.tabOrder[(i + k + n) % n];
            if (s.shown.contains(candidate))
                return candidate;
        }
        return QString();
    }

private:
    static void clearTexts(ScreenModel &s, std::initializer_list<const char *> labels)
    {
        for (const char *label : labels)
            s.captions[QLatin1String(label)] = QString();
    }

    int draw(int count)
    {
        ++m_draws;  // every draw reseeds first
        const float r = m_values.empty() ? 0.0f : m_values.front();
        if (!m_values.empty())
            m_values.pop_front();
        return whole(r, count);
    }

    // Showing and hiding controls; hiding the control with the focus moves it on in tab order.
    static void show(ScreenModel &s, const QString &control) { s.shown.insert(control); }
    static void hide(ScreenModel &s, const QString &control)
    {
        if (!s.shown.remove(control))
            return;
        if (s.focus == control) {
            s.focus = nextShown(s, control);
            if (s.focus.isEmpty())
                s.focusLostAt = control;
        }
    }

    void showWindow(Win w)
    {
        ScreenModel &s = at(w);
        if (!s.loaded) {
            s.loaded = true;
            if (w == Win::Lesson)
                m_teller = 0;
        }
        m_visible.insert(w);
        activate(w);
    }
    void hideWindow(Win w)
    {
        m_visible.remove(w);
        if (m_active == w)
            m_active = Win::None;
    }

    void openMenuFromEntry()
    {
        if (at(Win::Entry).loaded)
            hideWindow(Win::Entry);
        showWindow(m_menu);
        m_mainEnabled = false;
    }
    void openActivity(Win w)
    {
        showWindow(w);
        hideWindow(m_menu);
        m_mainEnabled = false;
    }
    void returnToMenu(Win w)
    {
        showWindow(m_menu);
        m_mainEnabled = false;
        hideWindow(w);
    }

    void menuClick(const QString &control)
    {
        if (control == "Command1")
            openActivity(Win::Lesson);
        else if (control == "Command2")
            openActivity(Win::Uur);
        else if (control == "Command3")
            openActivity(Win::Half);
        else if (control == "Command4")
            openActivity(Win::Mixed);
        else if (control == "cmdkwartier")
            openActivity(Win::Kwartier);
        else if (control == "cmdvijfminuten")
            openActivity(Win::Vijf);
        else if (control == "cmdzetklok")
            openActivity(Win::Zetklok);
        else if (control == "cmdminutenles")
            openActivity(Win::Minutenles);
        else if (control == "cmdeinde") {
            showWindow(Win::Info);
            hideWindow(m_menu);
            m_mainEnabled = true;
        } else {
            // The visible child gives way to the next one, in a circle.
            ScreenModel &menu = at(m_menu);
            const qsizetype i = carousel.indexOf(control);
            hide(menu, control);
            show(menu, carousel[(i + 1) % carousel.size()]);
        }
    }

    // ---- frmuur and frmuurhalf

    static void exerciseWisles(ScreenModel &s)
    {
        s.captions["lblles"] = QString();
        s.captions["lblles3"] = QString();
        hide(s, "shapedigitaal");
        hide(s, "lblles3");
        s.captions["lblles2"] = QString();
        hide(s, "lijnminuut");
        hide(s, "cmdeinde");
    }

    void exerciseStart(Win w)
    {
        ScreenModel &s = at(w);
        hide(s, "cmdeinde");
        exerciseWisles(s);
        const int N = draw(12);
        if (w == Win::Uur) {
            m_uurHand = N;
            s.hour = QLine(tip(clockface::fullHour_frmuur, N), centre);
            s.captions["lblles"] = crlf + " de blauwe uurwijzer " + crlf + " staat JUIST op ...";
        } else {
            m_halfHand = N;
            s.hour = QLine(tip(clockface::half_frmuurhalf, N), centre);
            const int P = N == 1 ? 12 : N - 1;
            s.captions["lblles"] = QStringLiteral(" de blauwe uurwijzer ") + crlf + " wijst tussen "
                + QString::number(P) + " en " + QString::number(N) + crlf + " het is ... ";
        }
        for (int i = 1; i <= 12; ++i)
            show(s, array("cmduur", i));
        s.state = Ex::Asking;
    }

    void exerciseAnswer(Win w, int i)
    {
        ScreenModel &s = at(w);
        const bool full = w == Win::Uur;
        const int N = full ? m_uurHand : m_halfHand;
        s.captions["lblles"] = crlf + (full ? QStringLiteral(" het is juist %1 uur").arg(i) : halfPhrase(i));
        if (i == N) {
            show(s, "lijnminuut");
            s.captions["lblles2"] = QStringLiteral(" de rode minuutwijzer") + crlf + " staat juist op "
                + (full ? "12 " : "6 ");
            show(s, "lblles3");
            show(s, "shapedigitaal");
            s.captions["lblles3"] = full ? fullDigital(N) : halfDigital(N);
            s.state = Ex::Right;
        } else {
            s.captions["lblles"] = full
                ? QStringLiteral("fout uur") + crlf + " het is " + QString::number(N) + " uur"
                : QStringLiteral("fout uur") + crlf + " het is " + " half " + QString::number(N);
            s.state = Ex::Wrong;
        }
        for (int k = 1; k <= 12; ++k)
            hide(s, array("cmduur", k));
        show(s, "cmdstart");
        show(s, "cmdeinde");
    }

    void exerciseEnd(Win w)
    {
        exerciseWisles(at(w));
        at(w).state = Ex::Idle;
        returnToMenu(w);
    }

    static QString fullDigital(int N)
    {
        return (N <= 9 ? QStringLiteral("0") : QString()) + QString::number(N) + " : 00" + crlf
            + QString::number(N + 12) + " : 00" + crlf + crlf + QString::number(N) + " uur";
    }
    static QString halfDigital(int N)
    {
        return twoDigits(N - 1) + " : 30" + crlf + QString::number(N + 11) + " : 30" + crlf + crlf + " half "
            + QString::number(N);
    }

    // ---- frmuurenhalf

    void mixedClick(const QString &control)
    {
        ScreenModel &s = at(Win::Mixed);
        if (control == "cmdstart") {
            hide(s, "cmdeinde");
            m_soort = draw(2);
            if (m_soort == 1) {
                m_mixedFull = draw(12);
                s.hour = QLine(tip(clockface::fullHour_frmuurenhalf, m_mixedFull), centre);
                show(s, "lijnminuut");
                s.minute = QLine(3720, 120, 3720, 3720);
            } else {
                m_mixedHalf = draw(12);
                s.hour = QLine(tip(clockface::half_frmuurenhalf, m_mixedHalf), centre);
                show(s, "lijnminuut");
                s.minute = QLine(3720, 7180, 3720, 3720);
            }
            exerciseWisles(s);
            s.captions["lblles"] = crlf + " de blauwe uurwijzer " + crlf + " wijst een ... aan. ";
            show(s, "cmdkiesuur");
            show(s, "cmdkieshalf");
            hide(s, "cmdstart");
            s.state = Ex::Kind;
        } else if (control == "cmdkiesuur" || control == "cmdkieshalf") {
            const int said = control == "cmdkiesuur" ? 1 : 2;
            if (said == m_soort) {
                for (int i = 1; i <= 12; ++i)
                    show(s, array(said == 1 ? "cmduur" : "cmdhalfuur", i));
                s.state = said == 1 ? Ex::AnswerFull : Ex::AnswerHalf;
            } else {
                s.captions["lblles"] = QStringLiteral("fout") + crlf + "  uurwijzer wijst " + crlf
                    + (said == 1 ? "een half uur aan " : "een  uur aan ");
                show(s, "cmdstart");
                show(s, "cmdeinde");
                s.state = Ex::WrongKind;
            }
            hide(s, "cmdkiesuur");
            hide(s, "cmdkieshalf");
        } else if (control == "cmdeinde") {
            exerciseWisles(s);
            s.state = Ex::Idle;
            returnToMenu(Win::Mixed);
        } else {
            const bool full = control.startsWith("cmduur");
            const int i = control.section(u'_', 1).toInt();
            const int N = full ? m_mixedFull : m_mixedHalf;
            s.captions["lblles"] = crlf + (full ? QStringLiteral(" het is juist %1 uur").arg(i) : halfPhrase(i));
            if (i == N) {
                show(s, "lijnminuut");
                s.minute = full ? QLine(3720, 120, 3720, 3720) : QLine(3720, 7180, 3720, 3720);
                s.captions["lblles2"] = QStringLiteral(" de rode minuutwijzer") + crlf + " staat juist op "
                    + (full ? "12 " : "6 ");
                show(s, "lblles3");
                show(s, "shapedigitaal");
                s.captions["lblles3"] = full ? fullDigital(N) : halfDigital(N);
                s.state = Ex::Right;
            } else {
                s.captions["lblles"] = QStringLiteral("fout uur") + crlf + " het is "
                    + (full ? QString::number(N) + " uur" : QStringLiteral(" half ") + QString::number(N));
                s.state = Ex::Wrong;
            }
            for (int k = 1; k <= 12; ++k)
                hide(s, array(full ? "cmduur" : "cmdhalfuur", k));
            show(s, "cmdstart");
            show(s, "cmdeinde");
        }
    }

    // ---- frmleeruur

    void lessonStart()
    {
        m_teller = m_teller + 1 > 24 ? 1 : m_teller + 1;
        const int n = m_teller;
        ScreenModel &s = at(Win::Lesson);
        const bool fullHour = n % 2 == 1;
        const int morning = (n - 1) / 2;  // 0..11
        // Odd rows are the full hours from twelve on, even rows the half hours after them.
        const int h = morning == 0 ? 12 : morning;
        const int N = n / 2;  // half N for even rows
        s.hour = QLine(fullHour ? tip(clockface::fullHour_frmleeruur, h) : tip(clockface::half_frmleeruur, N), centre);
        const QString T = fullHour ? QStringLiteral(" juist %1 uur ").arg(h)
                                   : QStringLiteral(" juist half %1").arg(N) + (N == 2 ? "" : " ");
        const QString P = fullHour ? QStringLiteral("juist op %1 ").arg(h)
                                   : QStringLiteral(" juist tussen %1 en %2 ").arg(N == 1 ? 12 : N - 1).arg(N);
        const QString M = fullHour ? QStringLiteral("juist op 12 ") : QStringLiteral("juist op 6 ");
        s.captions["lblles"] = crlf + "het is " + crlf + T + crlf + crlf + "de uurwijzer staat " + crlf + P + crlf
            + crlf + " de minuutwijzer staat " + crlf + M;
        const QString minutes = fullHour ? QStringLiteral("00") : QStringLiteral("30");
        s.captions["lblles2"] = crlf + twoDigits(morning) + " : " + minutes + crlf + QString::number(morning + 12)
            + " : " + minutes;
        s.minute = fullHour ? QLine(3720, 120, 3720, 3720) : QLine(3720, 7200, 3720, 3720);
    }

    void lessonEnd()
    {
        returnToMenu(Win::Lesson);
        ScreenModel &s = at(Win::Lesson);
        s.captions["lblles"] = QString();
        s.captions["lblles2"] = QString();
        s.hour = QLine(840, 3720, 3735, 3720);
    }

    // ---- The second part

    void setUpVerder()
    {
        auto &menu = at(Win::Verder);
        menu.tabOrder = {"cmdkwartier", "cmdvijfminuten", "cmdzetklok", "cmdminutenles", "cmdeinde"};
        menu.shown = {"cmdkwartier", "cmdvijfminuten", "cmdzetklok", "cmdminutenles", "cmdeinde", carousel[0]};

        for (Win w : {Win::Kwartier, Win::Vijf}) {
            Quiz &q = m_quiz[w == Win::Kwartier ? 0 : 1];
            q.words = w == Win::Kwartier ? 4 : 12;
            auto &s = at(w);
            for (int i = 1; i <= q.words; ++i) {
                s.tabOrder << array("cmdminuut", i);
                s.buttonCaptions[array("cmdminuut", i)] = verder::minuteWords((i - 1) * q.step(), m_variant);
            }
            for (int i = 1; i <= 12; ++i) {
                s.tabOrder << array("cmduur", i);
                s.buttonCaptions[array("cmduur", i)] = QString();
            }
            s.tabOrder << "cmdstart" << "cmdeinde";
            s.shown = {"cmdstart", "cmdeinde", "lijnminuut"};
            s.hour = anyHour(q.asked);
            s.minute = anyMinute(q.asked);
            clearTexts(s, {"lblles", "lblles2", "lblles3", "lblgoed"});
        }

        auto &les = at(Win::Minutenles);
        les.tabOrder = {"cmdstart", "cmdeinde"};
        les.shown = {"cmdstart", "cmdeinde", "lijnminuut"};
        les.hour = anyHour(lessonTime(1));
        les.minute = anyMinute(lessonTime(1));
        clearTexts(les, {"lblles", "lblles2"});

        auto &zet = at(Win::Zetklok);
        for (int i = 1; i <= 4; ++i)
            zet.tabOrder << array("cmdniveau", i);
        zet.tabOrder << "cmdstart" << "cmdtip" << "minuutwijzer" << "uurwijzer" << "cmdklaar" << "cmdeinde";
        zet.shown = {"cmdniveau_1", "cmdniveau_2", "cmdniveau_3", "cmdniveau_4", "cmdstart", "cmdeinde",
                     "minuutwijzer", "uurwijzer"};
        clearTexts(zet, {"lblles", "lblles2", "lblles3", "lblgoed"});

        auto &summary = at(Win::Samenvatting);
        summary.tabOrder = {"cmdeinde"};
        summary.shown = {"cmdeinde"};
    }

    Quiz &quizOf(Win w) { return m_quiz[w == Win::Kwartier ? 0 : 1]; }

    // The verdict block of the second part's screens.
    void wis(ScreenModel &s)
    {
        s.lblBack = ui::system::buttonFace;
        s.captionStarts.clear();
        clearTexts(s, {"lblles", "lblles2", "lblles3"});
        hide(s, "shapedigitaal");
        hide(s, "lblles3");
    }
    static void ask(ScreenModel &s, const QString &question)
    {
        s.lblBack = ui::system::buttonFace;
        s.captions["lblles"] = question;
    }
    void right(ScreenModel &s, Time t)
    {
        const QString p = verder::phrase(t, m_variant);
        s.captions["lblles"] = crlf + " het is " + p + " ";
        s.lblBack = verder::rightBack;
        s.captions["lblles2"] = QStringLiteral("de minuutwijzer staat op de %1:").arg(t.minute == 0 ? 12 : t.minute / 5)
            + crlf + "het is " + p;
        show(s, "shapedigitaal");
        show(s, "lblles3");
        s.captions["lblles3"] = digitsOf(t, false) + crlf + digitsOf(t, true) + crlf + crlf + p;
        s.state = Ex::Right;
    }
    void wrong(ScreenModel &s, Time t)
    {
        s.captions["lblles"] = "fout" + crlf + " het is " + verder::phrase(t, m_variant) + " ";
        s.lblBack = verder::wrongBack;
    }

    void quizClick(Win w, const QString &control)
    {
        ScreenModel &s = at(w);
        Quiz &q = quizOf(w);
        if (control == "cmdstart") {
            hide(s, "cmdeinde");
            // The practice's draw; which time it gives is read off the screen.
            ++m_draws;
            m_quizAwaits = w;
            wis(s);
            ask(s, crlf + " de rode minuutwijzer: " + crlf + " het is ... ");
            for (int i = 1; i <= q.words; ++i)
                show(s, array("cmdminuut", i));
            hide(s, "cmdstart");
            s.state = Ex::Words;
        } else if (control == "cmdeinde") {
            wis(s);
            s.state = Ex::Idle;
            leavePractice(w);
        } else if (control.startsWith("cmdminuut")) {
            const int minute = (control.section(u'_', 1).toInt() - 1) * q.step();
            for (int i = 1; i <= q.words; ++i)
                hide(s, array("cmdminuut", i));
            if (minute != q.asked.minute) {
                wrong(s, q.asked);
                answered(w, false);
                s.state = Ex::WrongWords;
            } else {
                const QString open = minute == 0 ? QStringLiteral("... uur")
                                                 : verder::minuteWords(minute, m_variant) + " ...";
                ask(s, crlf + " de blauwe uurwijzer: " + crlf + " het is " + open + " ");
                for (int N = 1; N <= 12; ++N) {
                    s.buttonCaptions[array("cmduur", N)] = verder::phrase(timeNaming(minute, N), m_variant);
                    show(s, array("cmduur", N));
                }
                s.state = Ex::Hours;
                return;
            }
            show(s, "cmdstart");
            show(s, "cmdeinde");
        } else {
            const int N = control.section(u'_', 1).toInt();
            for (int i = 1; i <= 12; ++i)
                hide(s, array("cmduur", i));
            if (N == hourNamed(q.asked)) {
                right(s, q.asked);
                answered(w, true);
            } else {
                wrong(s, q.asked);
                answered(w, false);
                s.state = Ex::Wrong;
            }
            show(s, "cmdstart");
            show(s, "cmdeinde");
        }
    }

    void minutenlesStart()
    {
        m_lesTeller = m_lesTeller + 1 > 144 ? 1 : m_lesTeller + 1;
        const Time t = lessonTime(m_lesTeller);
        ScreenModel &s = at(Win::Minutenles);
        s.hour = anyHour(t);
        s.minute = anyMinute(t);
        s.captions["lblles"] = crlf + "het is " + crlf + verder::phrase(t, m_variant) + crlf + crlf
            + "de minuutwijzer staat " + crlf + QStringLiteral("op de %1 ").arg(t.minute == 0 ? 12 : t.minute / 5)
            + crlf + crlf + "dat is " + crlf + verder::countingPoint(t, m_variant);
        s.captions["lblles2"] = crlf + digitsOf(t, false) + crlf + digitsOf(t, true);
        // After the hour up to its quarter, before the half, after it, before the hour.
        const int m = t.minute;
        m_lesQuarter = m % 30 == 0 ? 0 : m <= 15 ? 1 : m < 30 ? 2 : m < 45 ? 3 : 4;
    }

    void minutenlesEnd()
    {
        returnToMenu(Win::Minutenles);
        ScreenModel &s = at(Win::Minutenles);
        clearTexts(s, {"lblles", "lblles2"});
        s.hour = anyHour(lessonTime(1));
        s.minute = anyMinute(lessonTime(1));
        m_lesQuarter = 0;
    }

    // A round answered: the tally shows how many went right in this visit; a wrong one
    // plans its return, which takes a reseed and a value.
    void answered(Win w, bool right)
    {
        Tally &t = m_tally[w];
        ++t.rounds;
        if (right)
            ++t.right;
        else
            t.mistakes = true;
        at(w).captions["lblgoed"] = QString::number(t.right) + (m_variant == Variant::Flanders ? " juist" : " goed");
    }
    // Stop: after answered rounds the summary, its words as the visit went; else the menu. The
    // next visit tallies afresh.
    void leavePractice(Win w)
    {
        const Tally t = m_tally[w];
        m_tally[w] = {};
        at(w).captions["lblgoed"] = QString();
        if (t.rounds == 0) {
            returnToMenu(w);
            return;
        }
        ScreenModel &summary = at(Win::Samenvatting);
        const QString score = m_variant == Variant::Flanders ? QStringLiteral("je had er %1 op %2 juist")
                                                             : QStringLiteral("je had er %1 van de %2 goed");
        summary.captions.remove("lblles");
        summary.captionStarts.remove("lblles");
        if (t.mistakes)
            summary.captionStarts["lblles"] = score.arg(t.right).arg(t.rounds) + crlf + crlf + "nog oefenen:" + crlf;
        else
            summary.captions["lblles"] = score.arg(t.right).arg(t.rounds);
        showWindow(Win::Samenvatting);
        m_mainEnabled = false;
        hideWindow(w);
    }

    QString zetQuestion() const
    {
        return crlf + "zet de klok op " + (m_zet.asked ? verder::phrase(*m_zet.asked, m_variant) : QString());
    }
    void showTip()
    {
        ScreenModel &s = at(Win::Zetklok);
        show(s, "shapedigitaal");
        show(s, "lblles3");
        s.captions["lblles3"] = digitsOf(*m_zet.asked, false) + crlf + digitsOf(*m_zet.asked, true);
    }
    void endQuestion(ScreenModel &s)
    {
        m_zet.asked.reset();
        m_zet.judged = false;
        wis(s);
        hide(s, "cmdtip");
        hide(s, "cmdklaar");
        s.state = Ex::Idle;
    }
    void showStart(ScreenModel &s, bool visible)
    {
        const QStringList controls{"cmdniveau_1", "cmdniveau_2", "cmdniveau_3", "cmdniveau_4", "cmdstart", "cmdeinde"};
        for (const QString &c : controls)
            visible ? show(s, c) : hide(s, c);
    }

    void zetklokClick(const QString &control)
    {
        ScreenModel &s = at(Win::Zetklok);
        if (control.startsWith("cmdniveau")) {
            m_zet.level = control.section(u'_', 1).toInt();
            if (m_zet.asked)
                endQuestion(s);
        } else if (control == "cmdstart") {
            ++m_draws;  // the practice's draw; which time it gives is read off the screen
            m_zetAwaits = true;
            m_zet.counted = false;
            m_zet.tip = false;
            m_zet.judged = false;
            wis(s);
            s.captions["lblles"] = QString();  // until the question is known
            show(s, "cmdtip");
            show(s, "cmdklaar");
            showStart(s, false);
            s.focus = "minuutwijzer";  // the keys go on to setting the clock
            s.state = Ex::Asking;
        } else if (control == "cmdtip") {
            m_zet.tip = true;
            showTip();
        } else if (control == "cmdklaar") {
            const Time t = *m_zet.asked;
            const bool isRight = m_zet.minuteHand == t.minute && m_zet.hourPlace == placeOf(t);
            m_zet.wrongClock = isRight ? std::nullopt : std::optional(std::pair(m_zet.minuteHand, m_zet.hourPlace));
            // Only the first klaar on a question is a round; after it the pupil tries again.
            if (!m_zet.counted) {
                m_zet.counted = true;
                answered(Win::Zetklok, isRight);
            }
            if (isRight) {
                right(s, t);
            } else {
                // Wrong: what was asked and what the clock shows, and one sentence why.
                hide(s, "shapedigitaal");
                hide(s, "lblles3");
                s.captionStarts["lblles"] = "fout" + crlf + "het moest " + verder::phrase(t, m_variant) + " zijn"
                    + crlf + "jouw klok staat ";
                s.captionStarts["lblles2"] = QString();
                s.lblBack = verder::wrongBack;
                s.state = Ex::Wrong;
            }
            m_zet.judged = true;
            showStart(s, true);
        } else if (control == "cmdeinde") {
            endQuestion(s);
            leavePractice(Win::Zetklok);
        }
    }

    std::array<ScreenModel, screenCount> screens;
    QSet<Win> m_visible;
    Win m_active = Win::None;
    bool m_mainEnabled = true;
    int m_uurHand = 12, m_halfHand = 12;
    int m_soort = 0, m_mixedFull = 0, m_mixedHalf = 0;
    int m_teller = 0;
    int m_draws = 0;
    std::deque<float> m_values;
    Variant m_variant;
    Win m_menu;
    std::array<Quiz, 2> m_quiz{};
    int m_lesTeller = 0;
    int m_lesQuarter = 0;
    SetClock m_zet;
    bool m_zetAwaits = false;
    Win m_quizAwaits = Win::None;
    std::optional<Time> m_lastAsked;  // by any practice: never asked twice in a row
    QHash<Win, Tally> m_tally;
};

// ---------------------------------------------------------------------------------------------
// The program, driven as a pupil would

struct Action {
    // Close: the window manager's close box or Alt+F4. SetHand: a hand of zet de klok set to
    // a place as a screen reader sets a slider. Right, Left: the arrow keys.
    enum Kind { Click, Enter, Space, Tab, Basis, Activate, PokeBackdrop, Close, SetHand, Right, Left };
    Action(Kind k, Win w = Win::None, const QString &c = {}, int v = 0) : kind(k), window(w), control(c), value(v) {}

    Kind kind;
    Win window;
    QString control;
    int value;

    QString text() const
    {
        switch (kind) {
        case Click: return QStringLiteral("click %1.%2").arg(nameOf(window), control);
        case Enter: return QStringLiteral("Enter");
        case Space: return QStringLiteral("Space");
        case Tab: return QStringLiteral("Tab");
        case Basis: return QStringLiteral("menu &Basis");
        case Activate: return QStringLiteral("activate %1").arg(nameOf(window));
        case PokeBackdrop: return QStringLiteral("click the disabled backdrop");
        case Close: return QStringLiteral("close %1").arg(nameOf(window));
        case SetHand: return QStringLiteral("set %1.%2 to %3").arg(nameOf(window), control).arg(value);
        case Right: return QStringLiteral("Right");
        case Left: return QStringLiteral("Left");
        }
        return {};
    }
};

class Program {
public:
    explicit Program(std::optional<Variant> verder = std::nullopt)
    {
        app::registerAllScreens(registry.screens);
        if (verder) {
            app::registerVerderScreens(registry.screens, *verder, oefening);
            registry.screens.navigation().setMenu(ScreenId::frmverder);
        }
        // The about screen as the program builds it, with its farewell kept from ticking: the
        // walk checks only where it leads, and must not end the program under it.
        registry.screens.registerScreen(ScreenId::frminfo, [](shell::Screens &screens) {
            auto info = std::make_unique<shell::frminfo>(screens);
            info->Timer1->blockSignals(true);
            return info;
        });
        // Program start, as the application does it.
        shell::MDIForm2 &main = registry.screens.mainWindow();
        main.MDIForm_Load();
        main.showMaximized();
        if (ui::Form *entry = registry.screens.existing(ScreenId::frmmecenaat1); entry && entry->isVisible()) {
            entry->raise();
            entry->activateWindow();
        }
        settle();
    }

    QWidget *window(Win w)
    {
        if (w == Win::Main)
            return &registry.screens.mainWindow();
        if (w == Win::None)
            return nullptr;
        return registry.screens.existing(ScreenId(int(w)));
    }

    // Events the platform queued (activation, painting) are handled before anything is compared.
    void settle()
    {
        QCoreApplication::processEvents();
        if (auto *info = static_cast<shell::frminfo *>(registry.screens.existing(ScreenId::frminfo)))
            info->Timer1->setEnabled(false);
    }

    // What a window manager does when the pupil brings one of the program's windows forward.
    void activate(Win w)
    {
        QWidget *target = window(w);
        ui::noteActivated(target);
        target->activateWindow();
        settle();
    }

    testsupport::Registry registry;
    verder::Oefening oefening{registry.random};
};

QString pointText(QPoint p) { return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y()); }
QString lineText(QLine l) { return pointText(l.p1()) + " - " + pointText(l.p2()); }
QLine ends(const ui::Line *hand) { return {hand->X1(), hand->Y1(), hand->X2(), hand->Y2()}; }
bool sameEnds(QLine a, QLine b, bool ordered)
{
    return a == b || (!ordered && a.p1() == b.p2() && a.p2() == b.p1());
}
QString visible(const QString &text)
{
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("|"));
    return u'"' + shown + u'"';
}

QStringList sorted(const QSet<QString> &set)
{
    QStringList list(set.begin(), set.end());
    list.sort();
    return list;
}

// Compares the program with the model; returns what differs first, or nothing.
QString compare(Model &model, Program &program)
{
    shell::MDIForm2 &main = program.registry.screens.mainWindow();
    if (!main.isVisible())
        return QStringLiteral("the backdrop is not visible");
    if (main.isEnabled() != model.mainEnabled())
        return QStringLiteral("backdrop enabled %1, expected %2").arg(main.isEnabled()).arg(model.mainEnabled());

    for (int i = 0; i < screenCount; ++i) {
        const Win w = Win(i);
        ui::Form *form = program.registry.screens.existing(ScreenId(i));
        if (bool(form) != model.at(w).loaded)
            return QStringLiteral("%1 %2, expected %3").arg(nameOf(w), form ? "exists" : "does not exist",
                                                           model.at(w).loaded ? "to exist" : "not to exist");
        const bool shown = form && form->isVisible();
        if (shown != model.isVisible(w))
            return QStringLiteral("%1 is %2")
                .arg(nameOf(w), shown ? "visible, expected hidden" : "hidden, expected visible");
    }

    QWidget *expectedActive = program.window(model.active());
    if (ui::activeWindowOfProgram() != expectedActive)
        return QStringLiteral("the program takes %1 as its active window, expected %2")
            .arg(ui::activeWindowOfProgram() ? ui::activeWindowOfProgram()->objectName() : "none",
                nameOf(model.active()));
    if (QApplication::activeWindow() != expectedActive)
        return QStringLiteral("the keyboard goes to %1, expected %2")
            .arg(QApplication::activeWindow() ? QApplication::activeWindow()->objectName() : "no window",
                 nameOf(model.active()));

    bool usable = false;
    for (Win w : model.visibleScreens()) {
        const ScreenModel &s = model.at(w);
        QWidget *form = program.window(w);

        QSet<QString> shownControls;
        for (auto *button : form->findChildren<ui::Button *>()) {
            if (!button->isVisibleTo(form))
                continue;
            shownControls.insert(button->objectName());
            if (!button->isEnabled())
                return QStringLiteral("%1.%2 is visible but disabled").arg(nameOf(w), button->objectName());
            usable = true;
        }
        if (hasClock(w))
            for (const char *name : {"lijnminuut", "lblles3", "shapedigitaal"})
                if (auto *c = form->findChild<QWidget *>(QLatin1String(name)); c && c->isVisibleTo(form))
                    shownControls.insert(QLatin1String(name));
        if (w == Win::Zetklok)
            for (const char *name : {"minuutwijzer", "uurwijzer", "lblles3", "shapedigitaal"})
                if (form->findChild<QWidget *>(QLatin1String(name))->isVisibleTo(form))
                    shownControls.insert(QLatin1String(name));
        if (isMenu(w))
            for (const QString &name : Model::carousel)
                if (form->findChild<QWidget *>(name)->isVisibleTo(form))
                    shownControls.insert(name);
        if (shownControls != s.shown)
            return QStringLiteral("%1 shows %2, expected %3")
                .arg(nameOf(w), sorted(shownControls).join(u' '), sorted(s.shown).join(u' '));

        for (auto it = s.captions.begin(); it != s.captions.end(); ++it) {
            if (s.captionStarts.contains(it.key()))
                continue;
            // A blank that keeps a time on one line reads as any blank.
            const QString caption = form->findChild<ui::Label *>(it.key())->caption().replace(QChar::Nbsp, u' ');
            if (caption != it.value())
                return QStringLiteral("%1.%2 reads %3, expected %4")
                    .arg(nameOf(w), it.key(), visible(caption), visible(it.value()));
        }
        for (auto it = s.captionStarts.begin(); it != s.captionStarts.end(); ++it) {
            const QString caption = form->findChild<ui::Label *>(it.key())->caption().replace(QChar::Nbsp, u' ');
            if (!caption.startsWith(it.value()) || caption.size() <= it.value().size())
                return QStringLiteral("%1.%2 reads %3, expected %4 and more")
                    .arg(nameOf(w), it.key(), visible(caption), visible(it.value()));
        }
        for (auto it = s.buttonCaptions.begin(); it != s.buttonCaptions.end(); ++it) {
            const QString caption = form->findChild<ui::Button *>(it.key())->caption();
            if (caption != it.value())
                return QStringLiteral("%1.%2 says %3, expected %4")
                    .arg(nameOf(w), it.key(), visible(caption), visible(it.value()));
        }
        if (s.lblBack) {
            const QColor back = form->findChild<ui::Label *>("lblles")->backColor();
            if (back != *s.lblBack)
                return QStringLiteral("%1.lblles is coloured %2, expected %3")
                    .arg(nameOf(w), back.name(), s.lblBack->name());
        }

        if (hasClock(w)) {
            const bool ordered = w == Win::Lesson;  // the lesson always sets the tip as point 1
            const QLine hour = ends(form->findChild<ui::Line *>("lijnuur"));
            if (!form->findChild<ui::Line *>("lijnuur")->isVisibleTo(form))
                return QStringLiteral("%1: the hour hand is hidden").arg(nameOf(w));
            if (!sameEnds(hour, s.hour, ordered))
                return QStringLiteral("%1: hour hand %2, expected %3").arg(nameOf(w), lineText(hour), lineText(s.hour));
            const QLine minute = ends(form->findChild<ui::Line *>("lijnminuut"));
            if (!sameEnds(minute, s.minute, ordered))
                return QStringLiteral("%1: minute hand %2, expected %3")
                    .arg(nameOf(w), lineText(minute), lineText(s.minute));
        }
        if (w == Win::Lesson) {
            const int teller = static_cast<exercises::frmleeruur *>(form)->teller;
            if (teller != model.teller())
                return QStringLiteral("frmleeruur.teller is %1, expected %2").arg(teller).arg(model.teller());
        }
        if (w == Win::Minutenles) {
            auto *les = static_cast<verder::frmminutenles *>(form);
            if (les->teller != model.lesTeller())
                return QStringLiteral("frmminutenles.teller is %1, expected %2").arg(les->teller).arg(model.lesTeller());
            const QList<int> coloured = testsupport::strongerThanTheRest(les->shapevlak);
            const QList<int> expected = model.lesQuarter() >= 1 ? QList<int>{model.lesQuarter()} : QList<int>{};
            if (coloured != expected) {
                QStringList names;
                for (const int i : coloured)
                    names << QString::number(i);
                return QStringLiteral("frmminutenles: quarters {%1} coloured, expected quarter %2")
                    .arg(names.join(u','))
                    .arg(model.lesQuarter());
            }
        }
        if (w == Win::Zetklok) {
            auto *zet = static_cast<verder::frmzetklok *>(form);
            const SetClock &z = model.setClock();
            const auto hands = zet->klok().stand();
            if (hands.minute != z.minuteHand || hands.hourPlace != z.hourPlace)
                return QStringLiteral("frmzetklok: the hands stand at %1 and place %2, expected %3 and %4")
                    .arg(hands.minute)
                    .arg(hands.hourPlace)
                    .arg(z.minuteHand)
                    .arg(z.hourPlace);
            for (int i = 1; i <= 4; ++i)
                if (zet->cmdniveau[i]->isChecked() != (i == z.level))
                    return QStringLiteral("frmzetklok: level %1 is %2, expected level %3 lit")
                        .arg(i)
                        .arg(zet->cmdniveau[i]->isChecked() ? "lit" : "off")
                        .arg(z.level);
            const std::optional<Time> asked = zet->vraagGesteld() ? std::optional(zet->gevraagd()) : std::nullopt;
            if (asked != z.asked)
                return QStringLiteral("frmzetklok asks %1, expected %2")
                    .arg(asked ? QStringLiteral("%1:%2").arg(asked->hour).arg(asked->minute) : "nothing",
                         z.asked ? QStringLiteral("%1:%2").arg(z.asked->hour).arg(z.asked->minute) : "nothing");
        }
        if (w == model.active()) {
            QWidget *focus = form->focusWidget();
            const QString focusName = focus ? focus->objectName() : QString();
            if (focusName != s.focus)
                return QStringLiteral("%1: the focus is on %2, expected %3")
                    .arg(nameOf(w), focusName.isEmpty() ? "nothing" : focusName,
                        s.focus.isEmpty() ? "nothing" : s.focus);
        }
    }
    // The way on from the farewell is the backdrop's menu.
    if (!usable && !(model.isVisible(Win::Info) && main.isEnabled() && main.aftrek2->isEnabled()))
        return QStringLiteral("no visible screen offers an enabled button: the pupil is stuck");

    auto &random = program.registry.random;
    if (random.values.size() != model.randomValues().size() || random.seeds != model.draws())
        return QStringLiteral("%1 random values left after %2 reseeds, expected %3 after %4")
            .arg(random.values.size())
            .arg(random.seeds)
            .arg(model.randomValues().size())
            .arg(model.draws());
    return {};
}

// ---------------------------------------------------------------------------------------------
// The walk

struct WalkResult {
    QString failure;
    int steps = 0;
    int runs = 0;
    int lessonWraps = 0;  // Start from step 24 back to 1
    std::array<std::array<int, exCount>, screenCount> states{};
};

class Walk {
public:
    explicit Walk(std::uint64_t seed, std::optional<Variant> verder = std::nullopt)
        : m_seed(seed)
        , m_rng(seed)
        , m_verder(verder)
    {
    }

    WalkResult run(int steps)
    {
        WalkResult result;
        newRun(result);
        for (int step = 1; step <= steps; ++step) {
            if (step > 1 && pick(500) == 0)
                newRun(result);
            feedRandom();
            const Action action = choose();
            const int tellerBefore = m_verder ? m_model->lesTeller() : m_model->teller();
            m_log.push_back(QStringLiteral("%1: %2").arg(step).arg(action.text()));
            if (m_log.size() > 30)
                m_log.pop_front();
            QString difference = perform(action);
            result.steps = step;
            if (tellerBefore == 24 && m_model->teller() == 1)
                ++result.lessonWraps;
            if (tellerBefore == 144 && m_model->lesTeller() == 1)
                ++result.lessonWraps;
            for (int i = 0; i < screenCount; ++i)
                if (m_model->isVisible(Win(i)))
                    ++result.states[std::size_t(i)][std::size_t(m_model->at(Win(i)).state)];
            if (difference.isEmpty())
                difference = compare(*m_model, *m_program);
            if (!difference.isEmpty()) {
                QStringList tail(m_log.begin(), m_log.end());
                result.failure = QStringLiteral(
                    "seed %1, step %2: %3\nlast actions:\n  %4\nreplay: KLOK_MODEL_SEED=%1 KLOK_MODEL_STEPS=%2")
                                     .arg(m_seed)
                                     .arg(step)
                                     .arg(difference, tail.join(QStringLiteral("\n  ")));
                break;
            }
        }
        m_program.reset();
        QCoreApplication::processEvents();
        return result;
    }

private:
    int pick(int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(m_rng)); }

    void newRun(WalkResult &result)
    {
        m_program.reset();
        QCoreApplication::processEvents();
        m_program = std::make_unique<Program>(m_verder);
        m_model = std::make_unique<Model>(m_verder);
        ++result.runs;
        m_log.push_back(QStringLiteral("-- program started"));
    }

    // Values for the exercises' draws, fed alike to the program and the model: mostly uniform,
    // some on and just below the edges where the integer part changes.
    void feedRandom()
    {
        while (m_model->randomValues().size() < 4) {
            float r;
            switch (pick(8)) {
            case 0: r = float(pick(12)) / 12.0f; break;
            case 1: r = std::nextafter(float(pick(12) + 1) / 12.0f, 0.0f); break;
            case 2: r = pick(2) ? 0.5f : std::nextafter(0.5f, 0.0f); break;
            default: r = float(m_rng() >> 40) * 0x1p-24f; break;
            }
            m_model->randomValues().push_back(r);
            m_program->registry.random.values.push_back(r);
        }
    }

    // The answer button that names what the hand shows, so that right answers come often.
    QString rightAnswer(Win w)
    {
        const Ex state = m_model->at(w).state;
        if (w == Win::Uur && state == Ex::Asking)
            return array("cmduur", m_model->uurHand());
        if (w == Win::Half && state == Ex::Asking)
            return array("cmduur", m_model->halfHand());
        if (w == Win::Mixed && state == Ex::Kind)
            return m_model->soortvraag() == 1 ? "cmdkiesuur" : "cmdkieshalf";
        if (w == Win::Mixed && state == Ex::AnswerFull)
            return array("cmduur", m_model->mixedFull());
        if (w == Win::Mixed && state == Ex::AnswerHalf)
            return array("cmdhalfuur", m_model->mixedHalf());
        if (isQuiz(w) && state == Ex::Words)
            return array("cmdminuut", m_model->quiz(w).asked.minute / m_model->quiz(w).step() + 1);
        if (isQuiz(w) && state == Ex::Hours)
            return array("cmduur", hourNamed(m_model->quiz(w).asked));
        return {};
    }

    Action choose()
    {
        // A run of Starts on the lesson, long enough to come round the clock.
        if (!m_pending.empty()) {
            const Action next = m_pending.front();
            m_pending.pop_front();
            if (next.window == m_model->active() && m_model->at(next.window).shown.contains(next.control))
                return next;
            m_pending.clear();
        }
        Action action = chooseOne();
        if (action.kind == Action::Click && action.window == Win::Lesson && action.control == "cmdstart"
            && pick(6) == 0)
            m_pending.assign(std::size_t(20 + pick(10)), action);
        // The minute lesson goes round once in 144 steps.
        if (action.kind == Action::Click && action.window == Win::Minutenles && action.control == "cmdstart"
            && pick(6) == 0)
            m_pending.assign(std::size_t(pick(8) == 0 ? 140 + pick(10) : 10 + pick(20)), action);
        return action;
    }

    struct Weighted {
        Action action;
        int weight;
    };

    // zet de klok: the hands set to the asked time often, elsewhere now and then; the arrow
    // keys on a hand that holds the focus.
    void addSetClock(QList<Weighted> &choices)
    {
        const SetClock &z = m_model->setClock();
        const ScreenModel &s = m_model->at(Win::Zetklok);
        if (z.asked && !z.judged) {
            if (z.minuteHand != z.asked->minute)
                choices.append({Action(Action::SetHand, Win::Zetklok, "minuutwijzer", z.asked->minute), 30});
            if (z.hourPlace != Model::placeOf(*z.asked))
                choices.append({Action(Action::SetHand, Win::Zetklok, "uurwijzer", Model::placeOf(*z.asked)), 30});
        }
        choices.append({Action(Action::SetHand, Win::Zetklok, "minuutwijzer", 5 * pick(12)), 3});
        choices.append({Action(Action::SetHand, Win::Zetklok, "uurwijzer", pick(144)), 3});
        if (s.focus.endsWith(QLatin1String("wijzer"))) {
            choices.append({Action(Action::Right), 6});
            choices.append({Action(Action::Left), 6});
        }
    }

    Action chooseOne()
    {
        QList<Weighted> choices;
        const Win active = m_model->active();
        for (Win w : m_model->visibleScreens()) {
            const ScreenModel &s = m_model->at(w);
            const int weight = w == active ? 12 : 1;
            // The hands of zet de klok are turned, not clicked.
            for (const QString &control : sorted(s.shown))
                if ((s.tabOrder.contains(control) && !control.endsWith(QLatin1String("wijzer")))
                    || Model::carousel.contains(control))
                    choices.append({Action(Action::Click, w, control), weight});
            if (const QString right = rightAnswer(w); !right.isEmpty())
                choices.append({Action(Action::Click, w, right), weight * 8});
            if (w == Win::Samenvatting)
                choices.append({Action(Action::Click, w, QStringLiteral("lblles")), weight});
        }
        choices.append({Action(Action::Enter), 10});
        choices.append({Action(Action::Space), 6});
        choices.append({Action(Action::Tab), 10});
        for (Win w : m_model->visibleScreens())
            if (w != active)
                choices.append({Action(Action::Activate, w), 3});
        if (m_model->mainEnabled()) {
            choices.append({Action(Action::Basis), 3});
            if (active != Win::Main)
                choices.append({Action(Action::Activate, Win::Main), 3});
        } else {
            choices.append({Action(Action::PokeBackdrop), 1});
        }
        if (m_verder) {
            for (Win w : m_model->visibleScreens())
                choices.append({Action(Action::Close, w), w == active ? 2 : 1});
            if (active == Win::Zetklok)
                addSetClock(choices);
        }
        int total = 0;
        for (const auto &c : choices)
            total += c.weight;
        int at = pick(total);
        for (const auto &c : choices) {
            if (at < c.weight)
                return c.action;
            at -= c.weight;
        }
        return choices.last().action;
    }

    // Carries out one action on the model and on the program; says why it could not.
    QString perform(const Action &action)
    {
        Program &program = *m_program;
        switch (action.kind) {
        case Action::Click: {
            // A click on a window that is not the active one brings it forward first.
            if (action.window != m_model->active()) {
                m_model->activate(action.window);
                program.activate(action.window);
            }
            QWidget *form = program.window(action.window);
            QWidget *target = form->findChild<QWidget *>(action.control);
            if (!target)
                return QStringLiteral("%1 has no control %2").arg(nameOf(action.window), action.control);
            // The summary's words take no click themselves: it goes to the screen under them.
            if (qobject_cast<ui::Label *>(target)) {
                m_model->click(action.window, action.control);
                QTest::mouseClick(form, Qt::LeftButton, {}, target->geometry().center());
                break;
            }
            // Only what lies on top at that spot takes the click.
            const QPoint spot = target->mapTo(form, target->rect().center());
            QWidget *hit = form->childAt(spot);
            if (hit != target && !target->isAncestorOf(hit))
                return QStringLiteral("%1 cannot be clicked: %2 lies over it")
                    .arg(action.control, hit ? hit->objectName() : "nothing");
            m_model->click(action.window, action.control);
            QTest::mouseClick(target, Qt::LeftButton);
            break;
        }
        case Action::Enter:
        case Action::Space:
        case Action::Tab: {
            QWidget *form = program.window(m_model->active());
            if (!form)
                break;
            QWidget *receiver = form->focusWidget() ? form->focusWidget() : form;
            const Qt::Key key = action.kind == Action::Enter ? Qt::Key_Return
                : action.kind == Action::Space               ? Qt::Key_Space
                                                             : Qt::Key_Tab;
            if (action.kind == Action::Tab)
                m_model->tab();
            else
                m_model->press(action.kind == Action::Enter);
            QTest::keyClick(receiver, key);
            break;
        }
        case Action::Right:
        case Action::Left: {
            QWidget *form = program.window(m_model->active());
            const QString hand = m_model->at(m_model->active()).focus;
            m_model->turnHand(hand, m_model->turned(hand, action.kind == Action::Right));
            QTest::keyClick(form->focusWidget(), action.kind == Action::Right ? Qt::Key_Right : Qt::Key_Left);
            break;
        }
        case Action::SetHand: {
            auto *zet = static_cast<verder::frmzetklok *>(program.window(Win::Zetklok));
            m_model->turnHand(action.control, action.value);
            zet->klok()
                .wijzer(action.control == "minuutwijzer" ? verder::zetklok::Hand::Minute : verder::zetklok::Hand::Hour)
                .draai(action.value);
            break;
        }
        case Action::Close:
            m_model->close(action.window);
            program.window(action.window)->close();
            break;
        case Action::Basis:
            m_model->basis();
            program.registry.screens.mainWindow().aftrek2->trigger();
            break;
        case Action::Activate:
            m_model->activate(action.window);
            program.activate(action.window);
            break;
        case Action::PokeBackdrop: {
            // The window manager may raise and activate the disabled backdrop; it must take no input.
            shell::MDIForm2 &main = program.registry.screens.mainWindow();
            QEvent activate(QEvent::WindowActivate);
            QCoreApplication::sendEvent(&main, &activate);
            QTest::mouseClick(main.centralWidget(), Qt::LeftButton);
            QTest::mouseClick(
                main.menuBar(), Qt::LeftButton, {}, main.menuBar()->actionGeometry(main.aftrek->menuAction()).center());
            break;
        }
        }
        program.settle();
        if (m_model->awaitsQuestion() || m_model->awaitsQuizQuestion() != Win::None) {
            const auto &random = program.registry.random;
            m_model->practiceDrew(random.values.size() < m_model->randomValues().size());
            if (m_model->awaitsQuestion())
                return m_model->asked(static_cast<verder::frmzetklok *>(program.window(Win::Zetklok))->gevraagd());
            const Win quiz = m_model->awaitsQuizQuestion();
            const Time asked = quiz == Win::Kwartier
                ? static_cast<verder::frmkwartier *>(program.window(quiz))->gevraagd()
                : static_cast<verder::frmvijfminuten *>(program.window(quiz))->gevraagd();
            return m_model->quizAsked(quiz, asked);
        }
        return {};
    }

    std::uint64_t m_seed;
    std::mt19937_64 m_rng;
    std::unique_ptr<Program> m_program;
    std::unique_ptr<Model> m_model;
    std::deque<QString> m_log;
    std::deque<Action> m_pending;
    std::optional<Variant> m_verder;
};

// Keys sent to a screen with no focused control, and clicks on the disabled backdrop, are
// reported by QTest each time; the offscreen platform reports every raise.
QtMessageHandler testLogHandler = nullptr;
void quietWalk(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("not accepted by receiving widget"))
        || message.startsWith(QLatin1String("This plugin does not support")))
        return;
    testLogHandler(type, context, message);
}

} // namespace

class ProgramModelTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testLogHandler = qInstallMessageHandler(quietWalk); }
    void cleanupTestCase() { qInstallMessageHandler(testLogHandler); }

    void walk_data()
    {
        QTest::addColumn<qulonglong>("seed");
        QTest::addColumn<int>("steps");
        // Ten seeds of 6000 steps take about half a minute under the sanitizers.
        const QByteArray seed = qgetenv("KLOK_MODEL_SEED");
        const QByteArray steps = qgetenv("KLOK_MODEL_STEPS");
        const int count = steps.isEmpty() ? 6000 : steps.toInt();
        if (!seed.isEmpty()) {
            QTest::newRow(("seed " + seed).constData()) << seed.toULongLong() << count;
            return;
        }
        for (qulonglong s = 1; s <= 10; ++s)
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(s))) << s << count;
    }

    void walk()
    {
        QFETCH(qulonglong, seed);
        QFETCH(int, steps);
        walkOnce(seed, steps, std::nullopt);
    }

    // The second part, started with its variant: its menu, quizzes, lesson and zet de klok,
    // reached through the entry screen and "&Basis", left by STOP and the close box.
    void walkVerder_data()
    {
        QTest::addColumn<qulonglong>("seed");
        QTest::addColumn<int>("steps");
        QTest::addColumn<bool>("flemish");
        const QByteArray seed = qgetenv("KLOK_MODEL_SEED");
        const QByteArray steps = qgetenv("KLOK_MODEL_STEPS");
        const int count = steps.isEmpty() ? 6000 : steps.toInt();
        if (!seed.isEmpty()) {
            for (bool flemish : {false, true})
                QTest::newRow(qPrintable(QStringLiteral("seed %1%2").arg(seed, flemish ? ", Vlaams" : "")))
                    << seed.toULongLong() << count << flemish;
            return;
        }
        for (qulonglong s = 1; s <= 4; ++s)
            QTest::newRow(qPrintable(QStringLiteral("seed %1%2").arg(s).arg(s % 2 == 0 ? ", Vlaams" : "")))
                << s << count << (s % 2 == 0);
    }

    void walkVerder()
    {
        QFETCH(qulonglong, seed);
        QFETCH(int, steps);
        QFETCH(bool, flemish);
        walkOnce(seed, steps, flemish ? Variant::Flanders : Variant::Netherlands);
    }

private:
    static void walkOnce(qulonglong seed, int steps, std::optional<Variant> verder)
    {
        QElapsedTimer clock;
        clock.start();
        Walk walk(seed, verder);
        const WalkResult result = walk.run(steps);
        QStringList seen;
        const auto reported = verder ? QList<Win>{Win::Kwartier, Win::Vijf, Win::Zetklok, Win::Samenvatting}
                                     : QList<Win>{Win::Uur, Win::Half, Win::Mixed};
        for (Win w : reported) {
            QStringList states;
            for (int e = 0; e < exCount; ++e)
                if (const int n = result.states[std::size_t(w)][std::size_t(e)])
                    states << QStringLiteral("%1 %2").arg(QLatin1String(exNames[e])).arg(n);
            if (!states.isEmpty())
                seen << nameOf(w) + ": " + states.join(QStringLiteral(", "));
        }
        qInfo("seed %llu: %d steps in %d runs, %lld ms; %s; lesson round the clock %d times", seed, result.steps,
              result.runs, clock.elapsed(), qPrintable(seen.join(QStringLiteral("; "))), result.lessonWraps);
        if (!result.failure.isEmpty())
            QFAIL(qPrintable(result.failure));
    }
};

KLOK_TEST_MAIN(ProgramModelTest)

#include "tst_program_model.moc"
