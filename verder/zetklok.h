// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The clock of "zet de klok", a cardboard clock on the screen: the dial, hub and colours of
// the other clocks, and two hands the pupil turns one at a time, by mouse, finger or keys.
// Each hand is a control of its own in the tab order, a slider for screen readers.

#include "ui/controls.h"
#include "verder/zetklokmodel.h"

#include <QObject>

namespace verder {

class ZetklokControl;

// One hand the pupil turns. It is drawn as the hands of the other clocks; while held it
// glows a little, and while it has the keyboard's focus it wears a ring.
class Zetwijzer : public ui::Line {
    Q_OBJECT
public:
    Zetwijzer(QWidget *screen, ZetklokControl &klok, zetklok::Hand hand);

    zetklok::Hand hand() const { return m_hand; }
    // Where it stands: the minute (0..55), or the hour hand's place (0..143).
    int stand() const { return m_stand; }
    void zet(int stand);
    // Turned by the pupil, a step of the keys or a screen reader setting the value: placed,
    // and told as gedraaid(). Not while the pointer holds it; a turn to where it stands
    // moves nothing and is no turn.
    void draai(int stand);

    // Taken by the pointer, it follows its direction until let go, then snaps.
    void pak();
    void volg(double degrees);
    void laatLos();
    bool isVastgehouden() const { return m_vastgehouden; }

    ZetklokControl &klok() const { return m_klok; }

signals:
    void gedraaid();   // by a key or a screen reader
    void klaar();      // Enter: the pupil is done

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    double degrees() const;
    void draw(double degrees);
    void blijftStaan();

    ZetklokControl &m_klok;
    zetklok::Hand m_hand;
    int m_stand = 0;
    bool m_vastgehouden = false;
    bool m_blijft = false;          // a key moved it nowhere: it says why instead of the time
    bool m_blijftGezegd = false;    // ... and has said so since it last moved or took the focus
    double m_volgt = 0;   // the pointer's direction while held
};

// The face the pointer and fingers work on: a press takes the hand nearest to it, dragging
// turns it, letting go places it. It draws nothing; the dial and hands lie under it.
class Klokvlak : public QWidget {
    Q_OBJECT
public:
    Klokvlak(QWidget *screen, ZetklokControl &klok);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool event(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    bool pak(QPointF at);
    void volg(QPointF at);
    void laatLos();

    ZetklokControl &m_klok;
    Zetwijzer *m_vast = nullptr;
};

class ZetklokControl : public QObject {
    Q_OBJECT
public:
    // The clock's controls on a screen, showing `start`; the white panel behind the dial is
    // panelWidth x panelHeight twips. The screen stacks them in its own layout order.
    ZetklokControl(QWidget *screen, int panelWidth, int panelHeight, zetklok::Hands start, Variant variant);

    zetklok::Hands stand() const;
    void zet(zetklok::Hands hands);
    zetklok::Level level() const { return m_level; }
    void setLevel(zetklok::Level level) { m_level = level; }
    Variant variant() const { return m_variant; }
    // What the clock shows, in words: "half 4", "ongeveer half 5".
    QString inWoorden() const;

    Zetwijzer &wijzer(zetklok::Hand hand) { return hand == zetklok::Hand::Minute ? *minuutwijzer : *uurwijzer; }

    Klokvlak *klokvlak;
    ui::Shape *Shape2;         // hub
    Zetwijzer *minuutwijzer;
    Zetwijzer *uurwijzer;
    ui::Image *Image1;         // dial
    ui::Shape *Shape1;         // panel behind the dial

signals:
    // A hand moved, by the pointer or a key; the pupil's answer changed.
    void bewogen();
    void klaar();

private:
    friend class Zetwijzer;
    friend class Klokvlak;

    zetklok::Level m_level = zetklok::Level::HeleUren;
    Variant m_variant;
};

} // namespace verder
