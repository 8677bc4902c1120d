// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads the screens aloud from outside: it listens to what the controls already tell
// (a label's caption changed, a button entered, left or focused) and decides what to say.
// The screens know nothing of it.

#include "voice/speaker.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTimer>

class QWidget;
namespace ui {
class Button;
class Label;
} // namespace ui

namespace voice {

class Narrator : public QObject {
    Q_OBJECT
public:
    // How long the pointer rests on a button before its caption is read.
    static constexpr int restMs = 500;

    explicit Narrator(Speaker &speaker, QObject *parent = nullptr);
    ~Narrator() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchScreen(QWidget *screen);
    void noteCaption(ui::Label *label, const QString &shown);
    void noteFocus(ui::Button *button);
    void noteModeChosen(QWidget *screen);
    void sayWhatHappened();
    void readRestingButton();
    void silence();

    Speaker &m_speaker;
    QSet<QWidget *> m_watched;
    QHash<const ui::Label *, QString> m_shown;  // each label's caption as last shown
    // What one handler changed, said together once it has run to its end.
    QTimer m_afterHandler;
    QList<QPointer<ui::Label>> m_changed;
    QPointer<ui::Button> m_focused;
    QPointer<QWidget> m_modeChosenOn;
    // The button the pointer rests on.
    QTimer m_rest;
    QPointer<ui::Button> m_hovered;
};

} // namespace voice
