// SPDX-License-Identifier: GPL-3.0-or-later
// Every sentence of the second part word for word, in both regional forms: the screens show
// them as they come, so this is the one place their words are checked.

#include "verder/zinnen.h"

#include <QSet>
#include <QTest>
#include <functional>

using verder::Time;
using verder::Variant;
using verder::Vergissing;
using namespace verder::zetklok;

using Sentence = std::function<QString(Variant)>;

// Lets a std::function that takes a Variant and returns QString travel through a QTest data
// column. Each row of sentences_data can then carry the very call under test, and sentences() runs
// it once for each variant.
Q_DECLARE_METATYPE(Sentence)
Q_DECLARE_METATYPE(verder::Time)
Q_DECLARE_METATYPE(verder::zetklok::Hands)
Q_DECLARE_METATYPE(verder::zetklok::Rule)
Q_DECLARE_METATYPE(verder::Vergissing)

namespace {

// Runs from coarsest to finest. The "levels" row joins the names in this order and expects "hele
// uren/halve uren/kwartieren/vijf minuten", so reordering the array breaks that row. everyPosition
// also walks the levels in this order.
const Level levels[] = {Level::HeleUren, Level::HalveUren, Level::Kwartieren, Level::VijfMinuten};

// In the expected texts "|" stands for a line break (CR LF) and "_" for a blank the line
// does not wrap at.
QString written(const char *text)
{
    // Every "|" becomes CR LF and every "_" becomes a no-break space, so expected texts can hold
    // neither character literally. For example "fout|het moest half_4 zijn" becomes "fout", CR LF,
    // then "het moest half" + U+00A0 + "4 zijn". The text is read as UTF-8 before replacing.
    return QString::fromUtf8(text).replace(u'|', QStringLiteral("\r\n")).replace(u'_', QChar::Nbsp);
}

// The mistake as grading gives it: the rule, and the hands not where the asked time has them.
Mistake mistake(Rule rule, Time asked, Hands hands)
{
    // The right hands for the asked time are the yardstick. For 3:30 they are {30, 42}, the Exact
    // reading of half 4 in tst_zetklokmodel.
    const Hands right = handsOf(asked);
    // Each flag is true when that hand differs from the right hands. For 3:30 with hands {20, 72},
    // both differ, giving {rule, true, true}. The rule itself is taken from the caller, not judged
    // here.
    return {rule, hands.minute != right.minute, hands.hourPlace != right.hourPlace};
}

} // namespace

// QTest runs each test slot after filling its rows from the slot of the same name ending in _data.
// Every row's data columns are fetched by name and type in the test slot.
class tst_zinnen : public QObject {
    Q_OBJECT

private slots:
    // Each row holds a name, the sentence to call, and the expected Nederlands and Vlaams texts.
    // The expected texts are written in the "|" and "_" shorthand.
    void sentences_data()
    {
        // The column order here must match the order the row lambda streams values in.
        QTest::addColumn<Sentence>("sentence");
        QTest::addColumn<QString>("nederlands");
        QTest::addColumn<QString>("vlaams");
        // Both expected texts pass through written(), so the shorthand holds in every row of this
        // table.
        const auto row = [](const char *name, Sentence s, const char *nl, const char *vl) {
            QTest::newRow(name) << s << written(nl) << written(vl);
        };
        using namespace verder;
        // The two-step quizzes: the question, then after the minute words the question for the hour.
        row("minute question", [](Variant) { return minuteQuestion(); }, "| de rode minuutwijzer: | het is ... ",
            "| de rode minuutwijzer: | het is ... ");
        // The minutes decide the words before the hour: 15 gives "kwart over ...", which the
        // Flanders form turns into "kwart na ...".
        row("hour question, kwart over", [](Variant v) { return hourQuestion(15, v); },
            "| de blauwe uurwijzer: | het is kwart over ... ", "| de blauwe uurwijzer: | het is kwart na ... ");
        // At 0 minutes the hour comes before "uur", and both forms agree.
        row("hour question, uur", [](Variant v) { return hourQuestion(0, v); }, "| de blauwe uurwijzer: | het is ... uur ",
            "| de blauwe uurwijzer: | het is ... uur ");
        // 35 minutes is named from the half: "vijf over half ...", or "vijf na half ..." in
        // Flanders.
        row("hour question, vijf over half", [](Variant v) { return hourQuestion(35, v); },
            "| de blauwe uurwijzer: | het is vijf over half ... ", "| de blauwe uurwijzer: | het is vijf na half ... ");

        // The verdict, right and wrong, with the minute sentence and the digital time.
        row("right", [](Variant v) { return rightVerdict({3, 15}, v); }, "| het is kwart over 3 ", "| het is kwart na 3 ");
        // 12:00 reads "12 uur" in both forms; nothing in it differs by region.
        row("right, 12 uur", [](Variant v) { return rightVerdict({12, 0}, v); }, "| het is 12 uur ", "| het is 12 uur ");
        // 11:40 is named by the hour to come: "tien over half 12". Only "over"/"na" changes
        // between the forms.
        row("wrong", [](Variant v) { return wrongVerdict({11, 40}, v); }, "fout| het is tien over half 12 ",
            "fout| het is tien na half 12 ");
        // At 3:25 the minute hand stands on the 5 (25 / 5). The words use "voor", which is the
        // same in both forms.
        row("minute sentence", [](Variant v) { return minuteSentence({3, 25}, v); },
            "de minuutwijzer staat op de 5:|het is vijf voor half 4", "de minuutwijzer staat op de 5:|het is vijf voor half 4");
        // At 4:00 the minute hand is named as standing on the 12, not on a 0.
        row("minute sentence, on the 12", [](Variant v) { return minuteSentence({4, 0}, v); },
            "de minuutwijzer staat op de 12:|het is 4 uur", "de minuutwijzer staat op de 12:|het is 4 uur");
        // At 12:05 the minute hand is on the 1 and the hour is still called 12.
        row("minute sentence, past 12", [](Variant v) { return minuteSentence({12, 5}, v); },
            "de minuutwijzer staat op de 1:|het is vijf over 12", "de minuutwijzer staat op de 1:|het is vijf na 12");
        row("digital time", [](Variant v) { return digitalTime({3, 15}, v); }, "03 : 15|15 : 15||kwart over 3",
            "03 : 15|15 : 15||kwart na 3");
        // The twelfth hour shows as 00 on the first line and 12 on the second. The words name the
        // coming hour: "vijf voor 1".
        row("digital time, the twelfth hour", [](Variant v) { return digitalTime({12, 55}, v); },
            "00 : 55|12 : 55||vijf voor 1", "00 : 55|12 : 55||vijf voor 1");
        // digits() takes no variant. 9:45 gives "09 : 45" and, 12 hours on, "21 : 45".
        row("digits", [](Variant) { return digits({9, 45}); }, "09 : 45|21 : 45", "09 : 45|21 : 45");

        // The minute lesson.
        row("lesson, on the hour", [](Variant v) { return lessonStep({3, 0}, v); },
            "|het is |3 uur||de minuutwijzer staat |op de 12 ||dat is |precies 3 uur",
            "|het is |3 uur||de minuutwijzer staat |op de 12 ||dat is |precies 3 uur");
        // At 3:40 the minute hand is on the 8 (40 / 5). The closing part names only the side of
        // the half: "over half 4", or "na half 4" in Flanders.
        row("lesson, after the half", [](Variant v) { return lessonStep({3, 40}, v); },
            "|het is |tien over half 4||de minuutwijzer staat |op de 8 ||dat is |over half 4",
            "|het is |tien na half 4||de minuutwijzer staat |op de 8 ||dat is |na half 4");
        // At 12:55 the minute hand is on the 11, and the time is named "voor 1", after the coming
        // hour.
        row("lesson, before the hour", [](Variant v) { return lessonStep({12, 55}, v); },
            "|het is |vijf voor 1||de minuutwijzer staat |op de 11 ||dat is |voor 1",
            "|het is |vijf voor 1||de minuutwijzer staat |op de 11 ||dat is |voor 1");
        // The lesson's digits start with a line break, then "00 : 05" and "12 : 05" for 12:05.
        row("lesson digits", [](Variant) { return lessonDigits({12, 5}); }, "|00 : 05|12 : 05", "|00 : 05|12 : 05");

        // Zet de klok: the levels, the question, what a key on a hand that cannot move says.
        row("levels", [](Variant) {
            // The names come from levelName, not from this table, so this row checks that
            // function's words.
            QStringList names;
            for (const Level level : levels)
                names << levelName(level);
            // Joining with "/" gives one string to compare for both variants.
            return names.join(u'/');
        }, "hele uren/halve uren/kwartieren/vijf minuten", "hele uren/halve uren/kwartieren/vijf minuten");
        // The question wraps the time phrase: 9:15 gives "zet de klok op kwart over 9".
        row("zet de klok", [](Variant v) { return questionText({9, 15}, v); }, "|zet de klok op kwart over 9",
            "|zet de klok op kwart na 9");
        // Only at hele uren does a key on the minute hand give a sentence: the hand stays on the
        // 12.
        row("minute hand stays", [](Variant) { return minuteHandStays(Level::HeleUren); },
            "bij hele uren blijft de minuutwijzer op de 12", "bij hele uren blijft de minuutwijzer op de 12");
        // For the other three levels the three strings are concatenated, and the expected "" holds
        // only if each one is empty.
        row("minute hand moves", [](Variant) {
            return minuteHandStays(Level::HalveUren) + minuteHandStays(Level::Kwartieren) + minuteHandStays(Level::VijfMinuten);
        }, "", "");

        // A wrong clock: the times in it wrap as a whole.
        row("wrong clock, about", [](Variant v) { return wrongVerdict({3, 30}, {20, 72}, v); },
            "fout|het moest half_4 zijn|jouw klok staat op ongeveer tien_voor_half_7",
            "fout|het moest half_4 zijn|jouw klok staat op ongeveer tien_voor_half_7");
        // The hands {15, 45} stand exactly between the hour places of 3:15 and 4:15, so the clock
        // is said to stand "tussen" two times. Each time is written whole, with no-break spaces.
        row("wrong clock, between", [](Variant v) { return wrongVerdict({3, 45}, {15, 45}, v); },
            "fout|het moest kwart_voor_4 zijn|jouw klok staat tussen kwart_over_3 en kwart_over_4",
            "fout|het moest kwart_voor_4 zijn|jouw klok staat tussen kwart_na_3 en kwart_na_4");
        // The hands {0, 0} read exactly as 12 uur, so "op" is used instead of "ongeveer" or
        // "tussen".
        row("wrong clock, a time", [](Variant v) { return wrongVerdict({3, 0}, {0, 0}, v); },
            "fout|het moest 3_uur zijn|jouw klok staat op 12_uur", "fout|het moest 3_uur zijn|jouw klok staat op 12_uur");

        // The menu's title names the school year as the variant's teachers do.
        row("menu title", [](Variant v) { return menuTitle(v); }, "T A K T I K K E N  groep 4",
            "T A K T I K K E N  tweede leerjaar");

        // The tally while playing, and the summary on the way out: each kind to practise on a
        // line of its own, in the order given, never wrapped inside.
        row("tally", [](Variant v) { return tally(7, v); }, "7 goed", "7 juist");
        // Zero right is still written as a count: "0 goed", or "0 juist" in Flanders.
        row("tally, none yet right", [](Variant v) { return tally(0, v); }, "0 goed", "0 juist");
        // With no kinds given, no practice block follows. The count reads "van de" in Nederlands
        // and "op" in Vlaams.
        row("summary, all right", [](Variant v) { return summary(15, 15, {}, v); }, "je had er 15 van de 15 goed",
            "je had er 15 op 15 juist");
        // One kind adds an empty line, "nog oefenen:", then the kind's words joined by no-break
        // spaces so the line cannot wrap inside.
        row("summary, one kind", [](Variant v) { return summary(12, 15, {Vergissing::VoorHalfOverHalf}, v); },
            "je had er 12 van de 15 goed||nog oefenen:|voor_half_en_over_half",
            "je had er 12 op 15 juist||nog oefenen:|voor_half_en_na_half");
        // The three kinds appear in the order passed, each on its own line. This makes the order
        // of the list part of the result.
        row("summary, three kinds", [](Variant v) {
            // The list pairs with a score of 0 of 4. The count and the kinds are checked in one
            // comparison.
            return summary(0, 4, {Vergissing::WijzersVerwisseld, Vergissing::VoorOver, Vergissing::UurErnaast}, v);
        }, "je had er 0 van de 4 goed||nog oefenen:|de_minuutwijzer_en_de_uurwijzer|voor_en_over|welk_uur_het_is",
            "je had er 0 op 4 juist||nog oefenen:|de_minuutwijzer_en_de_uurwijzer|voor_en_na|welk_uur_het_is");
    }
    // Each row's function is called twice, once per variant, against the two expected texts.
    void sentences()
    {
        // QFETCH needs the Sentence metatype declared above, or the column cannot be read.
        QFETCH(Sentence, sentence);
        QFETCH(QString, nederlands);
        QFETCH(QString, vlaams);
        // Netherlands uses "over" and "goed"; the other form uses "na" and "juist" where the rows
        // differ.
        QCOMPARE(sentence(Variant::Netherlands), nederlands);
        QCOMPARE(sentence(Variant::Flanders), vlaams);
    }

    // Every kind of mistake: what is left to practise, the same whatever time it was made at,
    // in the words the screens use, and its short name in the teacher's record.
    void kinds_data()
    {
        // practice and record each hold two strings: index 0 for Netherlands, index 1 for
        // Flanders.
        QTest::addColumn<Vergissing>("kind");
        QTest::addColumn<QStringList>("practice");  // Nederlands, Vlaams
        QTest::addColumn<QStringList>("record");
        // Copies one text into both slots, for kinds whose words are the same in both forms.
        const auto both = [](const char *words) { return QStringList{words, words}; };
        // A right answer leaves nothing to practise and has an empty record name.
        QTest::newRow("right") << Vergissing::Geen << both("") << both("");
        QTest::newRow("voor and over") << Vergissing::VoorOver << QStringList{"voor en over", "voor en na"}
                                       << QStringList{"voor en over", "voor en na"};
        QTest::newRow("voor half and over half")
            << Vergissing::VoorHalfOverHalf << QStringList{"voor half en over half", "voor half en na half"}
            << QStringList{"voor half en over half", "voor half en na half"};
        // The practice words and the record name can differ: "welk uur het is" against "een uur
        // ernaast".
        QTest::newRow("the hour") << Vergissing::UurErnaast << both("welk uur het is") << both("een uur ernaast");
        QTest::newRow("a step") << Vergissing::Buurstap << both("waar de minuutwijzer staat") << both("een stap ernaast");
        QTest::newRow("swapped") << Vergissing::WijzersVerwisseld << both("de minuutwijzer en de uurwijzer")
                                 << both("wijzers verwisseld");
        QTest::newRow("hour hand on a number") << Vergissing::UurwijzerOpGetal
                                               << both("de uurwijzer tussen twee getallen") << both("uurwijzer op een getal");
        // Anything else sends the pupil back to "de minutenles".
        QTest::newRow("elsewhere") << Vergissing::Anders << both("de minutenles") << both("anders");
    }
    void kinds()
    {
        QFETCH(Vergissing, kind);
        QFETCH(QStringList, practice);
        QFETCH(QStringList, record);
        // practiceWords and recordName are each checked in both forms.
        QCOMPARE(verder::practiceWords(kind, Variant::Netherlands), practice[0]);
        QCOMPARE(verder::practiceWords(kind, Variant::Flanders), practice[1]);
        QCOMPARE(verder::recordName(kind, Variant::Netherlands), record[0]);
        QCOMPARE(verder::recordName(kind, Variant::Flanders), record[1]);
    }

    // What the clock shows, as a hand's value, also when the hour hand stands off its place.
    void shown_data()
    {
        // shownInWords gives the reading of tst_zetklokmodel as a phrase: Exact alone, About with
        // "ongeveer", Between with "tussen ... en".
        QTest::addColumn<Hands>("hands");
        QTest::addColumn<QString>("nederlands");
        QTest::addColumn<QString>("vlaams");
        // Hands {30, 42} are exactly half 4, so there is no qualifier.
        QTest::newRow("half 4") << Hands{30, 42} << "half 4" << "half 4";
        QTest::newRow("kwart over 3") << Hands{15, 39} << "kwart over 3" << "kwart na 3";
        // Hour place 48 is the 4 itself, exactly between 3:30 and 4:30, so both are named.
        QTest::newRow("hour on the 4 at the half") << Hands{30, 48} << "tussen half 4 en half 5" << "tussen half 4 en half 5";
        // Hands {35, 36} read About 2:35, which gives "ongeveer vijf over half 3".
        QTest::newRow("hour a place off at 35") << Hands{35, 36} << "ongeveer vijf over half 3" << "ongeveer vijf na half 3";
        // Hour place 6 lies halfway between 12:00 and 1:00, and both hours are named with "uur".
        QTest::newRow("hour between 12 and 1 at the hour") << Hands{0, 6} << "tussen 12 uur en 1 uur" << "tussen 12 uur en 1 uur";
    }
    // Both variants are compared for each row.
    void shown()
    {
        QFETCH(Hands, hands);
        QFETCH(QString, nederlands);
        QFETCH(QString, vlaams);
        QCOMPARE(shownInWords(hands, Variant::Netherlands), nederlands);
        QCOMPARE(shownInWords(hands, Variant::Flanders), vlaams);
    }

    // The sentence for each mistake, in both forms: the asked time, the hands as the pupil set
    // them and the rule grading found.
    void mistakes_data()
    {
        // The rule is taken from the row, not graded here. This lets a row test the sentence for a
        // rule that grading of these hands may not pick.
        QTest::addColumn<Time>("asked");
        QTest::addColumn<Hands>("hands");
        QTest::addColumn<Rule>("rule");
        QTest::addColumn<QString>("nederlands");
        QTest::addColumn<QString>("vlaams");
        // Each row pairs the asked time, the set hands and the rule with the sentence in both
        // forms.
        const struct {
            Time asked;
            Hands hands;
            Rule rule;
            const char *nederlands;
            const char *vlaams;
        } rows[] = {
            {{3, 30}, {20, 72}, Rule::Swapped,
             "je hebt de wijzers verwisseld: de minuutwijzer hoort op de_6, de uurwijzer tussen de_3 en de_4",
             "je hebt de wijzers verwisseld: de minuutwijzer hoort op de_6, de uurwijzer tussen de_3 en de_4"},
            {{3, 20}, {15, 48}, Rule::Swapped,
             "je hebt de wijzers verwisseld: de minuutwijzer hoort op de_4, de uurwijzer tussen de_3 en de_4, dichter bij de_3",
             "je hebt de wijzers verwisseld: de minuutwijzer hoort op de_4, de uurwijzer tussen de_3 en de_4, dichter bij de_3"},
            {{3, 35}, {35, 36}, Rule::HourOnNumber,
             "bij vijf_over_half_4 staat de uurwijzer tussen de_3 en de_4, dichter bij de_4",
             "bij vijf_na_half_4 staat de uurwijzer tussen de_3 en de_4, dichter bij de_4"},
            {{12, 15}, {15, 0}, Rule::HourOnNumber, "bij kwart_over_12 staat de uurwijzer net voorbij de_12",
             "bij kwart_na_12 staat de uurwijzer net voorbij de_12"},
            // "half 4" names the hour to come: the pupil who put the hand there is told why not.
            {{3, 30}, {30, 54}, Rule::HourAnHourOn, "bij half_4 is het nog geen 4_uur: de uurwijzer staat tussen de_3 en de_4",
             "bij half_4 is het nog geen 4_uur: de uurwijzer staat tussen de_3 en de_4"},
            {{3, 45}, {45, 57}, Rule::HourAnHourOn,
             "bij kwart_voor_4 is het nog geen 4_uur: de uurwijzer staat net voor_de_4",
             "bij kwart_voor_4 is het nog geen 4_uur: de uurwijzer staat net voor_de_4"},
            {{3, 10}, {10, 50}, Rule::HourAnHourOn,
             "de uurwijzer staat een_uur te ver: bij tien_over_3 staat hij net voorbij de_3",
             "de uurwijzer staat een_uur te ver: bij tien_na_3 staat hij net voorbij de_3"},
            {{11, 0}, {0, 0}, Rule::HourAnHourOn, "de uurwijzer staat een_uur te ver: bij 11_uur staat hij op de_11",
             "de uurwijzer staat een_uur te ver: bij 11_uur staat hij op de_11"},
            {{12, 30}, {30, 138}, Rule::HourAnHourBack,
             "de uurwijzer moet nog een_uur verder: bij half_1 staat hij tussen de_12 en de_1",
             "de uurwijzer moet nog een_uur verder: bij half_1 staat hij tussen de_12 en de_1"},
            // Mixed up voor half and over half, named as the kind of mistake.
            {{3, 25}, {35, 41}, Rule::Mirrored,
             "let op voor_half en over_half: bij vijf_voor_half_4 staat de minuutwijzer op de_5, niet op de_7",
             "let op voor_half en na_half: bij vijf_voor_half_4 staat de minuutwijzer op de_5, niet op de_7"},
            // A clock showing the mixed-up time, the hour hand off too: the sides come first.
            {{3, 45}, {15, 39}, Rule::Mirrored,
             "let op voor_en over: bij kwart_voor_4 staat de minuutwijzer op de_9, niet op de_3",
             "let op voor_en na: bij kwart_voor_4 staat de minuutwijzer op de_9, niet op de_3"},
            // A clock showing a time that names the hour before or after: the minute hand too.
            {{3, 30}, {15, 51}, Rule::HourAnHourOn,
             "bij half_4 is het nog geen 4_uur: de uurwijzer staat tussen de_3 en de_4, de minuutwijzer op de_6",
             "bij half_4 is het nog geen 4_uur: de uurwijzer staat tussen de_3 en de_4, de minuutwijzer op de_6"},
            {{3, 15}, {20, 52}, Rule::HourAnHourOn,
             "de uurwijzer staat een_uur te ver: bij kwart_over_3 staat hij net voorbij de_3, de minuutwijzer op de_3",
             "de uurwijzer staat een_uur te ver: bij kwart_na_3 staat hij net voorbij de_3, de minuutwijzer op de_3"},
            {{3, 15}, {20, 28}, Rule::HourAnHourBack,
             "de uurwijzer moet nog een_uur verder: bij kwart_over_3 staat hij net voorbij de_3, de minuutwijzer op de_3",
             "de uurwijzer moet nog een_uur verder: bij kwart_na_3 staat hij net voorbij de_3, de minuutwijzer op de_3"},
            {{12, 15}, {45, 3}, Rule::Mirrored,
             "let op voor_en over: bij kwart_over_12 staat de minuutwijzer op de_3, niet op de_9",
             "let op voor_en na: bij kwart_na_12 staat de minuutwijzer op de_3, niet op de_9"},
            {{3, 45}, {15, 51}, Rule::Elsewhere, "de minuutwijzer hoort op de_9, de uurwijzer net voor_de_4",
             "de minuutwijzer hoort op de_9, de uurwijzer net voor_de_4"},
            {{3, 0}, {0, 0}, Rule::Elsewhere, "de minuutwijzer staat goed, de uurwijzer hoort op de_3",
             "de minuutwijzer staat juist, de uurwijzer hoort op de_3"},
            {{3, 20}, {50, 40}, Rule::Elsewhere, "de uurwijzer staat goed, de minuutwijzer hoort op de_4",
             "de uurwijzer staat juist, de minuutwijzer hoort op de_4"},
        };
        // The row name gives the asked time and the hands as minute/hourPlace. Both texts go
        // through written().
        for (const auto &r : rows)
            QTest::addRow("%d:%02d at %d/%d", r.asked.hour, r.asked.minute, r.hands.minute, r.hands.hourPlace)
                << r.asked << r.hands << r.rule << written(r.nederlands) << written(r.vlaams);
    }
    // The flags come from mistake(), so each sentence sees which hands are off exactly as grading
    // would report them.
    void mistakes()
    {
        QFETCH(Time, asked);
        QFETCH(Hands, hands);
        QFETCH(Rule, rule);
        QFETCH(QString, nederlands);
        QFETCH(QString, vlaams);
        // The same asked time, hands and Mistake are given for each variant; only the wording may
        // differ.
        QCOMPARE(mistakeSentence(asked, hands, mistake(rule, asked, hands), Variant::Netherlands), nederlands);
        QCOMPARE(mistakeSentence(asked, hands, mistake(rule, asked, hands), Variant::Flanders), vlaams);
    }

    // Where the hour hand belongs, at every place of one hour and at the turn from 12 to 1.
    void hourHand_data()
    {
        // Each row gives an asked time and the words for where the hour hand belongs at that time.
        QTest::addColumn<Time>("asked");
        QTest::addColumn<QString>("words");
        // One entry per 5 minutes past 3: on the 3; just past it up to 15; nearer the 3 at 20 and
        // 25; exactly between at 30; nearer the 4 at 35 and 40; just before the 4 from 45.
        const char *hourThree[] = {
            "op de_3",
            "net voorbij de_3", "net voorbij de_3", "net voorbij de_3",
            "tussen de_3 en de_4, dichter bij de_3", "tussen de_3 en de_4, dichter bij de_3",
            "tussen de_3 en de_4",
            "tussen de_3 en de_4, dichter bij de_4", "tussen de_3 en de_4, dichter bij de_4",
            "net voor_de_4", "net voor_de_4", "net voor_de_4",
        };
        // past 0..11 gives the minutes 0..55, paired with the entry for that many steps past the
        // hour.
        for (int past = 0; past < 12; ++past)
            QTest::addRow("3:%02d", past * 5) << Time{3, past * 5} << written(hourThree[past]);
        // The last three rows cover the turn: 12:00 on the 12, 12:30 between the 12 and the 1,
        // 11:55 just before the 12.
        QTest::newRow("12:00") << Time{12, 0} << written("op de_12");
        QTest::newRow("12:30") << Time{12, 30} << written("tussen de_12 en de_1");
        QTest::newRow("11:55") << Time{11, 55} << written("net voor_de_12");
    }
    void hourHand()
    {
        // Only the asked time and the expected words are fetched.
        QFETCH(Time, asked);
        QFETCH(QString, words);
        // Only the hour hand off, the minute hand right: the sentence names where it belongs.
        const Hands hands{asked.minute, (hourPlaceOf(asked) + 72) % hourPlaces};
        // The Mistake is passed directly: Elsewhere, minute hand right, hour hand off. The
        // sentence must open with the minute hand being right.
        QCOMPARE(mistakeSentence(asked, hands, {Rule::Elsewhere, false, true}, Variant::Netherlands),
                 written("de minuutwijzer staat goed, de uurwijzer hoort ") + words);
    }

    // Over every question and every position a pupil can set: a sentence for every mistake and
    // none for a right clock, each naming the asked time whole, and no time in any verdict with
    // a blank it could wrap at.
    void everyPosition()
    {
        // Every time phrase in both forms, with plain blanks. If a verdict contains one of these
        // that has a blank, it could wrap inside that time.
        QStringList brokenPhrases;
        for (const Variant v : {Variant::Netherlands, Variant::Flanders})
            for (const Time t : verder::allTimes())
                brokenPhrases << verder::phrase(t, v);
        // Walks each level's asked times and, below, every position a pupil can set at that level.
        for (const Level level : levels)
            for (const Time asked : askedTimes(level)) {
                // Kept for each asked time, so every combination of rule and flags is checked once
                // per question rather than for all 144 hour places.
                QSet<int> sentenced;
                for (int minute = 0; minute < 60; minute += minuteStep(level))
                    for (int place = 0; place < hourPlaces; ++place) {
                        const Hands hands{minute, place};
                        const Mistake m = mistakeOf(asked, hands, level);
                        // The two flags take the low two bits and the rule sits above them, so
                        // different combinations never share a key.
                        if (sentenced.contains(int(m.rule) * 4 + m.minuteHand * 2 + m.hourHand))
                            continue;
                        sentenced << int(m.rule) * 4 + m.minuteHand * 2 + m.hourHand;
                        for (const Variant v : {Variant::Netherlands, Variant::Flanders}) {
                            // Both texts are built for the same hands, and the context holds them
                            // for any failure message.
                            const QString why = mistakeSentence(asked, hands, m, v);
                            const QString verdict = wrongVerdict(asked, hands, v);
                            const QString context = QStringLiteral("%1:%2 at %3/%4: %5 / %6")
                                                        .arg(asked.hour).arg(asked.minute).arg(minute).arg(place)
                                                        .arg(verdict, why);
                            // A sentence is required for every mistake and forbidden for a right
                            // clock.
                            QVERIFY2(why.isEmpty() == (m.rule == Rule::None), qPrintable(context));
                            // Both the explanation and the verdict are searched. Phrases without a
                            // blank cannot wrap, so they are skipped.
                            for (const QString &text : {why, verdict})
                                for (const QString &p : brokenPhrases)
                                    if (p.contains(u' ') && text.contains(p))
                                        QFAIL(qPrintable(QStringLiteral("\"%1\" can wrap in %2").arg(p, context)));
                            // The asked phrase, with every blank made no-break, must appear in the
                            // verdict, so the asked time is named whole.
                            QVERIFY2(verdict.contains(QString(verder::phrase(asked, v)).replace(u' ', QChar::Nbsp)),
                                     qPrintable(context));
                        }
                    }
            }
    }
};

// No QApplication is created; the tests only call functions and compare strings.
QTEST_APPLESS_MAIN(tst_zinnen)
#include "tst_zinnen.moc"
