// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/utterance.h"

#include "ui/button.h"
#include "ui/label.h"
#include "ui/spokentext.h"
#include "ui/valuereading.h"

#include <QApplication>
#include <QStringList>
#include <QTimer>
#include <vector>

namespace ui {

namespace {

template <class T>
void addOnce(QList<QPointer<T>> &list, T *item)
{
    if (!list.contains(item))
        list.append(item);
}

QStringList spoken(const QList<QPointer<Label>> &labels)
{
    QStringList parts;
    for (const QPointer<Label> &label : labels)
        if (label && label->window()->isVisible())
            parts << label->spokenCaption();
    return parts;
}

struct Listener {
    QPointer<QObject> owner;
    std::function<bool()> hears;
    std::function<void(const Told &)> told;
};

// Gathers what one handler gives to read and tells it once the handler has run.
class Gatherer : public QObject {
public:
    static Gatherer &instance()
    {
        if (!gatherer)
            gatherer = new Gatherer(qApp);
        return *gatherer;
    }
    static bool waiting() { return gatherer && gatherer->m_afterHandler.isActive(); }
    static bool asks() { return gatherer && !gatherer->m_asked.isEmpty(); }

    void listen(Listener listener) { m_listeners.push_back(std::move(listener)); }

    bool heard()
    {
        std::erase_if(m_listeners, [](const Listener &l) { return !l.owner; });
        for (const Listener &l : m_listeners)
            if (l.hears())
                return true;
        return false;
    }

    void noteLabel(QList<QPointer<Label>> &into, Label *label)
    {
        addOnce(into, label);
        m_turnedLast = false;
        m_afterHandler.start();
    }
    void noteCaption(Label *label) { noteLabel(m_changed, label); }
    void noteAsked(Label *question) { noteLabel(m_asked, question); }
    void noteTurned(ValueReading *reading)
    {
        addOnce(m_turned, reading);
        m_turnedLast = true;
        m_afterHandler.start();
    }

private:
    explicit Gatherer(QObject *parent)
        : QObject(parent)
    {
        m_afterHandler.setSingleShot(true);
        m_afterHandler.setInterval(0);
        connect(&m_afterHandler, &QTimer::timeout, this, &Gatherer::tell);
    }

    void tell()
    {
        Told told;
        told.words = joinSentences(spoken(m_changed));
        if (told.words.isEmpty())
            told.words = joinSentences(spoken(m_asked));
        told.shown = !m_changed.isEmpty() || !m_asked.isEmpty();
        told.asks = !m_asked.isEmpty();
        told.turnedLast = m_turnedLast;
        // The screen of the words: a handler that puts its screen away and brings up another
        // (Stop and the summary) changes labels on both, and the words are the one shown.
        for (const bool shownOnly : {true, false})
            for (const auto *labels : {&m_changed, &m_asked})
                for (const QPointer<Label> &label : *labels)
                    if (label && !told.screen && (!shownOnly || label->window()->isVisible()))
                        told.screen = label->window();
        for (const QPointer<ValueReading> &reading : std::as_const(m_turned)) {
            if (!reading)
                continue;
            told.turned << reading;
            if (!told.screen)
                told.screen = reading->control()->window();
        }
        m_changed.clear();
        m_asked.clear();
        m_turned.clear();
        m_turnedLast = false;
        // A listener may add another while it is told.
        const std::vector<Listener> listeners = m_listeners;
        for (const Listener &l : listeners)
            if (l.owner)
                l.told(told);
    }

    static inline QPointer<Gatherer> gatherer;

    std::vector<Listener> m_listeners;
    QList<QPointer<Label>> m_changed;
    QList<QPointer<Label>> m_asked;
    QList<QPointer<ValueReading>> m_turned;
    bool m_turnedLast = false;
    QTimer m_afterHandler;
};

} // namespace

namespace utterance {

void noteCaption(Label *label)
{
    if (label->reading() != Label::Reading::None && Gatherer::instance().heard())
        Gatherer::instance().noteCaption(label);
}

void noteOffered(Button *button)
{
    Label *question = button->question();
    if (question && question->reading() != Label::Reading::None && Gatherer::instance().heard())
        Gatherer::instance().noteAsked(question);
}

void noteTurned(ValueReading *reading)
{
    if (Gatherer::instance().heard())
        Gatherer::instance().noteTurned(reading);
}

void listen(QObject *owner, std::function<bool()> hears, std::function<void(const Told &)> told)
{
    Gatherer::instance().listen({owner, std::move(hears), std::move(told)});
}

bool waiting() { return Gatherer::waiting(); }
bool asks() { return Gatherer::asks(); }

} // namespace utterance

} // namespace ui
