// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A status bar with fixed-width panels (text, date, time) and a progress bar, as the
// about screen shows them. The bar answers where a panel lies in its own pixels, so
// another control can be laid exactly over a panel.

#include <QDateTime>
#include <QProgressBar>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

namespace ui {

// A rectangle as the platform reports it: right and bottom lie just outside.
struct PixelRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
};

class StatusBar : public QWidget {
    Q_OBJECT
public:
    enum class PanelKind { Text, Date, Time };

    StatusBar(QWidget *parent, const QString &name, int left, int top, int width, int height);

    // Panels are numbered from 1, as the layouts number them.
    int addPanel(PanelKind kind, int widthTwips, const QString &text = {}, const QString &toolTip = {});
    void removePanel(int index);
    int panelCount() const { return int(m_panels.size()); }

    PanelKind panelKind(int index) const { return panel(index).kind; }
    int panelWidth(int index) const { return panel(index).widthTwips; }
    void setPanelText(int index, const QString &text);
    QString panelText(int index) const { return panel(index).text; }
    void setPanelTag(int index, const QString &tag) { panel(index).tag = tag; }
    QString panelTag(int index) const { return panel(index).tag; }
    void setPanelToolTip(int index, const QString &tip) { panel(index).toolTip = tip; }
    QString panelToolTip(int index) const { return panel(index).toolTip; }
    // What the panel shows: its text, or today's date or the time for those kinds.
    QString displayText(int index) const;

    // The rectangle of the zero-based part `part` in the bar's pixels. Returns false and
    // leaves `rect` as it was when there is no such part.
    bool partRect(int part, PixelRect &rect) const;

    // Where date and time panels read the time; the system clock unless a test sets another.
    void setClock(std::function<QDateTime()> clock);
    // Date and time panels are refreshed only while the bar is on screen.
    bool isClockRunning() const { return m_clockTimer.isActive(); }

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    struct Panel {
        PanelKind kind;
        int widthTwips;
        QString text;
        QString tag;
        QString toolTip;
    };

    Panel &panel(int index) { return m_panels.at(size_t(index - 1)); }
    const Panel &panel(int index) const { return m_panels.at(size_t(index - 1)); }
    QRect partQRect(int part) const;
    bool hasClockPanels() const;
    void tickClock();
    void scheduleClock();

    std::vector<Panel> m_panels;
    std::function<QDateTime()> m_clock;
    QTimer m_clockTimer;
};

// A progress bar with a single-precision range, painted in classic blocks.
class ProgressBar : public QProgressBar {
    Q_OBJECT
public:
    ProgressBar(QWidget *parent, const QString &name, int left, int top, int width, int height);

    void setMin(float min);
    void setMax(float max);
    void setValue(float value);
    float Min() const { return m_min; }
    float Max() const { return m_max; }
    float Value() const { return m_value; }  // exactly as last set

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void applyRange();

    float m_min = 0;
    float m_max = 100;
    float m_value = 0;
};

} // namespace ui
