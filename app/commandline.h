// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line, read before anything needs a display: --help and --version answer
// and end; anything not understood ends with one line on stderr and status 2.

#include <QString>
#include <QStringList>
#include <optional>

namespace app {

struct Options {
    bool voorlezen = false;  // read the screens aloud in Dutch
};

// Qt's own options that choose where the program shows, handed on to Qt as they came; the
// start-up checks read them in place of QT_QPA_PLATFORM and DISPLAY.
struct QtOptions {
    QString platform;  // -platform
    QString display;   // -display
};

struct CommandLine {
    std::optional<Options> run;  // set: start the game with these options
    int exitCode = 0;            // otherwise: end with this status...
    QString out;                 // ...after printing this on stdout
    QString err;                 // and this on stderr
    QtOptions qt;                // with run: where to show
};

CommandLine parseCommandLine(const QStringList &arguments);

} // namespace app
