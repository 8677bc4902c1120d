// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real voice: the speech service's Dutch voice, through Qt TextToSpeech in a module of
// its own (klokkijken-voice.so). The module, and with it the speech libraries, is loaded only
// when asked for, after the first window is on screen; until then the last thing to say waits.

#include "voice/speaker.h"

#include <QObject>
#include <QString>
#include <memory>

namespace voice {

class EngineSpeaker final : public QObject, public Speaker {
    Q_OBJECT
public:
    EngineSpeaker();
    ~EngineSpeaker() override;

    void say(const QString &text) override;
    void stop() override;

    // Where the module is looked for: beside the program in the build tree, then where it is installed.
    static QStringList modulePaths();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void load();

    std::unique_ptr<Speaker> m_engine;
    bool m_tried = false;
    QString m_waiting;
};

} // namespace voice
