// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of every screen of both parts is whole at every scale the program may be drawn at to
// fit a small screen or fill the class board: no word runs past its box and no line falls below
// it, so nothing is cut or lost and nothing reaches over another control. Each screen is played
// through its states with a fixed seed, and every label and button on show is measured against
// its box in its own font: at 0.8 the layouts themselves are laid out smaller, at 1.28, 1.98 and
// 4 Qt scales them, and at 1 they are the layouts as they stand.

#include "testsupport.h"

#include "app/app.h"
#include "ui/units.h"
#include "verder/frmzetklok.h"
#include "verder/zetklokmodel.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <set>

using shell::ScreenId;

Q_DECLARE_METATYPE(ScreenId)
Q_DECLARE_METATYPE(verder::Variant)

namespace {

// The program at one scale, as the screen fit sets it: below 1 the layouts are laid out smaller
// (Qt draws no finer than a device pixel to a logical pixel), above it Qt scales them.
class Scale {
public:
    explicit Scale(qreal factor)
    {
        if (factor < 1)
            ui::setLayoutScale(factor);
        else
            QHighDpiScaling::setGlobalFactor(factor);
        QApplication::setFont(ui::layoutFont(QStringLiteral("MS Sans Serif"), 8.25));
    }
    ~Scale()
    {
        ui::setLayoutScale(1);
        QHighDpiScaling::setGlobalFactor(1);
        QApplication::setFont(m_font);
    }
    Scale(const Scale &) = delete;
    Scale &operator=(const Scale &) = delete;

private:
    QFont m_font = QApplication::font();
};

// What does not fit of a label's text, or nothing. The label draws its lines from the top of its
// box, each centred or aligned as the label is, wrapped at the box's width; drawn here without
// the box, at the device's resolution, the ink must lie inside it. (A line's room below the
// letters may reach past the box where no letter does.) Ink counts where it covers half a device
// pixel, and a sliver of less than half a pixel of the layouts past the box, which a screen at
// 1 does not show, is let pass at every scale.
QString misfit(const ui::Label *label)
{
    const QString text = label->text();
    if (text.trimmed().isEmpty())
        return {};
    const QSizeF box = label->contentsRect().size();
    const qreal dpr = label->devicePixelRatioF();
    const QFontMetricsF fm(label->font(), label);
    const int flags = int(label->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignTop | Qt::TextWordWrap;
    const QRectF needs = fm.boundingRect(QRectF(QPointF(), QSizeF(box.width(), 1e6)), flags, text);
    // Room beside and below the box for what does not fit.
    const qreal room = std::max(needs.width(), box.width());
    QImage ink(QSize(int(std::ceil((box.width() + 2 * room) * dpr)),
                     int(std::ceil((std::max(needs.height(), box.height()) + fm.height()) * dpr))),
               QImage::Format_Grayscale8);
    ink.setDevicePixelRatio(dpr);
    ink.fill(Qt::white);
    {
        QPainter p(&ink);
        p.setFont(label->font());
        p.setPen(Qt::black);
        p.drawText(QRectF(QPointF(room, 0), QSizeF(box.width(), 1e6)), flags, text);
    }
    // Half-covered device pixels and more count; a fainter fringe is no letter.
    int left = ink.width(), right = -1, bottom = -1;
    for (int y = 0; y < ink.height(); ++y) {
        const uchar *line = ink.constScanLine(y);
        for (int x = 0; x < ink.width(); ++x)
            if (line[x] < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
                bottom = y;
            }
    }
    if (right < 0)
        return {};
    const qreal from = left / dpr - room, to = (right + 1) / dpr - room, down = (bottom + 1) / dpr;
    if (from <= -0.5 || to >= box.width() + 0.5)
        return QStringLiteral("ink from %1 to %2 px across a box %3 px wide").arg(from).arg(to).arg(box.width());
    if (down >= box.height() + 0.5)
        return QStringLiteral("ink down to %1 px in a box %2 px high (%3 px of lines)")
            .arg(down).arg(box.height()).arg(needs.height());
    return {};
}

// The same for a button: its picture centred above its caption, the caption wrapped a little
// inside the face, the pair within the face.
QString misfit(const ui::Button *button)
{
    const QString text = button->caption();
    if (text.trimmed().isEmpty())
        return {};
    const QFontMetrics fm(button->font(), button);
    const QRect area = button->rect().adjusted(4, 0, -4, 0);
    const QRect caption = fm.boundingRect(area, Qt::AlignHCenter | Qt::TextWordWrap, text);
    const int picture = button->picture()
        ? int(ui::layoutPicture(*button->picture(), button->devicePixelRatioF()).deviceIndependentSize().height()) + 4
        : 0;
    if (caption.left() < area.left() || caption.right() > area.right())
        return QStringLiteral("a word %1 px wide in a face %2 px wide").arg(caption.width()).arg(area.width());
    if (picture + caption.height() > button->height())
        return QStringLiteral("%1 px of picture and lines in a face %2 px high")
            .arg(picture + caption.height())
            .arg(button->height());
    return {};
}

// Plays one screen through its states and measures every text on show after each step.
class Play {
public:
    Play(ScreenId id, verder::Variant variant)
    {
        app::registerAllScreens(m_registry.screens);
        if (int(id) >= int(ScreenId::frmverder)) {
            app::registerVerderScreens(m_registry.screens, variant, m_oefening);
            m_registry.screens.navigation().setMenu(ScreenId::frmverder);
        }
        // The questions the screens draw, the same at every run.
        std::uniform_real_distribution<float> draw(0.0f, 0.999f);
        for (int i = 0; i < 20000; ++i)
            m_registry.random.values.push_back(draw(m_rng));
        switch (id) {
        case ScreenId::frmsamenvatting:
            // After a visit of zet de klok, whose mistakes are told in the most kinds.
            play(ScreenId::frmzetklok, 150);
            leave(ScreenId::frmzetklok);
            note(m_registry.screens.screen(ScreenId::frmsamenvatting), QStringLiteral("after zet de klok"));
            break;
        case ScreenId::frmmecenaat1:
        case ScreenId::frmbasis:
        case ScreenId::frmverder:
        case ScreenId::frminfo:
            open(id);
            break;
        default:
            play(id, 250);
        }
    }

    // Each text that does not fit, once, with the state it was seen in.
    QStringList misfits;
    // How many texts were measured.
    std::size_t measured() const { return m_seen.size(); }

private:
    ui::Form &open(ScreenId id)
    {
        ui::Form &form = m_registry.screens.screen(id);
        form.showForm();
        note(form, QStringLiteral("opened"));
        return form;
    }

    // Random presses of the buttons on show, all but the way out; zet de klok's hands are set
    // anywhere now and then, so that every kind of wrong clock is judged.
    void play(ScreenId id, int steps)
    {
        ui::Form &form = open(id);
        auto *zetklok = dynamic_cast<verder::frmzetklok *>(&form);
        for (int step = 1; step <= steps; ++step) {
            if (zetklok && m_rng() % 2)
                zetklok->klok().zet(verder::zetklok::Hands{int(m_rng() % 12) * 5, int(m_rng() % 144)});
            QList<ui::Button *> buttons;
            for (auto *button : form.findChildren<ui::Button *>())
                if (button->isVisibleTo(&form) && button->isEnabled() && button->objectName() != QLatin1String("cmdeinde"))
                    buttons << button;
            if (buttons.isEmpty())
                break;
            ui::Button *pressed = buttons[qsizetype(m_rng() % std::size_t(buttons.size()))];
            pressed->click();
            note(form, QStringLiteral("step %1, after %2").arg(step).arg(pressed->objectName()));
        }
    }

    void leave(ScreenId id)
    {
        testsupport::control<ui::Button>(&m_registry.screens.screen(id), QStringLiteral("cmdeinde"))->click();
    }

    void note(ui::Form &form, const QString &state)
    {
        // Each text of a control is measured once, in the font and box it first had.
        const auto measure = [&](const auto *control, const QString &text) {
            if (!m_seen.insert(control->objectName() + QLatin1Char('|') + control->font().key() + QLatin1Char('|') + text)
                     .second)
                return;
            if (const QString fault = misfit(control); !fault.isEmpty())
                misfits << QStringLiteral("%1 %2 (%3): \"%4\": %5")
                               .arg(form.objectName(), control->objectName(), state, text, fault);
        };
        for (const auto *label : form.findChildren<ui::Label *>())
            if (label->isVisibleTo(&form))
                measure(label, label->text());
        for (const auto *button : form.findChildren<ui::Button *>())
            if (button->isVisibleTo(&form))
                measure(button, button->caption());
    }

    std::mt19937 m_rng{20261214};
    testsupport::Registry m_registry;
    verder::Oefening m_oefening{m_registry.random};
    std::set<QString> m_seen;
};

} // namespace

class tst_program_textfit : public QObject {
    Q_OBJECT

private slots:
    void everyTextWhole_data()
    {
        QTest::addColumn<qreal>("factor");
        QTest::addColumn<ScreenId>("screen");
        QTest::addColumn<verder::Variant>("variant");
        const std::pair<const char *, ScreenId> firstPart[] = {
            {"entry", ScreenId::frmmecenaat1}, {"menu", ScreenId::frmbasis},      {"uur", ScreenId::frmuur},
            {"half uur", ScreenId::frmuurhalf}, {"uur en half uur", ScreenId::frmuurenhalf},
            {"les", ScreenId::frmleeruur},      {"about", ScreenId::frminfo}};
        const std::pair<const char *, ScreenId> secondPart[] = {
            {"verder menu", ScreenId::frmverder},   {"kwartier", ScreenId::frmkwartier},
            {"vijf minuten", ScreenId::frmvijfminuten}, {"minutenles", ScreenId::frmminutenles},
            {"zet de klok", ScreenId::frmzetklok},  {"samenvatting", ScreenId::frmsamenvatting}};
        for (const qreal factor : {0.8, 1.0, 1.28, 1.98, 4.0}) {
            for (const auto &[name, id] : firstPart)
                QTest::addRow("%s at %.2f", name, factor) << factor << id << verder::Variant::Netherlands;
            for (const auto &[name, id] : secondPart)
                for (const auto variant : {verder::Variant::Netherlands, verder::Variant::Flanders})
                    QTest::addRow("%s%s at %.2f", name, variant == verder::Variant::Flanders ? " (Vlaams)" : "", factor)
                        << factor << id << variant;
        }
    }
    void everyTextWhole()
    {
        QFETCH(qreal, factor);
        QFETCH(ScreenId, screen);
        QFETCH(verder::Variant, variant);
        const Scale scale(factor);
        const Play play(screen, variant);
        QVERIFY(play.measured() > 0);
        QVERIFY2(play.misfits.isEmpty(), qPrintable(play.misfits.join(QStringLiteral("\n"))));
    }
};

KLOK_TEST_MAIN(tst_program_textfit)
#include "tst_program_textfit.moc"
