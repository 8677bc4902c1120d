// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/utterance.h"

#include "ui/button.h"
#include "ui/label.h"
#include "ui/spokentext.h"

#include <QStringList>

namespace ui {

namespace {

void addOnce(QList<QPointer<Label>> &labels, Label *label)
{
    if (!labels.contains(label))
        labels.append(label);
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

QWidget *Utterance::screen() const
{
    for (const auto *labels : {&m_changed, &m_asked})
        for (const QPointer<Label> &label : *labels)
            if (label)
                return label->window();
    return nullptr;
}

QString Utterance::take()
{
    QString text = joinSentences(spoken(m_changed));
    if (text.isEmpty())
        text = joinSentences(spoken(m_asked));
    clear();
    return text;
}

void Utterance::clear()
{
    m_changed.clear();
    m_asked.clear();
}

} // namespace ui
