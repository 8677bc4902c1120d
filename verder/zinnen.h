// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every sentence of the second part, in Dutch and Flemish school words, made of the phrases
// of tijdwoorden: the menu's title, the quizzes' questions and verdicts, the minute sentence
// and the digital time, the lesson's lines, the tally and the summary, and what "zet de klok"
// asks and says about a clock. A screen asks for a sentence by what it means and shows it as
// it comes, lines joined by CR LF, in lower case as the first part writes its sentences.

#include "verder/tijdwoorden.h"
#include "verder/vergissing.h"
#include "verder/zetklokmodel.h"

#include <QList>
#include <QString>

namespace verder {

// The second part's menu title: "T A K T I K K E N  groep 4", in Flanders "... tweede leerjaar".
QString menuTitle(Variant variant);

// The two-step quizzes: first the minute hand, then, with its words known, the hour hand.
QString minuteQuestion();                             // " de rode minuutwijzer: ", " het is ... "
QString hourQuestion(int minute, Variant variant);    // " de blauwe uurwijzer: ", " het is kwart over ... "

// The verdict: right, with the minute sentence and the digital time under it, or wrong.
QString rightVerdict(Time time, Variant variant);     // " het is kwart over 3 "
QString wrongVerdict(Time time, Variant variant);     // "fout", " het is kwart over 3 "
QString minuteSentence(Time time, Variant variant);   // "de minuutwijzer staat op de 3:", "het is kwart over 3"
QString digitalTime(Time time, Variant variant);      // "03 : 15", "15 : 15", "", "kwart over 3"

// The time before and after noon alone: "03 : 15", "15 : 15".
QString digits(Time time);

// The minute lesson: the time, where the minute hand stands and what it is counted from,
// and beside it the digits under an empty line.
QString lessonStep(Time time, Variant variant);
QString lessonDigits(Time time);

// A kind of mistake as what is left to practise, in the screens' words, the same wherever it
// was made ("voor half en over half", "de minuutwijzer en de uurwijzer"), and its short name in
// the teacher's record ("voor half en over half", "wijzers verwisseld"). Empty when right.
QString practiceWords(Vergissing vergissing, Variant variant);
QString recordName(Vergissing vergissing, Variant variant);

// How many went right in this visit of a screen: "7 goed", Flemish "7 juist".
QString tally(int right, Variant variant);

// On the way out of an activity: how many of the rounds went right and, when some went wrong,
// under an empty line, what to practise, each kind on a line of its own that never wraps:
// "je had er 12 van de 15 goed", "", "nog oefenen:", "voor half en over half", "welk uur het is".
QString summary(int right, int rounds, const QList<Vergissing> &practise, Variant variant);

namespace zetklok {

QString levelName(Level level);                       // "hele uren" .. "vijf minuten"
QString questionText(Time time, Variant variant);     // "", "zet de klok op kwart voor 4"

// What the clock shows, as a hand's value: "half 4", "ongeveer half 5", "tussen half 4 en half 5".
QString shownInWords(Hands hands, Variant variant);

// Why a key on the minute hand moves nothing at this level; empty where every key moves it.
QString minuteHandStays(Level level);

// A wrong clock: the time asked and what the clock shows instead. With the mistake's one
// sentence beside it, a seven-year-old's reason. A time or "de 3" never wraps inside.
QString wrongVerdict(Time asked, Hands hands, Variant variant);
QString mistakeSentence(Time asked, Hands hands, Mistake mistake, Variant variant);

} // namespace zetklok

} // namespace verder
