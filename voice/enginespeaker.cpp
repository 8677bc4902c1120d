// SPDX-License-Identifier: GPL-3.0-or-later
#include "voice/enginespeaker.h"

#include "voice/engine/module.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <cstdio>

namespace voice {

// The loader thread starts at construction; m_loader is declared last, so the mutex, engine and
// waiting text it uses already exist.
EngineSpeaker::EngineSpeaker()
    : m_loader([this] { load(); })
{
}

EngineSpeaker::~EngineSpeaker()
{
    // Joining before the reset means load can no longer store an engine once it is gone.
    m_loader.join();
    // The engine's own end is bounded: it gives the service a moment to let go, no more.
    std::lock_guard lock(m_mutex);
    m_engine.reset();
}

QStringList EngineSpeaker::modulePaths()
{
    const QString file = QStringLiteral(KLOK_VOICE_MODULE_FILE);
    return {QCoreApplication::applicationDirPath() + QStringLiteral("/voice/") + file,
            QStringLiteral(KLOK_VOICE_MODULE_DIR "/") + file};
}

void EngineSpeaker::load()
{
    QString why;
    std::unique_ptr<Speaker> engine;
    // The first path that exists and exports the symbol wins; why keeps only the last resolve
    // error, and stays empty when no file exists.
    for (const QString &path : modulePaths()) {
        if (!QFileInfo::exists(path))
            continue;
        QLibrary module(path);
        const auto create = reinterpret_cast<CreateSpeaker>(module.resolve(createSpeakerSymbol));
        if (!create) {
            why = module.errorString();
            continue;
        }
        // The module stays loaded for the rest of the program.
        engine.reset(create());
        break;
    }
    if (!engine) {
        std::fprintf(stderr, "klokkijken: --voorlezen: the speech module could not be loaded (%s); the game goes on "
                             "without a voice.\n",
                     qPrintable(why.isEmpty() ? modulePaths().join(QStringLiteral(" and ")) + QStringLiteral(" not found")
                                              : why));
        return;
    }
    std::lock_guard lock(m_mutex);
    // Under the lock a concurrent say lands either in m_waiting before this point or with the
    // engine after it, so nothing is lost.
    m_engine = std::move(engine);
    if (!m_waiting.isEmpty())
        m_engine->say(m_waiting);
    m_waiting.clear();
}

void EngineSpeaker::say(const QString &text)
{
    std::lock_guard lock(m_mutex);
    // Before loading ends each say overwrites m_waiting, so only the latest is said.
    if (m_engine)
        m_engine->say(text);
    else
        m_waiting = text;
}

void EngineSpeaker::stop()
{
    std::lock_guard lock(m_mutex);
    // Clearing keeps a late-loading engine from saying text that was already stopped.
    m_waiting.clear();
    if (m_engine)
        m_engine->stop();
}

void EngineSpeaker::hush()
{
    std::lock_guard lock(m_mutex);
    m_waiting.clear();
    if (m_engine)
        m_engine->hush();
}

} // namespace voice
