// SPDX-License-Identifier: GPL-3.0-or-later
#include "verder/zinnen.h"

#include "ui/captions.h"

#include <QStringView>
#include <array>
#include <initializer_list>
#include <utility>

namespace verder {

namespace {

using ui::lines;

// The sentences with their places in braces. A verdict of "zet de klok" wraps between its
// words but never inside a time or "de 3": there the blanks are unbreakable (U+00A0), as
// they are in every phrase it names.
constexpr QStringView minuteHandAt = u"op de\u00a0{getal}";

// Where the hour hand belongs, by how far past its hour it stands, in twelfths.
constexpr std::array<QStringView, 12> hourHandAt{
    u"op de\u00a0{dit}",
    u"net voorbij de\u00a0{dit}",
    u"net voorbij de\u00a0{dit}",
    u"net voorbij de\u00a0{dit}",
    u"tussen de\u00a0{dit} en de\u00a0{volgend}, dichter bij de\u00a0{dit}",
    u"tussen de\u00a0{dit} en de\u00a0{volgend}, dichter bij de\u00a0{dit}",
    u"tussen de\u00a0{dit} en de\u00a0{volgend}",
    u"tussen de\u00a0{dit} en de\u00a0{volgend}, dichter bij de\u00a0{volgend}",
    u"tussen de\u00a0{dit} en de\u00a0{volgend}, dichter bij de\u00a0{volgend}",
    u"net voor\u00a0de\u00a0{volgend}",
    u"net voor\u00a0de\u00a0{volgend}",
    u"net voor\u00a0de\u00a0{volgend}",
};
static_assert(hourHandAt.size() == 144 / 12, "one row for every place in an hour");

// What the clock shows, by zetklok::Reading::Kind: alone, as a hand's value, and after
// "jouw klok staat".
constexpr std::array<QStringView, 3> shown{u"{tijd}", u"ongeveer {tijd}", u"tussen {tijd} en {later}"};
constexpr std::array<QStringView, 3> standsAt{u"op {tijd}", u"op ongeveer {tijd}", u"tussen {tijd} en {later}"};

constexpr std::array<QStringView, zetklok::levelCount> levelNames{u"hele uren", u"halve uren", u"kwartieren",
                                                                    u"vijf minuten"};

// One sentence per mistake. A rule can have more than one: which hand is off, or whether the
// time asked names the hour still to come ("half 4" is not yet 4 o'clock).
enum class Reason {
    Swapped,
    HourOnNumber,
    NotYetTheNamedHour,
    HourTooFar,
    HourNotFarEnough,
    Mirrored,
    HourElsewhere,
    MinuteElsewhere,
    BothElsewhere,
};
constexpr std::array<QStringView, 9> reasons{
    u"je hebt de wijzers verwisseld: de minuutwijzer hoort {minuut}, de uurwijzer {uur}",
    u"bij {tijd} staat de uurwijzer {uur}",
    u"bij {tijd} is het nog geen {heel uur}: de uurwijzer staat {uur}",
    u"de uurwijzer staat een\u00a0uur te ver: bij {tijd} staat hij {uur}",
    u"de uurwijzer moet nog een\u00a0uur verder: bij {tijd} staat hij {uur}",
    u"let op {kant}: bij {tijd} staat de minuutwijzer {minuut}, niet op de\u00a0{getal}",
    u"de minuutwijzer staat {goed}, de uurwijzer hoort {uur}",
    u"de uurwijzer staat {goed}, de minuutwijzer hoort {minuut}",
    u"de minuutwijzer hoort {minuut}, de uurwijzer {uur}",
};
static_assert(reasons.size() == std::size_t(Reason::BothElsewhere) + 1, "one sentence for every reason");

// After a sentence about the hour hand an hour off, when the minute hand is off as well.
constexpr QStringView minuteHandToo = u", de minuutwijzer {minuut}";

// The sides the pupil mixed up, as the kinds of mistakes name them: counted from the whole
// hour or from the half.
constexpr QStringView sidesFromTheHour = u"voor\u00a0en {na}";
constexpr QStringView sidesFromTheHalf = u"voor\u00a0half en {na}\u00a0half";

std::optional<Reason> reasonFor(Time asked, zetklok::Mistake mistake)
{
    using zetklok::Rule;
    switch (mistake.rule) {
    case Rule::None: return std::nullopt;
    case Rule::Swapped: return Reason::Swapped;
    case Rule::HourOnNumber: return Reason::HourOnNumber;
    case Rule::HourAnHourOn: return namedHour(asked) != asked.hour ? Reason::NotYetTheNamedHour : Reason::HourTooFar;
    case Rule::HourAnHourBack: return Reason::HourNotFarEnough;
    case Rule::Mirrored: return Reason::Mirrored;
    case Rule::Elsewhere:
        if (!mistake.minuteHand)
            return Reason::HourElsewhere;
        if (!mistake.hourHand)
            return Reason::MinuteElsewhere;
        return Reason::BothElsewhere;
    }
    return std::nullopt;
}

// A sentence with its places filled.
QString fill(QStringView sentence, std::initializer_list<std::pair<QStringView, QString>> places)
{
    QString text = sentence.toString();
    for (const auto &[place, words] : places)
        text.replace(place.toString(), words);
    return text;
}

// A phrase that wraps as a whole.
QString unbroken(const QString &words) { return QString(words).replace(u' ', QChar::Nbsp); }

QString unbrokenPhrase(Time time, Variant variant) { return unbroken(phrase(time, variant)); }

QString minuteHandWords(int minute)
{
    return fill(minuteHandAt, {{u"{getal}", QString::number(minuteNumber(minute))}});
}

QString hourHandWords(int place)
{
    const zetklok::HourPosition at = zetklok::hourPosition(place);
    return fill(hourHandAt[std::size_t(at.past)], {{u"{dit}", QString::number(at.hour)},
                                                   {u"{volgend}", QString::number(followingHour(at.hour))}});
}

// "half 4", "ongeveer half 5", "tussen half 4 en half 5", with the phrases written by `words`.
template <class Words>
QString readingWords(const std::array<QStringView, 3> &sentences, zetklok::Hands hands, Words words)
{
    const zetklok::Reading r = zetklok::reading(hands);
    return fill(sentences[std::size_t(r.kind)], {{u"{tijd}", words(r.time)}, {u"{later}", words(r.later)}});
}

// What to practise after a kind of mistake, in the words the screens use, and its short name
// in the record; {na} is the variant's word for "after" ("over", "na").
struct KindWords {
    QStringView practice;
    QStringView record;
};

constexpr std::array<KindWords, vergissingCount> kindWords{{
    {u"", u""},                                                          // Geen
    {u"voor en {na}", u"voor en {na}"},                                   // VoorOver
    {u"voor half en {na} half", u"voor half en {na} half"},               // VoorHalfOverHalf
    {u"welk uur het is", u"een uur ernaast"},                            // UurErnaast
    {u"waar de minuutwijzer staat", u"een stap ernaast"},                // Buurstap
    {u"de minuutwijzer en de uurwijzer", u"wijzers verwisseld"},         // WijzersVerwisseld
    {u"de uurwijzer tussen twee getallen", u"uurwijzer op een getal"},   // UurwijzerOpGetal
    // No rule to name: the lesson that goes round every time.
    {u"de minutenles", u"anders"},                                       // Anders
}};
static_assert(kindWords.size() == std::size_t(vergissingCount), "words for every kind");

// The words in which the variants differ beyond the clock's own (tijdwoorden): the school
// year, and what a right answer is called.
struct SchoolWords {
    QStringView year;   // the menu's title: "T A K T I K K E N  groep 4"
    QStringView right;  // "7 goed", "de minuutwijzer staat goed", the summary's score
    QStringView outOf;  // "je had er 12 van de 15 goed"
};
constexpr std::array<SchoolWords, 2> schoolWords{{
    {u"groep 4", u"goed", u"van de"},        // Variant::Netherlands
    {u"tweede leerjaar", u"juist", u"op"},   // Variant::Flanders
}};

const SchoolWords &school(Variant variant) { return schoolWords[variant == Variant::Flanders ? 1 : 0]; }

QString kindFilled(QStringView words, Variant variant) { return fill(words, {{u"{na}", afterWord(variant)}}); }

} // namespace

QString menuTitle(Variant variant)
{
    return QStringLiteral("T A K T I K K E N  ") + school(variant).year.toString();
}

QString minuteQuestion()
{
    return lines({QString(), QStringLiteral(" de rode minuutwijzer: "), QStringLiteral(" het is ... ")});
}

QString hourQuestion(int minute, Variant variant)
{
    return lines({QString(), QStringLiteral(" de blauwe uurwijzer: "),
                  QStringLiteral(" het is ") + phraseWithoutHour(minute, variant) + u' '});
}

QString rightVerdict(Time time, Variant variant)
{
    return lines({QString(), QStringLiteral(" het is ") + phrase(time, variant) + u' '});
}

QString wrongVerdict(Time time, Variant variant)
{
    return lines({QStringLiteral("fout"), QStringLiteral(" het is ") + phrase(time, variant) + u' '});
}

QString minuteSentence(Time time, Variant variant)
{
    // On two lines, the hand and then the time: left to the wrap, a word of the time would
    // hang at the end of the first.
    return lines({QStringLiteral("de minuutwijzer staat op de %1:").arg(minuteNumber(time.minute)),
                  QStringLiteral("het is ") + phrase(time, variant)});
}

QString digitalTime(Time time, Variant variant)
{
    return lines({morningDigits(time), afternoonDigits(time), QString(), phrase(time, variant)});
}

QString digits(Time time) { return lines({morningDigits(time), afternoonDigits(time)}); }

QString lessonStep(Time time, Variant variant)
{
    return lines({QString(), QStringLiteral("het is "), phrase(time, variant), QString(),
                  QStringLiteral("de minuutwijzer staat "), QStringLiteral("op de %1 ").arg(minuteNumber(time.minute)),
                  QString(), QStringLiteral("dat is "), countingPoint(time, variant)});
}

QString lessonDigits(Time time) { return lines({QString(), morningDigits(time), afternoonDigits(time)}); }

QString practiceWords(Vergissing vergissing, Variant variant)
{
    return kindFilled(kindWords[std::size_t(vergissing)].practice, variant);
}

QString recordName(Vergissing vergissing, Variant variant)
{
    return kindFilled(kindWords[std::size_t(vergissing)].record, variant);
}

QString tally(int right, Variant variant)
{
    return QStringLiteral("%1 ").arg(right) + school(variant).right.toString();
}

QString summary(int right, int rounds, const QList<Vergissing> &practise, Variant variant)
{
    const SchoolWords &words = school(variant);
    QStringList shown{QStringLiteral("je had er %1 %2 %3 %4").arg(right).arg(words.outOf).arg(rounds).arg(words.right)};
    if (!practise.isEmpty()) {
        // The empty line is a full stop to the voice; each kind on a line of its own needs no
        // "en" between kinds that hold one themselves.
        shown << QString() << QStringLiteral("nog oefenen:");
        for (const Vergissing vergissing : practise)
            shown << unbroken(practiceWords(vergissing, variant));
    }
    return lines(shown);
}

namespace zetklok {

QString levelName(Level level) { return levelNames[std::size_t(level)].toString(); }

QString questionText(Time time, Variant variant)
{
    return lines({QString(), QStringLiteral("zet de klok op ") + phrase(time, variant)});
}

QString shownInWords(Hands hands, Variant variant)
{
    return readingWords(shown, hands, [variant](Time t) { return phrase(t, variant); });
}

QString minuteHandStays(Level level)
{
    return minuteHandFixed(level) ? QStringLiteral("bij hele uren blijft de minuutwijzer op de 12") : QString();
}

QString wrongVerdict(Time asked, Hands hands, Variant variant)
{
    // Without the blanks the reading screens pad their verdict with: these lines are longer.
    return lines({QStringLiteral("fout"), QStringLiteral("het moest ") + unbrokenPhrase(asked, variant) + QStringLiteral(" zijn"),
                  QStringLiteral("jouw klok staat ")
                      + readingWords(standsAt, hands, [variant](Time t) { return unbrokenPhrase(t, variant); })});
}

QString mistakeSentence(Time asked, Hands hands, Mistake mistake, Variant variant)
{
    const std::optional<Reason> reason = reasonFor(asked, mistake);
    if (!reason)
        return {};
    QString sentence = reasons[std::size_t(*reason)].toString();
    const bool anHourOff = mistake.rule == Rule::HourAnHourOn || mistake.rule == Rule::HourAnHourBack;
    if (anHourOff && mistake.minuteHand)
        sentence += minuteHandToo;
    const Vergissing sides = vergissingOf(asked, mistake);
    return fill(sentence,
                {{u"{kant}", (sides == Vergissing::VoorHalfOverHalf ? sidesFromTheHalf : sidesFromTheHour).toString()},
                 {u"{tijd}", unbrokenPhrase(asked, variant)},
                 {u"{heel uur}", unbrokenPhrase({namedHour(asked), 0}, variant)},
                 {u"{minuut}", minuteHandWords(asked.minute)},
                 {u"{uur}", hourHandWords(hourPlaceOf(asked))},
                 {u"{na}", afterWord(variant)},
                 {u"{goed}", school(variant).right.toString()},
                 {u"{getal}", QString::number(minuteNumber(hands.minute))}});
}

} // namespace zetklok

} // namespace verder
