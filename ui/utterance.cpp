// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/utterance.h"

#include "ui/button.h"
#include "ui/label.h"
#include "ui/spokentext.h"
#include "ui/valuereading.h"

#include <QStringList>

namespace ui {

namespace {

template <class T>
void addOnce(QList<QPointer<T>> &list, T *item)
{
    if (!list.contains(item))
        list.append(item);
}

// Words of a screen that went away in the meantime are not said.
QStringList spoken(const QList<QPointer<Label>> &labels)
{
    QStringList parts;
    for (const QPointer<Label> &label : labels)
        if (label && label->window()->isVisible())
            parts << label->spokenCaption();
    return parts;
}

QStringList spoken(const QList<QPointer<ValueReading>> &readings)
{
    QStringList parts;
    for (const QPointer<ValueReading> &reading : readings)
        if (reading && reading->control()->window()->isVisible())
            parts << reading->words();
    return parts;
}

} // namespace

void Utterance::noteCaption(Label *label)
{
    if (label->reading() != Label::Reading::None)
        addOnce(m_changed, label);
}

void Utterance::noteOffered(Button *button)
{
    if (Label *question = button->question(); question && question->reading() != Label::Reading::None)
        addOnce(m_asked, question);
}

void Utterance::noteTurned(ValueReading *reading) { addOnce(m_turned, reading); }

QWidget *Utterance::screen() const
{
    for (const auto *labels : {&m_changed, &m_asked})
        for (const QPointer<Label> &label : *labels)
            if (label)
                return label->window();
    for (const QPointer<ValueReading> &reading : m_turned)
        if (reading)
            return reading->control()->window();
    return nullptr;
}

QString Utterance::take()
{
    QString labels = joinSentences(spoken(m_changed));
    if (labels.isEmpty())
        labels = joinSentences(spoken(m_asked));
    const QString text = joinSentences({labels, joinSentences(spoken(m_turned))});
    clear();
    return text;
}

void Utterance::clear()
{
    m_changed.clear();
    m_asked.clear();
    m_turned.clear();
}

} // namespace ui
