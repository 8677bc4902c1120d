// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls.h"

#include "ui/accessibility.h"
#include "ui/colors.h"
#include "ui/units.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QTimer>
#include <cmath>
#include <limits>

namespace ui {

void placeTwips(QWidget *control, int left, int top, int width, int height)
{
    control->setGeometry(twipsRect(left, top, width, height));
}

namespace {

void setPaletteColor(QWidget *w, QPalette::ColorRole role, const QColor &color)
{
    QPalette p = w->palette();
    p.setColor(QPalette::All, role, color);
    w->setPalette(p);
}

// Labels, pictures, shapes and lines are painted on their container's surface;
// everything else is a window of its own and lies in front of them.
bool isWindowed(const QWidget *w)
{
    return !(qobject_cast<const QLabel *>(w) || qobject_cast<const Image *>(w) || qobject_cast<const Shape *>(w)
             || qobject_cast<const Line *>(w));
}

} // namespace

// ---- Label

Label::Label(QWidget *parent, const QString &name, int left, int top, int width, int height)
    : QLabel(parent)
{
    accessibility::install();
    setObjectName(name);
    placeTwips(this, left, top, width, height);
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setMargin(0);
    setIndent(0);
    setAutoFillBackground(true);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAlignment(Align::Left);
    setBackColor(system::buttonFace);
    setForeColor(system::buttonText);
    applyFont();
}

void Label::setCaption(const QString &caption)
{
    m_caption = caption;
    QString shown = caption;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    const QString before = text();
    setText(shown);
    setAccessibleName(shown.simplified());
    accessibility::announceTextChange(this, before, shown);
    emit captionChanged(shown);
}

void Label::setBackColor(const QColor &color) { setPaletteColor(this, QPalette::Window, color); }
QColor Label::backColor() const { return palette().color(QPalette::Window); }
void Label::setForeColor(const QColor &color) { setPaletteColor(this, QPalette::WindowText, color); }
QColor Label::foreColor() const { return palette().color(QPalette::WindowText); }

void Label::setFontName(const QString &family)
{
    m_family = family;
    applyFont();
}

void Label::setFontSize(double points)
{
    m_points = points;
    applyFont();
}

void Label::setFontBold(bool bold)
{
    QFont f = font();
    f.setBold(bold);
    setFont(f);
}

void Label::applyFont() { setFont(layoutFont(m_family, m_points, font().bold())); }

void Label::setAlignment(Align align)
{
    const Qt::Alignment h = align == Align::Centre ? Qt::AlignHCenter : align == Align::Right ? Qt::AlignRight : Qt::AlignLeft;
    QLabel::setAlignment(h | Qt::AlignTop);
}

// ---- Image

Image::Image(QWidget *parent, const QString &name, int left, int top, int width, int height,
             std::optional<assets::Picture> picture)
    : QWidget(parent)
    , m_picture(picture)
{
    accessibility::install();
    setObjectName(name);
    placeTwips(this, left, top, width, height);
    updateMouseTransparency();
}

void Image::setPicture(std::optional<assets::Picture> picture)
{
    m_picture = picture;
    update();
}

void Image::setToolTipText(const QString &tip)
{
    setToolTip(tip);
    setAccessibleDescription(tip);
    updateMouseTransparency();
}

void Image::setClickable(bool clickable)
{
    m_clickable = clickable;
    setCursor(clickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    updateMouseTransparency();
}

void Image::updateMouseTransparency()
{
    setAttribute(Qt::WA_TransparentForMouseEvents, !m_clickable && toolTip().isEmpty());
}

void Image::paintEvent(QPaintEvent *)
{
    if (!m_picture)
        return;
    QPainter p(this);
    // At natural size from the top left, never stretched.
    p.drawPixmap(QPoint(0, 0), assets::pixmap(*m_picture, devicePixelRatioF()));
}

void Image::mousePressEvent(QMouseEvent *event)
{
    if (m_clickable && event->button() == Qt::LeftButton) {
        m_pressed = true;
        event->accept();
        return;
    }
    event->ignore();
}

void Image::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_clickable && m_pressed && event->button() == Qt::LeftButton) {
        m_pressed = false;
        if (rect().contains(event->position().toPoint()))
            emit clicked();
        event->accept();
        return;
    }
    event->ignore();
}

// ---- Shape

Shape::Shape(QWidget *parent, const QString &name, int left, int top, int width, int height, Kind kind)
    : QWidget(parent)
    , m_kind(kind)
    , m_border(system::windowText)
{
    setObjectName(name);
    placeTwips(this, left, top, width, height);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setFill(const std::optional<QColor> &fill)
{
    m_fill = fill;
    update();
}

void Shape::setBorderColor(const QColor &color)
{
    m_border = color;
    update();
}

void Shape::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(QPen(m_border, 1));
    p.setBrush(m_fill ? QBrush(*m_fill) : QBrush(Qt::NoBrush));
    const QTransform toDevice = p.deviceTransform();
    const qreal scale = toDevice.m11();
    const bool scaled = toDevice.type() <= QTransform::TxScale && scale > 0 && scale == toDevice.m22() && scale != 1;
    if (m_kind == Kind::Rectangle && scaled) {
        // A one-pixel pen on a scaled screen (125 %, 150 %, 200 %) is one device pixel on some
        // sides and two on others, and a corner can miss a pixel that lets the screen show
        // through. The border is laid as whole device pixels instead, all round.
        if (m_fill)
            p.fillRect(rect(), *m_fill);
        const QRectF mapped = toDevice.mapRect(QRectF(rect()));
        const QRect outer(QPoint(int(std::round(mapped.left())), int(std::round(mapped.top()))),
                          QPoint(int(std::round(mapped.right())) - 1, int(std::round(mapped.bottom())) - 1));
        const int b = std::max(1, int(std::round(scale)));
        p.setWorldTransform(toDevice.inverted());
        p.fillRect(QRect(outer.left(), outer.top(), outer.width(), b), m_border);
        p.fillRect(QRect(outer.left(), outer.bottom() - b + 1, outer.width(), b), m_border);
        p.fillRect(QRect(outer.left(), outer.top(), b, outer.height()), m_border);
        p.fillRect(QRect(outer.right() - b + 1, outer.top(), b, outer.height()), m_border);
    } else if (m_kind == Kind::Rectangle) {
        p.drawRect(QRectF(0.5, 0.5, width() - 1, height() - 1));
    } else {
        p.setRenderHint(QPainter::Antialiasing);
        const qreal d = std::min(width(), height()) - 1;
        p.drawEllipse(QRectF((width() - d) / 2.0, (height() - d) / 2.0, d, d));
    }
}

// ---- Line

Line::Line(QWidget *parent, const QString &name, int x1, int y1, int x2, int y2, const QColor &color, int widthPixels)
    : QWidget(parent)
    , m_x1(x1), m_y1(y1), m_x2(x2), m_y2(y2)
    , m_color(color)
    , m_width(widthPixels)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    updateGeometryFromPoints();
}

void Line::setPoints(int x1, int y1, int x2, int y2)
{
    m_x1 = x1;
    m_y1 = y1;
    m_x2 = x2;
    m_y2 = y2;
    updateGeometryFromPoints();
    update();
}

void Line::updateGeometryFromPoints()
{
    // The widget is the line's bounding box grown by the pen, so it repaints exactly
    // what the line covers and nothing else.
    const QPointF a = twipsPoint(m_x1, m_y1), b = twipsPoint(m_x2, m_y2);
    const int pad = m_width / 2 + 2;
    const QRect box = QRectF(a, b).normalized().toAlignedRect().adjusted(-pad, -pad, pad, pad);
    setGeometry(box);
}

void Line::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF origin = pos();
    QPointF a = twipsPoint(m_x1, m_y1) - origin, b = twipsPoint(m_x2, m_y2) - origin;
    qreal width = m_width;
    // At a fractional scale (125 %, 150 %) a hand's edges would fall between device pixels and
    // be smoothed there, and a hand in front would let the one behind show through its edges.
    // The pen gets whole device pixels and the end points move to where its edges meet pixel
    // boundaries, the same for every hand, so a hand covers another exactly. Whole scales
    // already draw exactly and stay as they are.
    const QTransform toDevice = p.deviceTransform();
    const qreal scale = toDevice.m11();
    if (toDevice.type() <= QTransform::TxScale && scale > 0 && scale == toDevice.m22() && scale != std::round(scale)) {
        const qreal deviceWidth = std::max(1.0, std::round(m_width * scale));
        const qreal centre = std::fmod(deviceWidth, 2.0) / 2.0;  // odd widths centre on a pixel's middle
        const QTransform toLogical = toDevice.inverted();
        const auto snap = [&](QPointF point) {
            const QPointF d = toDevice.map(point);
            return toLogical.map(QPointF(std::round(d.x() - centre) + centre, std::round(d.y() - centre) + centre));
        };
        a = snap(a);
        b = snap(b);
        width = deviceWidth / scale;
    }
    p.setPen(QPen(m_color, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
}

// ---- Button

Button::Button(QWidget *parent, const QString &name, int left, int top, int width, int height, Kind kind)
    : QAbstractButton(parent)
    , m_kind(kind)
    , m_back(system::buttonFace)
{
    accessibility::install();
    setObjectName(name);
    placeTwips(this, left, top, width, height);
    setFocusPolicy(Qt::StrongFocus);
    setLayoutFont(QStringLiteral("MS Sans Serif"), 8.25, false);
}

void Button::setCaption(const QString &caption)
{
    setText(caption);
    if (!caption.isEmpty())
        setAccessibleName(caption);
}

void Button::setPicture(std::optional<assets::Picture> picture)
{
    m_picture = picture;
    if (picture && accessibleName().isEmpty())
        setAccessibleName(accessibility::pictureName(*picture));
    update();
}

void Button::setBackColor(const QColor &color)
{
    m_back = color;
    update();
}

void Button::setLayoutFont(const QString &family, double points, bool bold) { setFont(layoutFont(family, points, bold)); }

bool Button::hitButton(const QPoint &pos) const { return rect().contains(pos); }

void Button::setVisible(bool visible)
{
    QAbstractButton::setVisible(visible);
    // Qt moves the focus on from a hidden control only when another one can take it. Left on a
    // hidden button, the focus would still take Enter and Space and press what the pupil cannot see.
    if (!visible && hasFocus()) {
        clearFocus();
        // A keyboard user must not be left without a focus when the handler shows other
        // controls after hiding this one: once it is done, the focus goes on in tab order.
        if (accessibility::keyboardInUse()) {
            QTimer::singleShot(0, window(), [from = QPointer<Button>(this)] {
                if (!from || from->window()->focusWidget())
                    return;
                QWidget *screen = from->window();
                for (QWidget *w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain()) {
                    if (w->window() == screen && w != screen && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled()
                        && w->isVisibleTo(screen)) {
                        w->setFocus(Qt::TabFocusReason);
                        return;
                    }
                }
            });
        }
    }
}

void Button::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        click();
        event->accept();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (event->modifiers() & ~Qt::KeypadModifier)
            break;
        focusNearest(event->key());
        event->accept();
        return;
    default:
        break;
    }
    QAbstractButton::keyPressEvent(event);
}

void Button::focusNearest(int key)
{
    // The nearest visible button whose centre lies that way; a step aside counts double, so
    // Up and Down stay in a column and Left and Right in a row while there is one.
    QWidget *screen = window();
    const QPointF from = QRectF(mapTo(screen, QPoint(0, 0)), size()).center();
    Button *best = nullptr;
    double bestScore = std::numeric_limits<double>::max();
    for (Button *other : screen->findChildren<Button *>()) {
        if (other == this || !other->isVisibleTo(screen) || !other->isEnabled() || !(other->focusPolicy() & Qt::TabFocus))
            continue;
        const QPointF to = QRectF(other->mapTo(screen, QPoint(0, 0)), other->size()).center();
        const QPointF d = to - from;
        const double ahead = key == Qt::Key_Up ? -d.y() : key == Qt::Key_Down ? d.y() : key == Qt::Key_Left ? -d.x() : d.x();
        const double aside = (key == Qt::Key_Up || key == Qt::Key_Down) ? std::abs(d.x()) : std::abs(d.y());
        if (ahead <= 0)
            continue;
        const double score = ahead + 2 * aside;
        if (score < bestScore) {
            bestScore = score;
            best = other;
        }
    }
    if (best)
        best->setFocus(Qt::TabFocusReason);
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
    const QSize pic = m_picture ? assets::size(*m_picture) : QSize(0, 0);
    const QRect textArea = r.adjusted(4, 0, -4, 0);
    const QRect textBox = text().isEmpty() ? QRect()
        : fm.boundingRect(textArea, Qt::AlignHCenter | Qt::TextWordWrap, text());
    const int gap = (m_picture && !text().isEmpty()) ? 4 : 0;
    const int total = pic.height() + gap + textBox.height();
    int y = (r.height() - total) / 2;
    if (m_picture) {
        p.drawPixmap(QPoint((r.width() - pic.width()) / 2, y) + shift, assets::pixmap(*m_picture, devicePixelRatioF()));
        y += pic.height() + gap;
    }
    if (!text().isEmpty()) {
        p.setPen(isEnabled() ? system::buttonText : QColor(128, 128, 128));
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
        if (accessibility::keyboardInUse())
            paintFocusMark(p);
    }
}

void Button::paintFocusMark(QPainter &p) const
{
    // Black outside, white inside: one of the two stands out on every face and background.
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
}

// ---- Frame

Frame::Frame(QWidget *parent, const QString &name, int left, int top, int width, int height)
    : QFrame(parent)
{
    setObjectName(name);
    placeTwips(this, left, top, width, height);
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);
    setBackColor(system::buttonFace);
}

void Frame::setBackColor(const QColor &color) { setPaletteColor(this, QPalette::Window, color); }
QColor Frame::backColor() const { return palette().color(QPalette::Window); }

// ---- ZOrder

void ZOrder::apply() const
{
    // raise() puts a control on top, so walk from the back: first the windowless
    // ones, then the windowed ones above all of them.
    for (auto it = m_frontToBack.crbegin(); it != m_frontToBack.crend(); ++it)
        if (!isWindowed(*it))
            (*it)->raise();
    for (auto it = m_frontToBack.crbegin(); it != m_frontToBack.crend(); ++it)
        if (isWindowed(*it))
            (*it)->raise();
}

} // namespace ui
