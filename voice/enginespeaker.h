// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real voice: the speech service's Dutch voice, through speech-dispatcher's client library
// in a module of its own (klokkijken-voice.so). The module, and with it the speech libraries, is
// loaded only when asked for, on a thread of its own from the start, so that the service (which
// may first have to be started) is ready as soon as it can be without holding up the first
// window; until then the last thing to say waits.

#include "voice/speaker.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <mutex>
#include <thread>

namespace voice {

class EngineSpeaker final : public Speaker {
public:
    EngineSpeaker();
    ~EngineSpeaker() override;

    void say(const QString &text) override;
    void stop() override;
    void hush() override;

    // Where the module is looked for: beside the program in the build tree, then where it is installed.
    static QStringList modulePaths();

private:
    void load();

    std::mutex m_mutex;
    std::unique_ptr<Speaker> m_engine;
    QString m_waiting;
    std::thread m_loader;
};

} // namespace voice
