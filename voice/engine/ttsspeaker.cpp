// SPDX-License-Identifier: GPL-3.0-or-later
// The speech module: Qt TextToSpeech through speech-dispatcher, with a Dutch voice. The
// engine lives on a thread of its own, so that connecting to the service (which may first
// have to start it) and speaking never hold up the game. Whatever goes wrong is said in one
// line on stderr, and the game goes on silent.

#include "voice/engine/module.h"

#include <QLocale>
#include <QMetaObject>
#include <QTextToSpeech>
#include <QThread>
#include <atomic>
#include <cstdio>
#include <memory>

namespace voice {

namespace {

void giveUp(const QString &why)
{
    std::fprintf(stderr, "klokkijken: --voorlezen: %s; the game goes on without a voice.\n", qPrintable(why));
    std::fflush(stderr);
}

// Lives on the engine's thread; everything reaches it as queued calls, in order.
class Mouth : public QObject {
public:
    void open()
    {
        const QString engine = QStringLiteral("speechd");
        if (!QTextToSpeech::availableEngines().contains(engine)) {
            giveUp(QStringLiteral("Qt's speech-dispatcher plugin is missing (Debian package qt6-speech-speechd-plugin)"));
            return;
        }
        m_tts = new QTextToSpeech(engine, this);
        if (m_tts->state() == QTextToSpeech::Error) {
            giveUp(QStringLiteral("the speech service cannot be used (speech-dispatcher: %1)").arg(m_tts->errorString()));
            return drop();
        }
        const QList<QLocale> locales = m_tts->availableLocales();
        const QLocale *dutch = nullptr;
        for (const QLocale &l : locales)
            if (l.language() == QLocale::Dutch && (!dutch || l.territory() == QLocale::Netherlands))
                dutch = &l;
        if (!dutch) {
            giveUp(QStringLiteral("the speech service has no Dutch voice (for espeak-ng: Debian package "
                                  "speech-dispatcher-espeak-ng)"));
            return drop();
        }
        m_tts->setLocale(*dutch);
        // Errors once speaking are not repeated at every sentence.
        connect(m_tts, &QTextToSpeech::errorOccurred, this, [this](QTextToSpeech::ErrorReason, const QString &why) {
            if (!m_complained)
                giveUp(QStringLiteral("the speech service failed (%1)").arg(why));
            m_complained = true;
        });
    }
    void say(const QString &text)
    {
        if (!m_tts)
            return;
        // speech-dispatcher queues a new message behind the one being said; cancel it first.
        m_tts->stop(QTextToSpeech::BoundaryHint::Default);
        m_tts->say(text);
    }
    void stop()
    {
        if (m_tts)
            m_tts->stop(QTextToSpeech::BoundaryHint::Default);
    }
    void close() { drop(); }

private:
    void drop()
    {
        delete m_tts;
        m_tts = nullptr;
    }

    QTextToSpeech *m_tts = nullptr;
    bool m_complained = false;
};

class TtsSpeaker final : public Speaker {
public:
    TtsSpeaker()
    {
        m_thread->setObjectName(QStringLiteral("klokkijken voice"));
        m_mouth->moveToThread(m_thread);
        m_thread->start(QThread::LowPriority);
        call([](Mouth &m) { m.open(); });
    }
    ~TtsSpeaker() override
    {
        call([](Mouth &m) { m.close(); });
        m_thread->quit();
        // A service that does not answer must not hold up the end of the program: then both
        // are left behind rather than destroyed under the running thread.
        if (!m_thread->wait(2000)) {
            std::fputs("klokkijken: --voorlezen: the speech service did not let go in time.\n", stderr);
            return;
        }
        delete m_mouth;
        delete m_thread;
    }
    // Opening the service lists every voice it has (espeak-ng alone brings thousands), which
    // takes seconds; whatever was asked for meanwhile is said once it is open, but only the
    // latest of it: each call that reaches the engine after a newer one is dropped.
    void say(const QString &text) override
    {
        const int generation = ++m_generation;
        call([this, text, generation](Mouth &m) {
            if (generation == m_generation)
                m.say(text);
        });
    }
    void stop() override
    {
        ++m_generation;
        call([](Mouth &m) { m.stop(); });
    }

private:
    template <class F>
    void call(F f)
    {
        Mouth *mouth = m_mouth;
        QMetaObject::invokeMethod(mouth, [mouth, f] { f(*mouth); }, Qt::QueuedConnection);
    }

    std::atomic<int> m_generation{0};
    QThread *m_thread = new QThread;
    Mouth *m_mouth = new Mouth;
};

} // namespace

} // namespace voice

extern "C" Q_DECL_EXPORT voice::Speaker *klokkijken_voice_create() { return new voice::TtsSpeaker; }
