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
    u"de minuutwijzer staat goed, de uurwijzer hoort {uur}",
    u"de uurwijzer staat goed, de minuutwijzer hoort {minuut}",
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

// The kinds of mistakes: what is left to practise, and the short name in the record.
struct KindWordsPair {
    QStringView netherlands;
    QStringView flanders;
};

// %1 is the count ("vijf", "kwart"), %2 the asked minute words ("kwart voor", "half").
struct KindWords {
    KindWordsPair practice;
    KindWordsPair record;
};

constexpr std::array<KindWords, vergissingCount> kindWords{{
    {{u"", u""}, {u"", u""}},                                                                    // Geen
    {{u"%1 over en %1 voor", u"%1 na en %1 voor"}, {u"voor en over", u"voor en na"}},            // VoorOver
    {{u"%1 over half en %1 voor half", u"%1 na half en %1 voor half"},
     {u"voor half en over half", u"voor half en na half"}},                                      // VoorHalfOverHalf
    {{u"het uur bij %2", u"het uur bij %2"}, {u"een uur ernaast", u"een uur ernaast"}},          // UurErnaast
    {{u"%2", u"%2"}, {u"een stap ernaast", u"een stap ernaast"}},                                // Buurstap
    {{u"de grote en de kleine wijzer", u"de grote en de kleine wijzer"},
     {u"wijzers verwisseld", u"wijzers verwisseld"}},                                            // WijzersVerwisseld
    {{u"de uurwijzer tussen twee getallen", u"de uurwijzer tussen twee getallen"},
     {u"uurwijzer op een getal", u"uurwijzer op een getal"}},                                    // UurwijzerOpGetal
    {{u"%2", u"%2"}, {u"anders", u"anders"}},                                                    // Anders
}};
static_assert(kindWords.size() == std::size_t(vergissingCount), "words for every kind");

QStringView kindPick(const KindWordsPair &words, Variant variant)
{
    return variant == Variant::Flanders ? words.flanders : words.netherlands;
}

} // namespace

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

QString practiceWords(Vergissing vergissing, Time asked, Variant variant)
{
    const QString minuteWordsAsked =
        asked.minute == 0 ? QStringLiteral("de hele uren") : minuteWords(asked.minute, variant);
    const QString count = minuteWordsAsked.section(u' ', 0, 0);
    QString words = kindPick(kindWords[std::size_t(vergissing)].practice, variant).toString();
    return words.replace(QStringLiteral("%1"), count).replace(QStringLiteral("%2"), minuteWordsAsked);
}

QString recordName(Vergissing vergissing, Variant variant)
{
    return kindPick(kindWords[std::size_t(vergissing)].record, variant).toString();
}

QString tally(int right, Variant variant)
{
    return variant == Variant::Flanders ? QStringLiteral("%1 juist").arg(right) : QStringLiteral("%1 goed").arg(right);
}

QString summary(int right, int rounds, const QStringList &practise, Variant variant)
{
    const QString score = variant == Variant::Flanders ? QStringLiteral("Je had er %1 op %2 juist.")
                                                       : QStringLiteral("Je had er %1 van de %2 goed.");
    QStringList sentences{score.arg(right).arg(rounds)};
    QStringList words;
    for (const QString &w : practise)
        if (!w.isEmpty() && !words.contains(w))
            words << w;
    if (!words.isEmpty()) {
        // "a", "a en b", "a, b en c"
        const QString last = words.takeLast();
        const QString joined = words.isEmpty() ? last : words.join(QStringLiteral(", ")) + QStringLiteral(" en ") + last;
        sentences << QStringLiteral("Nog oefenen: ") + joined + u'.';
    }
    return lines(sentences);
}

namespace zetklok {

QString levelName(Level level) { return levelNames[std::size_t(level)].toString(); }

QString questionText(Time time, Variant variant)
{
    return lines({QString(), QStringLiteral("Zet de klok op ") + phrase(time, variant)});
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
                 {u"{getal}", QString::number(minuteNumber(hands.minute))}});
}

} // namespace zetklok

} // namespace verder
