// SPDX-License-Identifier: GPL-3.0-or-later
#include "voice/narrator.h"

#include "ui/controls.h"
#include "ui/form.h"
#include "voice/spokentext.h"

#include <QApplication>
#include <QFocusEvent>
#include <array>
#include <string_view>

namespace voice {

namespace {

// Which labels carry something to say, and how much of them. The digital times are not
// said: only the words under them, "5 uur" or "half 6".
enum class Part { Whole, LastLine };
struct Reading {
    std::string_view screen;
    std::string_view label;
    Part part;
};
inline constexpr std::array readings{
    Reading{"frmuur", "lblles", Part::Whole},         Reading{"frmuur", "lblles2", Part::Whole},
    Reading{"frmuur", "lblles3", Part::LastLine},     Reading{"frmuurhalf", "lblles", Part::Whole},
    Reading{"frmuurhalf", "lblles2", Part::Whole},    Reading{"frmuurhalf", "lblles3", Part::LastLine},
    Reading{"frmuurenhalf", "lblles", Part::Whole},   Reading{"frmuurenhalf", "lblles2", Part::Whole},
    Reading{"frmuurenhalf", "lblles3", Part::LastLine}, Reading{"frmleeruur", "lblles", Part::Whole},
};

// Screens whose captioned buttons are read when rested on or focused; the about screen
// is not among them, it stays silent.
inline constexpr std::array<std::string_view, 6> spokenScreens{"frmmecenaat1", "frmbasis",     "frmuur",
                                                               "frmuurhalf",   "frmuurenhalf", "frmleeruur"};
// Leaving one of these stops the voice.
inline constexpr std::array<std::string_view, 4> activities{"frmuur", "frmuurhalf", "frmuurenhalf", "frmleeruur"};
// The mixed exercise asks twice with the same words: after the kind of time is chosen
// and the answer buttons come up, the question is read again.
inline constexpr std::string_view twoQuestions = "frmuurenhalf";

template <std::size_t N>
bool among(const std::array<std::string_view, N> &names, const QString &name)
{
    const QByteArray utf8 = name.toUtf8();
    for (std::string_view n : names)
        if (n == std::string_view(utf8.constData(), std::size_t(utf8.size())))
            return true;
    return false;
}

const Reading *readingOf(const ui::Label *label)
{
    const QByteArray screen = label->window()->objectName().toUtf8();
    const QByteArray name = label->objectName().toUtf8();
    for (const Reading &r : readings)
        if (r.screen == screen.constData() && r.label == name.constData())
            return &r;
    return nullptr;
}

QString said(const QString &shown, Part part) { return spokenText(part == Part::LastLine ? lastLine(shown) : shown); }

bool isScreen(const QWidget *w) { return w && w->isWindow() && qobject_cast<const ui::Form *>(w); }

} // namespace

Narrator::Narrator(Speaker &speaker, QObject *parent)
    : QObject(parent)
    , m_speaker(speaker)
{
    m_afterHandler.setSingleShot(true);
    m_afterHandler.setInterval(0);
    connect(&m_afterHandler, &QTimer::timeout, this, &Narrator::sayWhatHappened);
    m_rest.setSingleShot(true);
    m_rest.setInterval(restMs);
    connect(&m_rest, &QTimer::timeout, this, &Narrator::readRestingButton);
    // Screens already up (the entry screen) are watched now; the others when they first show.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (isScreen(w))
            watchScreen(w);
    qApp->installEventFilter(this);
}

Narrator::~Narrator() { qApp->removeEventFilter(this); }

void Narrator::watchScreen(QWidget *screen)
{
    if (m_watched.contains(screen))
        return;
    m_watched.insert(screen);
    connect(screen, &QObject::destroyed, this, [this, screen] { m_watched.remove(screen); });
    for (ui::Label *label : screen->findChildren<ui::Label *>()) {
        if (!readingOf(label))
            continue;
        connect(label, &ui::Label::captionChanged, this, [this, label](const QString &shown) { noteCaption(label, shown); });
        connect(label, &QObject::destroyed, this, [this, label] { m_shown.remove(label); });
    }
    if (screen->objectName() == QLatin1String(twoQuestions.data(), qsizetype(twoQuestions.size()))) {
        for (const char *mode : {"cmdkiesuur", "cmdkieshalf"})
            if (auto *button = screen->findChild<ui::Button *>(QLatin1String(mode)))
                connect(button, &ui::Button::clicked, this, [this, screen] { noteModeChosen(screen); });
    }
}

bool Narrator::eventFilter(QObject *watched, QEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget)
        return false;
    switch (event->type()) {
    case QEvent::Show:
        if (isScreen(widget)) {
            watchScreen(widget);
            if (!among(spokenScreens, widget->objectName()))
                silence();
        }
        break;
    case QEvent::Hide:
        if (isScreen(widget) && among(activities, widget->objectName()))
            silence();
        else if (widget == m_hovered)
            m_rest.stop();
        break;
    case QEvent::Enter:
        if (auto *button = qobject_cast<ui::Button *>(widget); button && among(spokenScreens, button->window()->objectName())) {
            m_hovered = button;
            m_rest.start();
        }
        break;
    case QEvent::Leave:
    case QEvent::MouseButtonPress:
        if (widget == m_hovered)
            m_rest.stop();
        break;
    case QEvent::FocusIn:
        if (auto *button = qobject_cast<ui::Button *>(widget)) {
            // A click's own focus is not read: the click speaks for itself.
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::MouseFocusReason && reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason)
                noteFocus(button);
        }
        break;
    default:
        break;
    }
    return false;
}

void Narrator::noteCaption(ui::Label *label, const QString &shown)
{
    m_shown[label] = shown;
    if (!m_changed.contains(label))
        m_changed.append(label);
    m_afterHandler.start();
}

void Narrator::noteFocus(ui::Button *button)
{
    if (!among(spokenScreens, button->window()->objectName()))
        return;
    m_focused = button;
    m_afterHandler.start();
}

void Narrator::noteModeChosen(QWidget *screen)
{
    m_modeChosenOn = screen;
    m_afterHandler.start();
}

// One handler may set a label twice (a wrong answer overwrites the echo of the answer) and
// move the focus on the way: what is said is the texts as they stand at its end, in the order
// they were first touched; a verdict or a question wins over a button that took the focus.
void Narrator::sayWhatHappened()
{
    QStringList parts;
    for (const QPointer<ui::Label> &label : std::as_const(m_changed))
        if (label && label->window()->isVisible())
            if (const Reading *r = readingOf(label))
                parts << said(m_shown.value(label), r->part);
    QString text = joinSentences(parts);
    if (text.isEmpty() && m_modeChosenOn && m_modeChosenOn->isVisible()) {
        if (auto *question = m_modeChosenOn->findChild<ui::Label *>(QStringLiteral("lblles")))
            text = spokenText(m_shown.value(question));
        // A wrong kind leaves no answer buttons: its verdict was said above.
    }
    if (text.isEmpty() && m_focused && m_focused->isVisible())
        text = spokenText(m_focused->caption());
    m_changed.clear();
    m_focused = nullptr;
    m_modeChosenOn = nullptr;
    if (!text.isEmpty())
        m_speaker.say(text);
}

void Narrator::readRestingButton()
{
    // Leaving, pressing or hiding the button stopped the rest timer: the pointer is still on it.
    if (m_hovered && m_hovered->isVisible()) {
        const QString text = spokenText(m_hovered->caption());
        if (!text.isEmpty())
            m_speaker.say(text);
    }
}

void Narrator::silence()
{
    m_afterHandler.stop();
    m_rest.stop();
    m_changed.clear();
    m_focused = nullptr;
    m_modeChosenOn = nullptr;
    m_speaker.stop();
}

} // namespace voice
