// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/valuereading.h"

#include "ui/utterance.h"

#include <QWidget>

namespace ui {

ValueReading::ValueReading(QWidget *control, Words words)
    : QObject(control)
    , m_words(std::move(words))
{
    setObjectName(QStringLiteral("valueReading"));
}

ValueReading *ValueReading::mark(QWidget *control, Words words)
{
    if (ValueReading *existing = of(control)) {
        existing->m_words = std::move(words);
        return existing;
    }
    return new ValueReading(control, std::move(words));
}

ValueReading *ValueReading::of(const QWidget *control)
{
    return control->findChild<ValueReading *>(QString(), Qt::FindDirectChildrenOnly);
}

QWidget *ValueReading::control() const { return static_cast<QWidget *>(parent()); }

void ValueReading::noteTurned() { utterance::noteTurned(this); }

} // namespace ui
