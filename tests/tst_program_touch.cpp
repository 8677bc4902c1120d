// SPDX-License-Identifier: GPL-3.0-or-later
// Fingers on the class board: the whole program at the factor a 1920x1080 board gives, played
// by taps and drags as a touch screen delivers them. Every kind of button answers a tap, each
// hand of zet de klok follows a finger, and a tap where no control is does what a click there does.

#include "testsupport.h"

#include "app/app.h"
#include "exercises/frmuur.h"
#include "ui/screenfit.h"
#include "ui/units.h"
#include "verder/frmzetklok.h"
#include "verder/zetklok.h"

#include <QFile>
#include <QPointingDevice>
#include <QScreen>
#include <QTemporaryDir>
#include <cmath>
#include <numbers>
#include <optional>

using shell::ScreenId;
using verder::zetklok::Hands;

Q_DECLARE_METATYPE(verder::zetklok::Hands)

namespace verder::zetklok {
char *toString(const Hands &hands)
{
    return QTest::toString(QStringLiteral("minute %1, hour place %2").arg(hands.minute).arg(hands.hourPlace));
}
} // namespace verder::zetklok

namespace {

QPointingDevice *finger()
{
    static QPointingDevice *device = QTest::createTouchDevice();
    return device;
}

// A finger down and up at a point of a window, in its logical pixels: whatever lies there takes it.
void tapWindow(QWidget *window, QPoint at)
{
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTest::touchEvent(window, finger()).press(0, at);
    QTest::touchEvent(window, finger()).release(0, at);
    QCoreApplication::processEvents();
}

// A tap on the middle of a control, through its window.
void tap(QWidget *control) { tapWindow(control->window(), control->mapTo(control->window(), control->rect().center())); }

struct Program {
    app::App app;

    explicit Program(std::optional<verder::Variant> variant = std::nullopt)
        : app([] {}, variant, app::Backdrop::Board)
    {
        app.start();
    }
    ui::Form *shown(ScreenId id)
    {
        ui::Form *form = app.screens().existing(id);
        return form && form->isVisible() ? form : nullptr;
    }
    template <class T = ui::Button>
    T *get(ScreenId id, const QString &name) { return testsupport::control<T>(&app.screens().screen(id), name); }
};

// A point on the dial of zet de klok in its window: this many degrees clockwise from 12, this far out.
QPoint onDial(double degrees, double twips)
{
    const double a = degrees * std::numbers::pi / 180.0;
    return ui::twipsPoint(3720 + twips * std::sin(a), 3720 - twips * std::cos(a)).toPoint();
}

} // namespace

class tst_program_touch : public QObject {
    Q_OBJECT
private slots:
    void atTheBoardsFactor();
    void firstPartByTaps();
    void tapsWhereNoControlIs();
    void zetDeKlokByFingers_data();
    void zetDeKlokByFingers();
};

void tst_program_touch::atTheBoardsFactor()
{
    // 529 logical pixels of the activities' height on 1080: about twice as large.
    QVERIFY2(ui::screenFit() > 1.95 && ui::screenFit() < 2.05, qPrintable(QString::number(ui::screenFit())));
    QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), ui::screenFit());
    Program p;
    // Not in the full-screen state, which window managers stack above every screen once it is
    // tapped: maximised without a frame, below the screens, never taking the focus from them.
    const QWidget &backdrop = p.app.screens().mainWindow();
    QVERIFY(backdrop.isMaximized());
    QVERIFY(!backdrop.isFullScreen());
    QVERIFY(backdrop.windowFlags().testFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint
                                             | Qt::WindowDoesNotAcceptFocus));
}

// Each kind of button by a tap: the entry button (a picture with a caption), the menu's place
// buttons, a picture of the carousel, Start, an answer, End and STOP.
void tst_program_touch::firstPartByTaps()
{
    Program p;
    tap(p.get(ScreenId::frmmecenaat1, QStringLiteral("cmdkombinnen")));
    QVERIFY(p.shown(ScreenId::frmbasis));
    QVERIFY(!p.shown(ScreenId::frmmecenaat1));

    auto *girl = p.get<ui::Image>(ScreenId::frmbasis, QStringLiteral("imgmeisje"));
    tap(girl);
    QVERIFY(!girl->isVisible());
    QVERIFY(p.get<ui::Image>(ScreenId::frmbasis, QStringLiteral("imgwit"))->isVisible());

    tap(p.get(ScreenId::frmbasis, QStringLiteral("Command2")));
    auto *uur = static_cast<exercises::frmuur *>(p.shown(ScreenId::frmuur));
    QVERIFY(uur);
    tap(p.get(ScreenId::frmuur, QStringLiteral("cmdstart")));
    QVERIFY(uur->wijzeruur >= 1 && uur->wijzeruur <= 12);
    ui::Button *answer = uur->cmduur[uur->wijzeruur];
    QVERIFY(answer->isVisible());
    tap(answer);
    QVERIFY2(uur->lblles->caption().contains(QStringLiteral("juist")), qPrintable(uur->lblles->caption()));
    QVERIFY(!answer->isVisible());

    tap(p.get(ScreenId::frmuur, QStringLiteral("cmdeinde")));
    QVERIFY(p.shown(ScreenId::frmbasis));
    QVERIFY(!p.shown(ScreenId::frmuur));
    tap(p.get(ScreenId::frmbasis, QStringLiteral("cmdeinde")));
    QVERIFY(p.shown(ScreenId::frminfo));
}

// On the backdrop and between buttons a tap opens, closes and changes nothing, as a click there.
void tst_program_touch::tapsWhereNoControlIs()
{
    Program p;
    QWidget &backdrop = p.app.screens().mainWindow();
    const QPoint corner(backdrop.width() - 20, backdrop.height() - 20);
    tapWindow(&backdrop, corner);
    QVERIFY(p.shown(ScreenId::frmmecenaat1));
    QVERIFY(!p.app.screens().existing(ScreenId::frmbasis));

    tap(p.get(ScreenId::frmmecenaat1, QStringLiteral("cmdkombinnen")));
    ui::Form *menu = p.shown(ScreenId::frmbasis);
    QVERIFY(menu);
    // On the red panel between "half uur" and "uur en half uur".
    const ui::Button *half = p.get(ScreenId::frmbasis, QStringLiteral("Command3"));
    tapWindow(menu, QPoint(half->geometry().center().x(), half->geometry().bottom() + 4));
    // And on the disabled backdrop behind the menu.
    tapWindow(&backdrop, corner);
    QVERIFY(p.shown(ScreenId::frmbasis));
    for (const ScreenId activity : {ScreenId::frmuur, ScreenId::frmuurhalf, ScreenId::frmuurenhalf,
                                    ScreenId::frmleeruur, ScreenId::frminfo})
        QVERIFY(!p.app.screens().existing(activity));
    QVERIFY(!backdrop.isEnabled());
}

void tst_program_touch::zetDeKlokByFingers_data()
{
    QTest::addColumn<QPoint>("press");    // degrees, twips from the centre
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<Hands>("placed");
    QTest::newRow("the minute hand to the 9") << QPoint(0, 3300) << QPoint(270, 3000) << Hands{45, 0};
    QTest::newRow("the hour hand to the 3") << QPoint(0, 1500) << QPoint(90, 1500) << Hands{0, 36};
}

// The level by a tap on its option button, a hand by a finger's drag, then klaar by a tap.
void tst_program_touch::zetDeKlokByFingers()
{
    QFETCH(QPoint, press);
    QFETCH(QPoint, release);
    QFETCH(Hands, placed);
    Program p(verder::Variant::Netherlands);
    tap(p.get(ScreenId::frmmecenaat1, QStringLiteral("cmdkombinnen")));
    tap(p.get(ScreenId::frmverder, QStringLiteral("cmdzetklok")));
    auto *screen = static_cast<verder::frmzetklok *>(p.shown(ScreenId::frmzetklok));
    QVERIFY(screen);
    tap(p.get<ui::OptionButton>(ScreenId::frmzetklok, QStringLiteral("cmdniveau_4")));
    QCOMPARE(screen->klok().level(), verder::zetklok::Level::VijfMinuten);
    tap(p.get(ScreenId::frmzetklok, QStringLiteral("cmdstart")));
    QVERIFY(screen->vraagGesteld());

    QWidget *face = screen->klok().klokvlak;
    QTest::touchEvent(face, finger()).press(0, onDial(press.x(), press.y()) - face->pos());
    QTest::touchEvent(face, finger()).move(0, onDial((press.x() + release.x()) / 2.0, release.y()) - face->pos());
    QTest::touchEvent(face, finger()).move(0, onDial(release.x(), release.y()) - face->pos());
    QTest::touchEvent(face, finger()).release(0, onDial(release.x(), release.y()) - face->pos());
    QCOMPARE(screen->klok().stand(), placed);

    ui::Label *verdict = p.get<ui::Label>(ScreenId::frmzetklok, QStringLiteral("lblles"));
    const QString before = verdict->caption();
    tap(p.get(ScreenId::frmzetklok, QStringLiteral("cmdklaar")));
    QVERIFY2(verdict->caption() != before, qPrintable(verdict->caption()));
}

int main(int argc, char **argv)
{
    // A class board: one screen of 1920x1080 at 100 %.
    QTemporaryDir dir;
    QFile config(dir.filePath(QStringLiteral("board.json")));
    if (!config.open(QIODevice::WriteOnly)
        || config.write(R"({"screens": [{"name": "board", "x": 0, "y": 0, "width": 1920, "height": 1080,
                          "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
               < 0)
        return 1;
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
    testsupport::installQuietHandler();
    QApplication application(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    testsupport::initFonts();
    ui::applyScreenFit({shell::largestClientWidthTwips, shell::largestClientHeightTwips}, ui::Fit::Board);
    tst_program_touch test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_program_touch.moc"
