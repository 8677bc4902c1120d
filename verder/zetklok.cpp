// SPDX-License-Identifier: GPL-3.0-or-later
#include "verder/zetklok.h"

#include "clock/anyminute.h"
#include "clock/clockface.h"
#include "ui/accessible.h"
#include "ui/keyboard.h"
#include "ui/screenreaders.h"
#include "ui/units.h"
#include "ui/valuereading.h"
#include "verder/zinnen.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPathStroker>
#include <QTouchEvent>
#include <cmath>

namespace verder {

using zetklok::Hand;
using zetklok::Turn;

namespace {

// Room beside a hand for its glow and its focus ring, in pixels.
constexpr int ringRoom = 10;
constexpr int glowWidth = 8;      // added to the hand's width while it is held
constexpr int glowAlpha = 80;
// A press this far from the centre or further is off the dial; in the hub a pointer has no
// direction worth following.
constexpr double dialReach = 3720;
constexpr double hubReach = 370;

int lengthOf(Hand hand) { return hand == Hand::Minute ? clockface::anyminute::minuteLength : clockface::anyminute::hourLength; }

double degreesOf(Hand hand, int stand)
{
    return hand == Hand::Minute ? zetklok::minuteDegrees(stand) : zetklok::hourDegrees(stand);
}

QPointF toTwips(QPointF pixels) { return {ui::pixelsToTwips(pixels.x()), ui::pixelsToTwips(pixels.y())}; }

// A hand's value for screen readers: the minute hand in minutes, the hour hand in hours,
// from 12 up to just before 1.
double sliderValue(Hand hand, int stand)
{
    if (hand == Hand::Minute)
        return stand;
    const double hours = stand / 12.0;
    return hours < 1 ? hours + 12 : hours;
}

// ---- The hands for screen readers: a slider whose value is where the hand stands.

// Its value text is the time the clock shows (the hand's ValueReading).
class ZetwijzerAccessible : public ui::screenreaders::SliderAccessible {
public:
    explicit ZetwijzerAccessible(Zetwijzer *hand)
        : SliderAccessible(hand)
    {
    }

    QVariant currentValue() const override { return sliderValue(hand()->hand(), hand()->stand()); }
    // Any number a reader sends is a direction of the hand, round the dial as often as it says.
    void setCurrentValue(const QVariant &value) override
    {
        const double v = value.toDouble();
        if (!std::isfinite(v))
            return;
        if (hand()->hand() == Hand::Minute)
            hand()->draai(zetklok::dropMinuteHand(std::fmod(v, 60.0) * 6.0, hand()->klok().level()));
        else
            hand()->draai(zetklok::dropHourHand(std::fmod(v, 12.0) * 30.0));
    }
    QVariant maximumValue() const override { return sliderValue(hand()->hand(), hand()->hand() == Hand::Minute ? 55 : 11); }
    QVariant minimumValue() const override { return hand()->hand() == Hand::Minute ? 0.0 : 1.0; }
    QVariant minimumStepSize() const override
    {
        return hand()->hand() == Hand::Minute ? double(zetklok::minuteStep(hand()->klok().level())) : 1.0 / 12.0;
    }

private:
    Zetwijzer *hand() const { return static_cast<Zetwijzer *>(widget()); }
};

QAccessibleInterface *handInterface(QObject *object) { return new ZetwijzerAccessible(static_cast<Zetwijzer *>(object)); }

} // namespace

// ---- Zetwijzer

Zetwijzer::Zetwijzer(QWidget *screen, ZetklokControl &klok, Hand hand)
    : ui::Line(screen, hand == Hand::Minute ? QStringLiteral("minuutwijzer") : QStringLiteral("uurwijzer"),
               clockface::centre.x, clockface::centre.y - lengthOf(hand), clockface::centre.x, clockface::centre.y,
               hand == Hand::Minute ? clockface::minuteColor : clockface::hourColor, clockface::handWidth)
    , m_klok(klok)
    , m_hand(hand)
{
    static const bool registered = (ui::accessibility::addInterface("verder::Zetwijzer", handInterface), true);
    Q_UNUSED(registered);
    setAccessibleName(objectName());
    setFocusPolicy(Qt::TabFocus);
    ui::keyboard::setUsesArrows(this);
    setMargin(ringRoom);
    // Turned by keys, a hand says the time the clock now shows, not where the hand alone is.
    ui::ValueReading::mark(this, [this] { return m_blijft ? zetklok::minuteHandStays(m_klok.level()) : m_klok.inWoorden(); });
}

void Zetwijzer::zet(int stand)
{
    m_stand = stand;
    m_vastgehouden = false;
    m_blijft = m_blijftGezegd = false;
    draw(degreesOf(m_hand, stand));
    QAccessibleValueChangeEvent changed(this, sliderValue(m_hand, stand));
    QAccessible::updateAccessibility(&changed);
}

double Zetwijzer::degrees() const { return m_vastgehouden ? m_volgt : degreesOf(m_hand, m_stand); }

void Zetwijzer::draw(double degrees)
{
    // Placed hands take their tips from the clock of the second part, so they stand exactly
    // where its hands stand at the same time.
    clockface::Point tip{};
    if (!m_vastgehouden && m_hand == Hand::Minute)
        tip = clockface::anyminute::minuteTip(m_stand);
    else if (!m_vastgehouden)
        tip = clockface::anyminute::hourTip(m_stand / 12, m_stand % 12 * 5);
    else
        tip = clockface::anyminute::tipAt(degrees / 360.0, lengthOf(m_hand));
    clockface::placeHand(this, {tip, clockface::centre});
}

void Zetwijzer::pak()
{
    m_volgt = degrees();
    m_vastgehouden = true;
    update();
}

void Zetwijzer::volg(double degrees)
{
    m_volgt = degrees;
    draw(degrees);
}

void Zetwijzer::laatLos()
{
    const double at = m_volgt;
    m_vastgehouden = false;
    zet(m_hand == Hand::Minute ? zetklok::dropMinuteHand(at, m_klok.level()) : zetklok::dropHourHand(at));
}

void Zetwijzer::paintEvent(QPaintEvent *event)
{
    const QPointF origin = pos();
    const QPointF tip = ui::twipsPoint(X1(), Y1()) - origin, inner = ui::twipsPoint(X2(), Y2()) - origin;
    if (m_vastgehouden) {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QColor glow = color();
        glow.setAlpha(glowAlpha);
        p.setPen(QPen(glow, ui::layoutPixels(clockface::handWidth + glowWidth), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(tip, inner);
    }
    ui::Line::paintEvent(event);
    if (hasFocus() && ui::keyboard::inUse()) {
        // Black, white and black again round the hand at a little distance, as the buttons'
        // ring: one of them stands out on the dial and on the other hand.
        QPainterPath line(tip);
        line.lineTo(inner);
        const auto band = [&line](qreal width) {
            QPainterPathStroker stroker;
            stroker.setCapStyle(Qt::RoundCap);
            stroker.setWidth(width);
            return stroker.createStroke(line);
        };
        const qreal inside = clockface::handWidth + 4;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(band(inside + 4).subtracted(band(inside)), Qt::black);
        p.fillPath(band(inside + 8).subtracted(band(inside + 4)), Qt::white);
        p.fillPath(band(inside + 12).subtracted(band(inside + 8)), Qt::black);
    }
}

void Zetwijzer::keyPressEvent(QKeyEvent *event)
{
    std::optional<Turn> turn;
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Up:
        turn = Turn::StepOn;
        break;
    case Qt::Key_Left:
    case Qt::Key_Down:
        turn = Turn::StepBack;
        break;
    case Qt::Key_PageUp:
        turn = Turn::BigOn;
        break;
    case Qt::Key_PageDown:
        turn = Turn::BigBack;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!event->isAutoRepeat())
            emit klaar();
        event->accept();
        return;
    default:
        ui::Line::keyPressEvent(event);
        return;
    }
    event->accept();
    draai(m_hand == Hand::Minute ? zetklok::turnMinuteHand(m_stand, *turn, m_klok.level())
                                 : zetklok::turnHourHand(m_stand, *turn));
}

void Zetwijzer::draai(int stand)
{
    if (m_vastgehouden)
        return;  // the pointer has it
    if (stand == m_stand) {
        blijftStaan();
        return;
    }
    zet(stand);
    emit gedraaid();
    // After the screen's own answer to the turn, so that what it says comes first.
    ui::ValueReading::of(this)->noteTurned();
}

void Zetwijzer::blijftStaan()
{
    // At whole hours the minute hand has only the 12, and every key would say the same time
    // again without a reason: the first key says why, once, the next ones are still. The hand
    // stays in the tab order, as a hand another level left elsewhere is put back by a key.
    if (m_hand != Hand::Minute || m_blijftGezegd || zetklok::minuteHandStays(m_klok.level()).isEmpty())
        return;
    m_blijft = m_blijftGezegd = true;
    QAccessibleValueChangeEvent changed(this, sliderValue(m_hand, m_stand));
    QAccessible::updateAccessibility(&changed);
    ui::ValueReading::of(this)->noteTurned();
}

void Zetwijzer::focusInEvent(QFocusEvent *event)
{
    // Back on the hand, its value is the time again, and a key that moves nothing says why again.
    m_blijft = m_blijftGezegd = false;
    ui::Line::focusInEvent(event);
    update();
}

void Zetwijzer::focusOutEvent(QFocusEvent *event)
{
    ui::Line::focusOutEvent(event);
    update();
}

// ---- Klokvlak

Klokvlak::Klokvlak(QWidget *screen, ZetklokControl &klok)
    : QWidget(screen)
    , m_klok(klok)
{
    setObjectName(QStringLiteral("klokvlak"));
    ui::placeTwips(this, 0, 0, 7500, 7275);
    setAttribute(Qt::WA_AcceptTouchEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

bool Klokvlak::pak(QPointF at)
{
    const QPointF d = toTwips(at) - QPointF(clockface::centre.x, clockface::centre.y);
    if (std::hypot(d.x(), d.y()) >= dialReach)
        return false;
    m_vast = &m_klok.wijzer(zetklok::nearestHand(d.x(), d.y(), m_klok.stand()));
    m_vast->pak();
    return true;
}

void Klokvlak::volg(QPointF at)
{
    if (!m_vast)
        return;
    const QPointF d = toTwips(at) - QPointF(clockface::centre.x, clockface::centre.y);
    if (std::hypot(d.x(), d.y()) < hubReach)
        return;
    const double degrees = zetklok::dialDegrees(d.x(), d.y());
    if (!m_vast->isVastgehouden())
        return;
    m_vast->volg(degrees);
    emit m_klok.bewogen();
}

void Klokvlak::laatLos()
{
    if (!m_vast)
        return;
    Zetwijzer *hand = m_vast;
    m_vast = nullptr;
    const int before = hand->stand();
    hand->laatLos();
    if (hand->stand() != before)
        emit m_klok.bewogen();
}

void Klokvlak::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || m_vast || !pak(event->position())) {
        event->ignore();
        return;
    }
    event->accept();
}

void Klokvlak::mouseMoveEvent(QMouseEvent *event)
{
    volg(event->position());
    event->accept();
}

void Klokvlak::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        laatLos();
    event->accept();
}

void Klokvlak::hideEvent(QHideEvent *event)
{
    // The screen may go (the close box) with a hand still held: it is put down where it is, so
    // the next visit starts with both hands free.
    laatLos();
    QWidget::hideEvent(event);
}

bool Klokvlak::event(QEvent *event)
{
    // A finger works as the mouse does; the first finger down holds the hand, others are
    // ignored while it does.
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: {
        auto *touch = static_cast<QTouchEvent *>(event);
        if (touch->points().isEmpty())
            return true;
        const QEventPoint &finger = touch->points().first();
        if (event->type() == QEvent::TouchBegin) {
            if (m_vast || !pak(finger.position())) {
                event->ignore();
                return false;
            }
        } else if (event->type() == QEvent::TouchUpdate) {
            volg(finger.position());
        } else {
            volg(finger.position());
            laatLos();
        }
        event->accept();
        return true;
    }
    case QEvent::TouchCancel:
        laatLos();
        event->accept();
        return true;
    default:
        return QWidget::event(event);
    }
}

// ---- ZetklokControl

ZetklokControl::ZetklokControl(QWidget *screen, int panelWidth, int panelHeight, zetklok::Hands start, Variant variant)
    : QObject(screen)
    , klokvlak(new Klokvlak(screen, *this))
    , Shape2(clockface::makeHub(screen))
    , minuutwijzer(new Zetwijzer(screen, *this, Hand::Minute))
    , uurwijzer(new Zetwijzer(screen, *this, Hand::Hour))
    , Image1(clockface::makeDial(screen))
    , Shape1(clockface::makeBackPanel(screen, panelWidth, panelHeight))
    , m_variant(variant)
{
    for (Zetwijzer *hand : {minuutwijzer, uurwijzer}) {
        connect(hand, &Zetwijzer::gedraaid, this, &ZetklokControl::bewogen);
        connect(hand, &Zetwijzer::klaar, this, &ZetklokControl::klaar);
    }
    zet(start);
}

zetklok::Hands ZetklokControl::stand() const { return {minuutwijzer->stand(), uurwijzer->stand()}; }

void ZetklokControl::zet(zetklok::Hands hands)
{
    minuutwijzer->zet(hands.minute);
    uurwijzer->zet(hands.hourPlace);
}

QString ZetklokControl::inWoorden() const { return zetklok::shownInWords(stand(), m_variant); }

} // namespace verder
