// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the voice needs of a speech engine. The program speaks only through this, so the
// tests can stand in for the engine and the engine can live in a module of its own.

#include <QString>

namespace voice {

class Speaker {
public:
    virtual ~Speaker() = default;
    // Starts saying text at once, cutting whatever is being said. Never blocks.
    virtual void say(const QString &text) = 0;
    // Falls silent.
    virtual void stop() = 0;
    // The program ends now: what was said stops with it. Never waits on the speech service.
    virtual void hush() {}
};

} // namespace voice
