// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/announcer.h"

#include "ui/button.h"
#include "ui/label.h"
#include "ui/utterance.h"
#include "ui/valuereading.h"

#include <QAccessible>
#include <QAccessibleWidget>
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleAnnouncementEvent>
#endif
#include <QApplication>
#include <QPointer>
#include <QTimer>

namespace ui {

namespace {

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// Qt before 6.8 has no announcement event. A screen reader speaks a notification that shows,
// wherever the focus is (Orca 43: "object:state-changed:showing" of the notification role), and
// leaves out the word "notification" for one inside a status bar: the announcer is an empty
// status bar whose one child is a notice that shows anew, its name the words.
class NoticeAccessible : public QAccessibleInterface {
public:
    explicit NoticeAccessible(Announcer *announcer)
        : m_announcer(announcer)
    {
    }

    bool isValid() const override { return m_announcer; }
    QObject *object() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_announcer.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        return isValid() && t == QAccessible::Name ? m_announcer->text() : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override { return QRect(); }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        s.invisible = !isValid() || m_announcer->text().isEmpty();
        return s;
    }

private:
    QPointer<Announcer> m_announcer;
};

class AnnouncerAccessible : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(Announcer *announcer)
        : QAccessibleWidget(announcer, QAccessible::StatusBar)
        , m_notice(QAccessible::registerAccessibleInterface(new NoticeAccessible(announcer)))
    {
    }
    ~AnnouncerAccessible() override { QAccessible::deleteAccessibleInterface(m_notice); }

    int childCount() const override { return 1; }
    QAccessibleInterface *child(int index) const override { return index == 0 ? notice() : nullptr; }
    int indexOfChild(const QAccessibleInterface *child) const override { return child == notice() ? 0 : -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *notice() const { return QAccessible::accessibleInterface(m_notice); }

private:
    QAccessible::Id m_notice;
};

QAccessibleInterface *announcerInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String("ui::Announcer"))
        return new AnnouncerAccessible(static_cast<Announcer *>(object));
    return nullptr;
}
#endif

// Gathers what one handler gives to read and announces it once the handler has run.
class Gatherer : public QObject {
public:
    static Gatherer &instance()
    {
        if (!gatherer)
            gatherer = new Gatherer(qApp);
        return *gatherer;
    }
    static bool verdictWaiting()
    {
        return gatherer && (gatherer->m_afterHandler.isActive() || gatherer->m_telling)
            && !gatherer->m_utterance.asks();
    }

    void noteCaption(Label *label)
    {
        m_utterance.noteCaption(label);
        m_afterHandler.start();
    }
    void noteOffered(Button *button)
    {
        m_utterance.noteOffered(button);
        m_afterHandler.start();
    }
    void noteTurned(ValueReading *reading)
    {
        m_utterance.noteTurned(reading);
        m_afterHandler.start();
    }

private:
    explicit Gatherer(QObject *parent)
        : QObject(parent)
    {
        m_afterHandler.setSingleShot(true);
        m_afterHandler.setInterval(0);
        // One turn later than the handler's end, so that the focus the keyboard moves on from a
        // hidden button has settled.
        connect(&m_afterHandler, &QTimer::timeout, this, [this] {
            m_telling = true;
            QTimer::singleShot(0, this, &Gatherer::tell);
        });
    }

    void tell()
    {
        m_telling = false;
        QWidget *screen = m_utterance.screen();
        const QString text = m_utterance.take();
        if (screen && !text.isEmpty())
            Announcer::of(screen)->announce(text);
    }

    static inline QPointer<Gatherer> gatherer;

    Utterance m_utterance;
    QTimer m_afterHandler;
    bool m_telling = false;  // the handler's end has come, the words are not told yet
};

} // namespace

Announcer::Announcer(QWidget *screen)
    : QWidget(screen)
{
    setObjectName(QStringLiteral("announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    show();
}

Announcer *Announcer::of(QWidget *screen)
{
    if (auto *existing = screen->findChild<Announcer *>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // Before the first one is made, so that a screen reader never sees it as a plain widget.
    static const bool installed = (QAccessible::installFactory(announcerInterface), true);
    Q_UNUSED(installed);
#endif
    return new Announcer(screen);
}

void Announcer::announce(const QString &text)
{
    m_text = text;
    emit announced(text);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(this, text);
    QAccessible::updateAccessibility(&event);
#else
    // The name change tells readers that the name they may keep is old; the notice showing anew
    // is what is spoken.
    auto *self = dynamic_cast<AnnouncerAccessible *>(QAccessible::queryAccessibleInterface(this));
    if (!self)
        return;
    for (QAccessible::Event change : {QAccessible::NameChanged, QAccessible::ObjectHide, QAccessible::ObjectShow}) {
        QAccessibleEvent event(self->notice(), change);
        QAccessible::updateAccessibility(&event);
    }
#endif
}

namespace announcements {

namespace {
bool playedReader = false;
} // namespace

bool listening() { return playedReader || QAccessible::isActive(); }
void setListening(bool on) { playedReader = on; }

void noteCaption(Label *label)
{
    if (listening() && label->reading() != Label::Reading::None)
        Gatherer::instance().noteCaption(label);
}

void noteOffered(Button *button)
{
    if (listening() && button->question())
        Gatherer::instance().noteOffered(button);
}

bool verdictWaiting() { return Gatherer::verdictWaiting(); }

void noteTurned(ValueReading *reading)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // A focused control's value text is read with its new value (Orca 48); told as well, the
    // words would come twice.
    if (reading->control()->hasFocus())
        return;
#endif
    if (listening())
        Gatherer::instance().noteTurned(reading);
}

} // namespace announcements

} // namespace ui
