// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/button.h"

#include "ui/accessibility.h"
#include "ui/colors.h"
#include "ui/control.h"
#include "ui/keyboard.h"
#include "ui/label.h"
#include "ui/units.h"
#include "ui/utterance.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace ui {

Button::Button(QWidget *parent, const QString &name, int left, int top, int width, int height, Kind kind)
    : QAbstractButton(parent)
    , m_kind(kind)
    , m_back(system::buttonFace)
{
    accessibility::install();
    keyboard::install();
    setObjectName(name);
    placeTwips(this, left, top, width, height);
    setFocusPolicy(Qt::StrongFocus);
    setLayoutFont(QStringLiteral("MS Sans Serif"), 8.25, false);
}

void Button::setCaption(const QString &caption)
{
    setText(caption);
    nameAfterPicture();
}

void Button::setPicture(std::optional<assets::Picture> picture)
{
    m_picture = picture;
    nameAfterPicture();
    update();
}

void Button::nameAfterPicture()
{
    // A name the screen gave stays; a caption is the name by itself.
    if (accessibleName() != m_pictureName)
        return;
    const QString name = m_picture && text().isEmpty() ? assets::name(*m_picture) : QString();
    if (name == m_pictureName)
        return;
    m_pictureName = name;
    setAccessibleName(name);
}

void Button::setQuestion(Label *question) { m_question = question; }
Label *Button::question() const { return m_question; }

void Button::setBackColor(const QColor &color)
{
    m_back = color;
    update();
}

void Button::setLayoutFont(const QString &family, double points, bool bold) { setFont(layoutFont(family, points, bold)); }

bool Button::hitButton(const QPoint &pos) const { return rect().contains(pos); }

void Button::setVisible(bool visible)
{
    const bool comesUp = visible && isHidden();
    QAbstractButton::setVisible(visible);
    if (comesUp && m_question)
        utterance::noteOffered(this);
}

void Button::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        click();
        event->accept();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void Button::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect r = rect();
    const bool sunken = isDown();
    p.fillRect(r, m_back);

    // A plain two-pixel bevel, as flat buttons of a classic desktop have.
    const QColor light = m_back.lighter(160), dark = m_back.darker(170), darker = QColor(0, 0, 0);
    auto bevel = [&](const QColor &topLeft, const QColor &bottomRight, int inset) {
        const QRect b = r.adjusted(inset, inset, -inset - 1, -inset - 1);
        p.setPen(topLeft);
        p.drawLine(b.topLeft(), b.topRight());
        p.drawLine(b.topLeft(), b.bottomLeft());
        p.setPen(bottomRight);
        p.drawLine(b.bottomLeft(), b.bottomRight());
        p.drawLine(b.topRight(), b.bottomRight());
    };
    if (sunken) {
        bevel(darker, darker, 0);
        bevel(dark, dark, 1);
    } else {
        bevel(light, darker, 0);
        bevel(m_back, dark, 1);
    }
    const QPoint shift = sunken ? QPoint(1, 1) : QPoint(0, 0);

    // Picture centred above the caption, the pair centred in the face.
    const QFontMetrics fm(font());
    const QPixmap picture = m_picture ? layoutPicture(*m_picture, devicePixelRatioF()) : QPixmap();
    const QSize pic = picture.deviceIndependentSize().toSize();
    const QRect textArea = r.adjusted(4, 0, -4, 0);
    const QRect textBox = text().isEmpty() ? QRect()
        : fm.boundingRect(textArea, Qt::AlignHCenter | Qt::TextWordWrap, text());
    const int gap = (m_picture && !text().isEmpty()) ? 4 : 0;
    const int total = pic.height() + gap + textBox.height();
    int y = (r.height() - total) / 2;
    if (m_picture) {
        p.drawPixmap(QPoint((r.width() - pic.width()) / 2, y) + shift, picture);
        y += pic.height() + gap;
    }
    if (!text().isEmpty()) {
        p.setPen(foreColor());
        p.setFont(font());
        p.drawText(QRect(textArea.left(), y, textArea.width(), textBox.height()).translated(shift),
                   Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, text());
    }
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = r.adjusted(4, 4, -4, -4);
        focus.backgroundColor = m_back;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
        if (keyboard::inUse())
            paintFocusMark(p);
    }
}

QColor Button::foreColor() const { return isEnabled() ? system::buttonText : QColor(128, 128, 128); }

void Button::paintFocusMark(QPainter &p) const
{
    // Black outside, white inside, black again, two pixels each. The white band stands out on a dark
    // face; on a light one it hardly shows and the bevel is black on two sides already, so there the
    // inner black band is what changes when the focus arrives.
    constexpr int ring = 2;
    const QRect r = rect();
    auto frame = [&](int inset, const QColor &colour) {
        const QRect b = r.adjusted(inset, inset, -inset, -inset);
        p.fillRect(QRect(b.left(), b.top(), b.width(), ring), colour);
        p.fillRect(QRect(b.left(), b.bottom() - ring + 1, b.width(), ring), colour);
        p.fillRect(QRect(b.left(), b.top(), ring, b.height()), colour);
        p.fillRect(QRect(b.right() - ring + 1, b.top(), ring, b.height()), colour);
    };
    frame(0, Qt::black);
    frame(ring, Qt::white);
    frame(2 * ring, Qt::black);
}

} // namespace ui
