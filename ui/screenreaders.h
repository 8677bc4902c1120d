// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where Qt's accessibility and the screen readers it was tried with fall short of what a pupil
// must hear, and what is done about it: the program's workarounds for them, all in this unit,
// each with what it works around and the versions it was tried with: Debian 12, Qt 6.4.2 with
// Orca 43.1; Debian 13, Qt 6.8.2 with Orca 48.1. Nothing else in the program asks which Qt or
// which screen reader it runs with.

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleAttributesInterface>
#endif

class QWidget;

namespace ui {

class Announcer;

namespace screenreaders {

// Adds the interfaces below to the controls' one factory (ui/accessible.h), once.
void install();

// Says `words` from the announcer of a screen, wherever the focus is.
void announce(Announcer *announcer, const QString &words);
// Tells readers that what the announcer said is gone, its text now empty.
void withdraw(Announcer *announcer);

// Whether screen readers are told the words of a control a key turned, beside its new value.
bool tellTurned(const QWidget *control);

// Gives a screen its name for readers.
void nameScreen(QWidget *screen, const QString &title);

// Tells readers that a label's text changed from `before` to `now`.
void textChanged(QWidget *label, const QString &before, const QString &now);

// Screen readers hear of the keyboard's focus only where it settles (the keyboard calls this
// once it watches the keys), and not after a verdict.
void watchFocus();
// Gives `control` the focus the program moves on from a hidden control.
void focusOnAfterHidden(QWidget *control);

// A control the pupil turns as a slider, whose value readers hear in words: what its
// ValueReading says, not a number.
class SliderAccessible : public QAccessibleWidget,
                         public QAccessibleValueInterface
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    ,
                         public QAccessibleAttributesInterface
#endif
{
public:
    explicit SliderAccessible(QWidget *control);

    void *interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QList<QAccessible::Attribute> attributeKeys() const override;
    QVariant attributeValue(QAccessible::Attribute key) const override;
#endif
};

} // namespace screenreaders

} // namespace ui
