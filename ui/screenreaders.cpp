// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/screenreaders.h"

#include "ui/accessible.h"
#include "ui/announcer.h"
#include "ui/valuereading.h"

#include <QAccessible>
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleAnnouncementEvent>
#endif
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace ui::screenreaders {

namespace {

// ---- Announcements.
// Qt before 6.8 has no announcement event. A screen reader speaks a notification that shows,
// wherever the focus is (Orca 43: "object:state-changed:showing" of the notification role), and
// leaves out the word "notification" for one inside a status bar: the announcer is an empty
// status bar whose one child is a notice that shows anew, its name the words. Qt 6.8 and Orca 48
// have the announcement event itself.
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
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
#endif

// ---- The keyboard's focus.
// Qt hands the focus of a control being hidden on at once, along the tab order, to a control
// the same handler may hide next: as an answer column hides button by button, the focus runs
// down it, and where none is left to take it, Qt tells of a focus on the hidden control as it
// takes the focus away. Screen readers would read every step ("9 uur", "10 uur", ...) and may
// drop the words that follow as a flood. They are told only where the focus settles, once the
// handler has run; where the focus goes stays as it was.
// A mouse press gives the pressed button the focus before its click hides it: that focus too
// is told once the click has been handled, where it then is.
// A handler that gave a verdict to read is heard by its words alone: where the focus settles
// after the hidden answers is not told then. A screen reader says what it is told in turn: the
// button read first ("Start push button", Orca 43) kept the verdict waiting for seconds after
// the key that answered, and a focus told after the words cuts them short (Orca 46 and later
// stop speaking as the focus moves). The reader learns of the focus at its next move; Enter
// and Space press where it is all the same. Answers brought up with a question are told where
// the focus settles on them, as before.
QPointer<QWidget> handingOn;   // the control whose focus Qt is handing on as it hides
QPointer<QWidget> toldFocus;   // the control screen readers were last told has the focus
bool focusHeldBack = false;
bool mousePressed = false;
bool focusUntold = false;      // the focus moves on after a hidden control while a verdict waits

void tellScreenReaders(QAccessibleEvent *event)
{
    if (event->type() == QAccessible::Focus) {
        auto *control = qobject_cast<QWidget *>(event->object());
        if (handingOn || mousePressed) {
            focusHeldBack = true;
            return;
        }
        if (focusUntold)
            return;
        if (control && !control->isWindow() && !control->hasFocus())
            return;
        toldFocus = control;
    }
    // Without a handler, Qt gives the event to the platform's screen reader bridge.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(tellScreenReaders);
}

void tellSettledFocus()
{
    if (announcements::verdictWaiting())
        return;
    QWidget *focus = QApplication::focusWidget();
    if (!focus || focus == toldFocus || !focus->isVisible())
        return;
    QAccessibleEvent event(focus, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

// Sees every hide and mouse press of the program before the keyboard's watch does.
class FocusWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            mousePressed = true;
            break;
        case QEvent::MouseButtonRelease:
            // Once the release, and the click it makes, has been handled.
            QTimer::singleShot(0, qApp, [] {
                mousePressed = false;
                if (focusHeldBack && !handingOn) {
                    focusHeldBack = false;
                    tellSettledFocus();
                }
            });
            break;
        case QEvent::Hide: {
            // Sent to a control hidden by itself before Qt moves its focus on; one hidden with
            // its parent is not hidden itself, and gets no HideToParent.
            auto *control = qobject_cast<QWidget *>(watched);
            if (control && !control->isWindow() && control->isHidden() && control->hasFocus() && !handingOn)
                handingOn = control;
            break;
        }
        case QEvent::HideToParent: {
            // Sent as the last step of hiding a control, after Qt has tried to move its focus on.
            auto *control = qobject_cast<QWidget *>(watched);
            if (control && control == handingOn) {
                handingOn = nullptr;
                if (focusHeldBack) {
                    focusHeldBack = false;
                    QTimer::singleShot(0, qApp, tellSettledFocus);
                }
            }
            break;
        }
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }
};

// ---- The interfaces.

QAccessibleInterface *frameInterface(QObject *object)
{
    // A frame only holds controls. Qt would make it a frame, a screen reader's word for a
    // window, and Orca (43, 48) then drops the focus of a button in it for a window that is
    // not active: the entry button would never be read.
    return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Client);
}

} // namespace

void install()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    accessibility::addInterface("ui::Frame", frameInterface);
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    accessibility::addInterface("ui::Announcer", [](QObject *object) -> QAccessibleInterface * {
        return new AnnouncerAccessible(static_cast<Announcer *>(object));
    });
#endif
}

void announce(Announcer *announcer, const QString &words)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(announcer, words);
    QAccessible::updateAccessibility(&event);
#else
    Q_UNUSED(words);
    // The name change tells readers that the name they may keep is old; the notice showing anew
    // is what is spoken.
    auto *self = dynamic_cast<AnnouncerAccessible *>(QAccessible::queryAccessibleInterface(announcer));
    if (!self)
        return;
    for (QAccessible::Event change : {QAccessible::NameChanged, QAccessible::ObjectHide, QAccessible::ObjectShow}) {
        QAccessibleEvent event(self->notice(), change);
        QAccessible::updateAccessibility(&event);
    }
#endif
}

void withdraw(Announcer *announcer)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // An announcement leaves nothing behind.
    Q_UNUSED(announcer);
#else
    // The notice keeps the words as its name while it shows: it hides, nameless.
    if (!QAccessible::isActive())
        return;
    auto *self = dynamic_cast<AnnouncerAccessible *>(QAccessible::queryAccessibleInterface(announcer));
    if (!self)
        return;
    for (QAccessible::Event change : {QAccessible::ObjectHide, QAccessible::NameChanged}) {
        QAccessibleEvent event(self->notice(), change);
        QAccessible::updateAccessibility(&event);
    }
#endif
}

bool tellTurned(const QWidget *control)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // A focused control's value text is read with its new value (Orca 48); told as well, the
    // words would come twice.
    return !control->hasFocus();
#else
    // Qt 6.4 gives readers no value text, only the number: the words are told.
    Q_UNUSED(control);
    return true;
#endif
}

void nameScreen(QWidget *screen, const QString &title)
{
    // Screen readers take a window's name from its title. An accessible name set as well would
    // tell them of a name change when a screen is first made, as it opens: Orca 43 cannot read
    // that event from Qt 6.4 and reports it as an error.
    screen->setWindowTitle(title);
}

void textChanged(QWidget *label, const QString &before, const QString &now)
{
    // QLabel also tells readers that its name changed. Orca (43, 48) says nothing of either for
    // a label, but the text change is what makes an AT-SPI client forget the text it kept, for
    // a review of the screen, as a live region does.
    if (before == now)
        return;
    QAccessibleTextUpdateEvent event(label, 0, before, now);
    QAccessible::updateAccessibility(&event);
}

void watchFocus()
{
    static bool watching = false;
    if (watching || !qApp)
        return;
    watching = true;
    // Installed after the keyboard's watch, so it sees a hide first.
    qApp->installEventFilter(new FocusWatch(qApp));
    QAccessible::installUpdateHandler(tellScreenReaders);
}

void focusOnAfterHidden(QWidget *control)
{
    focusUntold = announcements::verdictWaiting();
    control->setFocus(Qt::TabFocusReason);
    focusUntold = false;
}

// ---- SliderAccessible

SliderAccessible::SliderAccessible(QWidget *control)
    : QAccessibleWidget(control, QAccessible::Slider)
{
}

void *SliderAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface *>(this);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (type == QAccessible::AttributesInterface)
        return static_cast<QAccessibleAttributesInterface *>(this);
#endif
    return QAccessibleWidget::interface_cast(type);
}

QString SliderAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value) {
        const ValueReading *reading = ValueReading::of(widget());
        return reading ? reading->words() : QString();
    }
    return QAccessibleWidget::text(t);
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
// From Qt 6.8 a reader that takes a value text (Orca 48) says the time instead of the number.
QList<QAccessible::Attribute> SliderAccessible::attributeKeys() const { return {QAccessible::Attribute::Custom}; }

QVariant SliderAccessible::attributeValue(QAccessible::Attribute key) const
{
    if (key != QAccessible::Attribute::Custom)
        return {};
    return QVariant::fromValue(QHash<QString, QString>{{QStringLiteral("valuetext"), text(QAccessible::Value)}});
}
#endif

} // namespace ui::screenreaders
