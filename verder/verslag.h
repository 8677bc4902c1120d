// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The record a teacher asks for: one line per answered round, appended to a file that a
// Dutch or Belgian spreadsheet opens in columns (UTF-8, fields split by semicolons, a header
// line when the file is new). Every line is on disk as soon as the round is answered, so a
// program killed halfway loses nothing, and it is there whole or not at all. A class may
// share one file: each line names the computer and the login, and the programs writing to it
// take turns. A file that cannot be written at the start is the caller's to report; one that
// fails later is told once, and the game goes on without it.

#include "verder/tijdwoorden.h"
#include "verder/vergissing.h"
#include "verder/zetklokmodel.h"

#include <QByteArray>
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

// Who played the rounds: the last two columns, which tell apart the pupils of a shared file.
struct Speler {
    QString computer;
    QString login;
};

class VerslagWriter {
public:
    // path: the file's name as the system takes it, bytes that need not be UTF-8. told: where a
    // later failure is told, one line without its line break.
    VerslagWriter(QByteArray path, QDateTime started, Variant variant, Speler speler,
                  std::function<void(const QString &)> told);

    // Opens the file, or says in one line why it cannot be written: it is not a regular file
    // (a folder, a named pipe, a device), or the system refuses it, in the system's words.
    QString open();

    // Appends the round; after a failure, nothing.
    void write(const Ronde &ronde);
    bool writing() const { return m_writing; }

private:
    void fail(const QString &reason);

    QByteArray m_path;
    QDateTime m_started;
    Variant m_variant;
    Speler m_speler;
    std::function<void(const QString &)> m_told;
    bool m_writing = false;
};

// A file name as the record's lines on stderr show it: UTF-8 as it is; a byte that is not, and
// a control character, as \xNN, so the name stays on its one line.
QString shownName(const QByteArray &path);

// A time as the record writes it: "3:25", "12:05".
QString recordDigits(Time time);
// A clock the pupil set, as the record writes it: "3:25", or roughly when the hour hand stands
// off the minute hand's place: "ongeveer 3:25", "tussen 3:25 en 4:25".
QString recordSet(zetklok::Hands hands);

} // namespace verder
