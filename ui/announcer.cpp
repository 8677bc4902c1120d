// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/announcer.h"

#include "ui/accessibility.h"
#include "ui/screenreaders.h"
#include "ui/spokentext.h"
#include "ui/utterance.h"
#include "ui/valuereading.h"

#include <QAccessible>
#include <QApplication>
#include <QHideEvent>
#include <QPointer>
#include <QStringList>
#include <QTimer>

namespace ui {

namespace {

bool screenReaderListens() { return QAccessible::isActive(); }

Announcer *announcerOf(QWidget *screen)
{
    if (auto *existing = screen->findChild<Announcer *>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new Announcer(screen);
}

// Tells what a handler said one turn after the voice hears it, so that the focus the keyboard
// moves on from a hidden button has settled.
class Teller : public QObject {
public:
    explicit Teller(QObject *parent)
        : QObject(parent)
    {
        utterance::listen(this, screenReaderListens, [this](const Told &told) { note(told); });
    }

    static inline QPointer<Teller> teller;

    bool telling() const { return m_telling; }
    bool asks() const { return m_asks; }

private:
    void note(const Told &told)
    {
        if (!screenReaderListens())
            return;
        for (const QPointer<ValueReading> &reading : told.turned)
            if (reading && screenreaders::tellTurned(reading->control()))
                m_turned << reading;
        if (told.screen && !m_screen)
            m_screen = told.screen;
        m_words = joinSentences({m_words, told.words});
        m_asks = m_asks || told.asks;
        if (!m_telling) {
            m_telling = true;
            QTimer::singleShot(0, this, &Teller::tell);
        }
    }

    void tell()
    {
        QStringList turned;
        for (const QPointer<ValueReading> &reading : std::as_const(m_turned))
            if (reading && reading->control()->window()->isVisible())
                turned << reading->words();
        const QString text = joinSentences({m_words, joinSentences(turned)});
        QPointer<QWidget> screen = m_screen;
        m_telling = m_asks = false;
        m_words.clear();
        m_turned.clear();
        m_screen = nullptr;
        // A screen that went in the meantime has no one to tell.
        if (screen && screen->isVisible() && !text.isEmpty())
            announcerOf(screen)->announce(text);
    }

    bool m_telling = false;  // the handler's end has come, the words are not told yet
    bool m_asks = false;
    QString m_words;
    QList<QPointer<ValueReading>> m_turned;
    QPointer<QWidget> m_screen;
};

} // namespace

Announcer::Announcer(QWidget *screen)
    : QWidget(screen)
{
    accessibility::install();
    setObjectName(QStringLiteral("announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    show();
}

void Announcer::announce(const QString &text)
{
    m_text = text;
    screenreaders::announce(this, text);
}

void Announcer::hideEvent(QHideEvent *event)
{
    // Its screen goes: what it said belongs to this visit, and a reader that comes across the
    // screen at the next one would find it still there.
    if (!event->spontaneous() && !m_text.isEmpty()) {
        m_text.clear();
        screenreaders::withdraw(this);
    }
    QWidget::hideEvent(event);
}

namespace announcements {

void install()
{
    if (!Teller::teller && qApp)
        Teller::teller = new Teller(qApp);
}

bool verdictWaiting()
{
    const bool telling = Teller::teller && Teller::teller->telling();
    if (!screenReaderListens() || !(utterance::waiting() || telling))
        return false;
    return !utterance::asks() && !(telling && Teller::teller->asks());
}

} // namespace announcements

} // namespace ui
