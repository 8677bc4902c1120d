// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared helpers for the headless tests: an exact random source, a registry whose
// program end is only recorded, and lookups of controls by their layout names.

#include "assets/catalogue.h"
#include "shell/mdiform2.h"
#include "shell/navigation.h"
#include "shell/screens.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/random.h"

#include <QApplication>
#include <QTest>
#include <deque>
#include <functional>
#include <initializer_list>
#include <utility>

namespace testsupport {

// Returns the values it is given, in order; reseeding is counted, not done.
class FixedRandom final : public ui::Random {
public:
    void randomize() override { ++seeds; }
    float rnd() override
    {
        if (values.empty())
            return 0.0f;
        const float v = values.front();
        values.pop_front();
        return v;
    }
    // A value whose draw over `count` gives `whole` (1..count).
    static float forWhole(int whole, int count) { return (float(whole) - 0.5f) / float(count); }

    std::deque<float> values;
    int seeds = 0;
};

struct Registry {
    FixedRandom random;
    int ended = 0;
    shell::Screens screens{random, [this] { ++ended; }};
};

// Stands in for a screen that the screen under test opens; named as that screen so the
// logs tell them apart. It can report the moment it is shown.
class StandIn final : public ui::Form {
public:
    explicit StandIn(const QString &name, std::function<void()> onShow = {})
        : ui::Form(name, name, 3000, 2000, ui::FrameStyle::Sizable)
        , m_onShow(std::move(onShow))
    {
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        if (m_onShow)
            m_onShow();
        ui::Form::showEvent(event);
    }

private:
    std::function<void()> m_onShow;
};

// While it lives, records show, hide and enabled changes of the screens and the backdrop
// in the order they happen ("show frmbasis", "disable MDIForm2").
class WindowLog final : public QObject {
public:
    explicit WindowLog(QStringList *into = nullptr)
        : m_into(into ? into : &steps)
    {
        qApp->installEventFilter(this);
    }
    ~WindowLog() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *w = qobject_cast<QWidget *>(watched);
        if (qobject_cast<ui::Form *>(w) || qobject_cast<ui::MainWindow *>(w)) {
            if (event->type() == QEvent::Show)
                *m_into << QStringLiteral("show ") + w->objectName();
            else if (event->type() == QEvent::Hide)
                *m_into << QStringLiteral("hide ") + w->objectName();
            else if (event->type() == QEvent::EnabledChange)
                *m_into << (w->isEnabled() ? QStringLiteral("enable ") : QStringLiteral("disable ")) + w->objectName();
        }
        return false;
    }

    QStringList steps;

private:
    QStringList *m_into;
};

template <class T = QWidget>
T *control(QWidget *screen, const QString &name)
{
    T *found = screen->findChild<T *>(name);
    if (!found)
        qWarning("no control %s on %s", qPrintable(name), qPrintable(screen->objectName()));
    return found;
}

// Whether `front` is drawn over `back`, two controls of one screen: of two siblings the later
// lies in front.
inline bool drawnOver(const QWidget *front, const QWidget *back)
{
    const QObjectList &siblings = front->parentWidget()->children();
    const qsizetype f = siblings.indexOf(front), b = siblings.indexOf(back);
    return front->parentWidget() == back->parentWidget() && f > b;
}

// Rows of a stacking table: the first control of each pair lies in front of the second.
inline void stackingRows(std::initializer_list<std::pair<const char *, const char *>> pairs)
{
    QTest::addColumn<QString>("front");
    QTest::addColumn<QString>("back");
    for (const auto &[front, back] : pairs)
        QTest::addRow("%s over %s", front, back) << QString::fromLatin1(front) << QString::fromLatin1(back);
}

// A pupil's mouse press somewhere: from now on the keyboard counts as not in use.
inline void pressTheMouse()
{
    QWidget somewhere;
    somewhere.resize(20, 20);
    somewhere.show();
    QTest::mouseClick(&somewhere, Qt::LeftButton);
}

// Which of a control array's members (by Index) paint more strongly than the weakest of them,
// each on its own with nothing behind it: the most opaque pixel of each is compared.
template <class Array>
QList<int> strongerThanTheRest(const Array &members)
{
    QMap<int, int> strength;
    for (int Index = Array::first; Index <= Array::last; ++Index) {
        QImage image(members[Index]->size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        members[Index]->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        int most = 0;
        for (int y = 0; y < image.height(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                most = std::max(most, qAlpha(line[x]));
        }
        strength[Index] = most;
    }
    const int weakest = *std::min_element(strength.cbegin(), strength.cend());
    QList<int> stronger;
    for (auto it = strength.cbegin(); it != strength.cend(); ++it)
        if (it.value() > weakest + 16)
            stronger << it.key();
    return stronger;
}

// With KLOK_SHOT_DIR set, tests leave pictures of what they check there, for a look by eye.
inline void saveShot(QWidget *widget, const QString &name)
{
    const QString dir = qEnvironmentVariable("KLOK_SHOT_DIR");
    if (!dir.isEmpty())
        widget->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Tests render with the program's own fonts.
inline void initFonts() { assets::registerFonts(); }

// The offscreen platform cannot raise windows and says so at every show; nothing else is hidden.
inline QtMessageHandler &defaultHandler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}
inline void quietOffscreen(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    if (defaultHandler())
        defaultHandler()(type, context, message);
}
inline void installQuietHandler() { defaultHandler() = qInstallMessageHandler(quietOffscreen); }

} // namespace testsupport

// QTEST_MAIN with the program's fonts and style.
#define KLOK_TEST_MAIN(TestClass)                                                                                       \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        testsupport::installQuietHandler();                                                                  \
        QApplication app(argc, argv);                                                                                  \
        QApplication::setStyle(QStringLiteral("Fusion"));                                                             \
        testsupport::initFonts();                                                                                      \
        TestClass test;                                                                                                \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
