// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A control the pupil turns with the keys (a clock hand) and what it then shows, in words, told
// on the one route of what the screens say (ui/utterance.h): the voice reads the words once the
// keys rest, screen readers are told them after each step. The screen marks the control where
// it builds it, as it marks the labels that are read.

#include <QObject>
#include <QString>
#include <functional>

class QWidget;

namespace ui {

class ValueReading final : public QObject {
    Q_OBJECT
public:
    using Words = std::function<QString()>;

    // Marks `control` as read when turned; `words` gives what it shows at that moment.
    static ValueReading *mark(QWidget *control, Words words);
    // The mark of `control`, or null.
    static ValueReading *of(const QWidget *control);

    QWidget *control() const;
    QString words() const { return m_words ? m_words() : QString(); }

    // The control calls this when a key or a screen reader turned it. A pointer dragging it
    // does not: the pupil sees where it goes.
    void noteTurned();

private:
    ValueReading(QWidget *control, Words words);

    Words m_words;
};

} // namespace ui
