// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The record a teacher asks for: one line per answered round, appended to a file that a
// Dutch or Belgian spreadsheet opens in columns (UTF-8, fields split by semicolons, a header
// line when the file is new). Every line is on disk as soon as the round is answered, so a
// program killed halfway loses nothing. A file that cannot be written at the start is the
// caller's to report; one that fails later is told once, and the game goes on without it.

#include "verder/tijdwoorden.h"
#include "verder/vergissing.h"
#include "verder/zetklokmodel.h"

#include <QDateTime>
#include <QString>
#include <functional>

namespace verder {

// One answered round.
struct Ronde {
    QDateTime at;
    QString activity;  // "kwartier", "vijf minuten", "zet de klok"
    QString level;     // "kwartieren", "vijf minuten", "hele uren", ...
    Time asked;
    QString answer;    // the words chosen, or the time set, in recordSet
    Vergissing vergissing;
};

class VerslagWriter {
public:
    // told: where a later failure is told, one line without its line break.
    VerslagWriter(QString path, QDateTime started, Variant variant, std::function<void(const QString &)> told);

    // Opens the file, or says in one line why it cannot be written.
    QString open();

    // Appends the round; after a failure, nothing.
    void write(const Ronde &ronde);
    bool writing() const { return m_writing; }

private:
    bool append(const QByteArray &line, QString *problem);
    void fail(const QString &reason);

    QString m_path;
    QDateTime m_started;
    Variant m_variant;
    std::function<void(const QString &)> m_told;
    bool m_writing = false;
};

// A time as the record writes it: "3:25", "12:05".
QString recordDigits(Time time);
// A clock the pupil set, as the record writes it: "3:25", or roughly when the hour hand stands
// off the minute hand's place: "ongeveer 3:25", "tussen 3:25 en 4:25".
QString recordSet(zetklok::Hands hands);

} // namespace verder
