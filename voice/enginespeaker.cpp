// SPDX-License-Identifier: GPL-3.0-or-later
#include "voice/enginespeaker.h"

#include "voice/engine/module.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QLibrary>
#include <QWindow>
#include <cstdio>

namespace voice {

EngineSpeaker::EngineSpeaker()
{
    // The first window on screen is the moment to load: start-up is not made longer.
    qApp->installEventFilter(this);
}

EngineSpeaker::~EngineSpeaker()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

bool EngineSpeaker::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Expose && !m_tried) {
        if (auto *window = qobject_cast<QWindow *>(watched); window && window->isExposed()) {
            m_tried = true;
            qApp->removeEventFilter(this);
            QMetaObject::invokeMethod(this, &EngineSpeaker::load, Qt::QueuedConnection);
        }
    }
    return false;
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
        m_engine.reset(create());
        break;
    }
    if (!m_engine) {
        std::fprintf(stderr, "klokkijken: --voorlezen: the speech module could not be loaded (%s); the game goes on "
                             "without a voice.\n",
                     qPrintable(why.isEmpty() ? modulePaths().join(QStringLiteral(" and ")) + QStringLiteral(" not found")
                                              : why));
        return;
    }
    if (!m_waiting.isEmpty())
        m_engine->say(m_waiting);
    m_waiting.clear();
}

void EngineSpeaker::say(const QString &text)
{
    if (m_engine)
        m_engine->say(text);
    else
        m_waiting = text;
}

void EngineSpeaker::stop()
{
    m_waiting.clear();
    if (m_engine)
        m_engine->stop();
}

} // namespace voice
