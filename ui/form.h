// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Screens: top-level windows with no owner, created on first show and afterwards only
// hidden and shown, so they keep their state. Load runs once, synchronously inside
// the first show; Activate runs whenever the screen becomes the active one among the
// program's own windows (not when the pupil comes back from another program).

#include <QMainWindow>
#include <QPointF>
#include <QSizeF>
#include <QWidget>

namespace ui {

enum class FrameStyle {
    Sizable,              // title bar and close box, no minimise or maximise
    FixedDialogNoCaption, // border only, fixed size, not in the taskbar
};

// Left and Top in twips that centre a window of the given outer size on a desktop:
// single precision, not rounded.
QPointF centredPosition(QSizeF desktopTwips, QSizeF outerTwips);

class Form : public QWidget {
    Q_OBJECT
public:
    Form(const QString &name, const QString &caption, int clientWidthTwips, int clientHeightTwips, FrameStyle style);

    void showForm();  // modeless, no owner
    void hideForm();
    bool isLoaded() const { return m_loaded; }

    // Window position in twips, as last assigned (frame included).
    float left() const { return m_left; }
    float top() const { return m_top; }
    void setLeft(float twips);
    void setTop(float twips);
    void centre();

    // The screen's own way out when the window manager closes it; refusing is the default.
    virtual void frameClose() {}

    // A screen where nothing is read aloud, not even its buttons (the farewell); showing it
    // stops what was being read.
    void setSilent(bool silent) { m_silent = silent; }
    bool isSilent() const { return m_silent; }

signals:
    void loaded();
    void activated();

protected:
    virtual void Form_Load() {}
    virtual void Form_Activate() {}

    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private slots:
    void windowStateChanged(Qt::WindowState state);

private:
    friend void noteActivated(QWidget *window);
    void runActivate();

    bool m_loaded = false;
    bool m_silent = false;
    float m_left = 0;
    float m_top = 0;
    bool m_recentreWhenFramed = false;
};

// The program's backdrop window with its menu bar; it stays behind the screens.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(const QString &name, const QString &caption);

signals:
    void closeRequested();

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    enum class Adopt { Orphans, All };
    void adoptScreens(Adopt which);

    bool m_adoptWhenMapped = false;
};

// Records which of the program's windows is active; runs Activate when it changes to a screen.
void noteActivated(QWidget *window);
QWidget *activeWindowOfProgram();

} // namespace ui
