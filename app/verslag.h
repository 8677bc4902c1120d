// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The teacher's record of this run, when the command line asks for one: opened at the start,
// before any window, so a file that cannot be written ends the start in one line; from then on
// every round answered in the second part gets its line. Without --verslag it writes nothing.
// Its lines name this computer and the login of the user who plays.

#include "app/commandline.h"
#include "verder/oefening.h"
#include "verder/verslag.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

namespace app {

class Verslag {
public:
    // started: when the program started, on every line. told: where a later failure is said,
    // one line without its line break; the game goes on without the record.
    Verslag(const Options &options, const QDateTime &started, std::function<void(const QString &)> told);
    // The practice it follows holds on to it.
    Verslag(const Verslag &) = delete;
    Verslag &operator=(const Verslag &) = delete;

    // Empty when the record can be written or none was asked for; otherwise why it cannot be.
    QString open();

    // Every round answered from now on gets its line. The record must outlive the Oefening's
    // answered rounds.
    void follow(verder::Oefening &oefening);

private:
    std::optional<verder::VerslagWriter> m_writer;
};

// The login of the user this program runs as, as the system's accounts name it, or the user's
// number when none does.
QByteArray loginName();

// The file that --verslag names: %u is the login, so one desktop entry gives every pupil a
// file of their own; %% is a %, and any other % stays as it is.
QByteArray recordPath(const QByteArray &given, const QByteArray &login);

} // namespace app
