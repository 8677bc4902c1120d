// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "assets/catalogue.h"

#include <QAbstractButton>
#include <QPointer>
#include <optional>

class QPainter;

namespace ui {

class Label;

// A push button painted flat in its own colour, with an optional picture centred
// above an optional caption. Enter and Space press it when it has the focus (the arrow keys
// and the focus after it hides are ui/keyboard's). While the keyboard is in use the focused
// button wears a thick black and white ring.
class Button : public QAbstractButton {
    Q_OBJECT
public:
    enum class Kind { Graphical, Standard };
    Button(QWidget *parent, const QString &name, int left, int top, int width, int height, Kind kind = Kind::Graphical);

    void setCaption(const QString &caption);
    QString caption() const { return text(); }
    // A button with a picture and no caption is called by the picture's name, unless its
    // screen names it after what it does (setAccessibleName: "Start").
    void setPicture(std::optional<assets::Picture> picture);
    std::optional<assets::Picture> picture() const { return m_picture; }
    void setBackColor(const QColor &color);
    QColor backColor() const { return m_back; }
    QColor foreColor() const;  // the caption's, as it is drawn now
    void setLayoutFont(const QString &family, double points, bool bold);
    void setVisible(bool visible) override;

    // The label whose question this button answers. When the screen brings answer buttons up
    // and no label that is read changes with them (the mixed exercise's second step), the
    // voice and screen readers read the question again.
    void setQuestion(Label *question);
    Label *question() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    void paintFocusMark(QPainter &p) const;
    void nameAfterPicture();

    Kind m_kind;
    std::optional<assets::Picture> m_picture;
    QString m_pictureName;  // the name it has from its picture, if any
    QColor m_back;
    QPointer<Label> m_question;
};

} // namespace ui
