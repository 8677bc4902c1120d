// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/statusbar.h"

#include "ui/accessibility.h"
#include "ui/colors.h"
#include "ui/controls.h"
#include "ui/units.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// Space between two panels and above all of them, in pixels, as classic status bars leave it.
constexpr int panelGap = 2;
constexpr int panelTop = 2;
constexpr int textIndent = 3;

void drawBevel(QPainter &p, const QRect &r, const QColor &topLeft, const QColor &bottomRight)
{
    p.setPen(topLeft);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(bottomRight);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

const QColor shadow(128, 128, 128);
const QColor highlight(255, 255, 255);

} // namespace

// ---- StatusBar

StatusBar::StatusBar(QWidget *parent, const QString &name, int left, int top, int width, int height)
    : QWidget(parent)
    , m_clock([] { return QDateTime::currentDateTime(); })
{
    accessibility::install();
    setObjectName(name);
    placeTwips(this, left, top, width, height);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, system::buttonFace);
    p.setColor(QPalette::WindowText, system::buttonText);
    setPalette(p);
    setFont(layoutFont(QStringLiteral("MS Sans Serif"), 9.75));
    setFocusPolicy(Qt::NoFocus);

    // The shown date and time change only at a minute boundary, so one wake-up a minute
    // is enough; none at all while the bar is off screen.
    m_clockTimer.setSingleShot(true);
    m_clockTimer.setTimerType(Qt::CoarseTimer);
    connect(&m_clockTimer, &QTimer::timeout, this, &StatusBar::tickClock);
}

int StatusBar::addPanel(PanelKind kind, int widthTwips, const QString &text, const QString &toolTip)
{
    m_panels.push_back({kind, widthTwips, text, QString(), toolTip});
    if (isVisible() && kind != PanelKind::Text && !m_clockTimer.isActive())
        scheduleClock();
    update();
    return panelCount();
}

void StatusBar::removePanel(int index)
{
    m_panels.erase(m_panels.begin() + (index - 1));
    if (!hasClockPanels())
        m_clockTimer.stop();
    update();
}

void StatusBar::setPanelText(int index, const QString &text)
{
    panel(index).text = text;
    update(partQRect(index - 1));
}

QString StatusBar::displayText(int index) const
{
    const Panel &p = panel(index);
    switch (p.kind) {
    case PanelKind::Date:
        return m_clock().date().toString(QStringLiteral("d-M-yyyy"));
    case PanelKind::Time:
        return m_clock().time().toString(QStringLiteral("HH:mm"));
    case PanelKind::Text:
        break;
    }
    return p.text;
}

QRect StatusBar::partQRect(int part) const
{
    // Edges come from the running sum of widths in twips, so rounding never accumulates.
    int leftTwips = 0;
    for (int i = 0; i < part; ++i)
        leftTwips += m_panels[size_t(i)].widthTwips;
    const int rightTwips = leftTwips + m_panels[size_t(part)].widthTwips;
    const int left = part == 0 ? 0 : twipsToPixels(leftTwips) + panelGap;
    const int right = twipsToPixels(rightTwips);
    return QRect(QPoint(left, panelTop), QPoint(right - 1, height() - 1));
}

bool StatusBar::partRect(int part, PixelRect &rect) const
{
    if (part < 0 || part >= panelCount())
        return false;
    const QRect r = partQRect(part);
    rect = {r.left(), r.top(), r.right() + 1, r.bottom() + 1};
    return true;
}

void StatusBar::setClock(std::function<QDateTime()> clock)
{
    m_clock = std::move(clock);
    update();
}

bool StatusBar::hasClockPanels() const
{
    for (const Panel &p : m_panels)
        if (p.kind != PanelKind::Text)
            return true;
    return false;
}

void StatusBar::scheduleClock()
{
    const QTime now = QTime::currentTime();
    const int toNextMinute = (60 - now.second()) * 1000 - now.msec();
    // A little late rather than early, so the wake-up finds the new minute.
    m_clockTimer.start(toNextMinute + 20);
}

void StatusBar::tickClock()
{
    for (int part = 0; part < panelCount(); ++part)
        if (m_panels[size_t(part)].kind != PanelKind::Text)
            update(partQRect(part));
    scheduleClock();
}

void StatusBar::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (hasClockPanels())
        scheduleClock();
    update();
}

void StatusBar::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_clockTimer.stop();
}

bool StatusBar::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        for (int part = 0; part < panelCount(); ++part) {
            const QRect r = partQRect(part);
            if (r.contains(help->pos()) && !m_panels[size_t(part)].toolTip.isEmpty()) {
                QToolTip::showText(help->globalPos(), m_panels[size_t(part)].toolTip, this, r);
                return true;
            }
        }
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    return QWidget::event(event);
}

void StatusBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setFont(font());
    for (int part = 0; part < panelCount(); ++part) {
        const QRect r = partQRect(part);
        drawBevel(p, r, shadow, highlight);
        const QRect inner = r.adjusted(1, 1, -1, -1);
        p.save();
        p.setClipRect(inner);
        p.setPen(palette().color(QPalette::WindowText));
        // Drawn as is, leading blanks included: they carry the scrolling text in from the right.
        p.drawText(inner.adjusted(textIndent, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   displayText(part + 1));
        p.restore();
    }
}

// ---- ProgressBar

ProgressBar::ProgressBar(QWidget *parent, const QString &name, int left, int top, int width, int height)
    : QProgressBar(parent)
{
    setObjectName(name);
    placeTwips(this, left, top, width, height);
    setTextVisible(false);
    setFocusPolicy(Qt::NoFocus);
    applyRange();
}

void ProgressBar::setMin(float min)
{
    m_min = min;
    applyRange();
}

void ProgressBar::setMax(float max)
{
    m_max = max;
    applyRange();
}

void ProgressBar::applyRange()
{
    QProgressBar::setRange(int(std::floor(m_min)), int(std::ceil(std::max(m_min, m_max))));
}

void ProgressBar::setValue(float value)
{
    m_value = value;
    QProgressBar::setValue(int(std::lround(value)));
    update();
}

void ProgressBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, system::buttonFace);
    drawBevel(p, r.adjusted(0, 0, -1, -1), shadow, highlight);

    // Solid blocks with gaps, filled up to the value's share of the width.
    const QRect inner = r.adjusted(2, 2, -2, -2);
    if (inner.isEmpty() || m_max <= m_min)
        return;
    const double share = std::clamp((double(m_value) - m_min) / (double(m_max) - m_min), 0.0, 1.0);
    const int filled = int(std::lround(share * inner.width()));
    const int block = std::max(2, inner.height() * 2 / 3);
    p.setClipRect(QRect(inner.left(), inner.top(), filled, inner.height()));
    for (int x = inner.left(); x < inner.left() + filled; x += block + panelGap)
        p.fillRect(QRect(x, inner.top(), block, inner.height()), rgb(0, 0, 128));
}

} // namespace ui
