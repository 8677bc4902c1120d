// SPDX-License-Identifier: GPL-3.0-or-later
// What keyboard and screen-reader users get from the controls: the focus mark while keys are
// used, arrow keys (and a control that keeps them to turn), the focus after a hidden button, and
// what labels, pictures and the status bar tell a reader.

#include "contrast.h"
#include "screenreader.h"
#include "testsupport.h"

#include "ui/accessibility.h"
#include "ui/colors.h"
#include "ui/keyboard.h"
#include "ui/optionbutton.h"
#include "ui/statusbar.h"
#include "ui/units.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QScopeGuard>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <cmath>
#include <vector>

namespace {

using testsupport::contrast;

// The measure of a focus indicator: the pixels that change between the unfocused and the focused
// look with a contrast of at least 3:1 must hold a band at least 2 pixels wide all round the
// control. Whole when a flood from the edge, stopped only by 2x2 blocks of changed pixels (a line
// one pixel wide has none), cannot reach the middle.
bool changesInABandAllRound(const QImage &unfocused, const QImage &focused)
{
    const int w = unfocused.width(), h = unfocused.height();
    if (focused.size() != unfocused.size() || w < 3 || h < 3)
        return false;
    const auto changed = [&](int x, int y) {
        return x < w && y < h && contrast(unfocused.pixelColor(x, y), focused.pixelColor(x, y)) >= 3.0;
    };
    std::vector<char> wall(std::size_t(w * h)), reached(std::size_t(w * h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            wall[std::size_t(y * w + x)] =
                changed(x, y) && changed(x + 1, y) && changed(x, y + 1) && changed(x + 1, y + 1);
    // Flood fill from the edge: the centre must stay out of reach behind the ring.
    std::vector<QPoint> unvisited;
    const auto visit = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= w || y >= h)
            return;
        const std::size_t i = std::size_t(y * w + x);
        if (wall[i] || reached[i])
            return;
        reached[i] = 1;
        unvisited.emplace_back(x, y);
    };
    for (int x = 0; x < w; ++x) {
        visit(x, 0);
        visit(x, h - 1);
    }
    for (int y = 0; y < h; ++y) {
        visit(0, y);
        visit(w - 1, y);
    }
    while (!unvisited.empty()) {
        const QPoint p = unvisited.back();
        unvisited.pop_back();
        visit(p.x() + 1, p.y());
        visit(p.x() - 1, p.y());
        visit(p.x(), p.y() + 1);
        visit(p.x(), p.y() - 1);
    }
    return !reached[std::size_t((h / 2) * w + w / 2)];
}

// A control that turns with the arrows, as a clock hand: Right and Up turn it on, Left and Down back.
class TurningHand : public QWidget {
public:
    TurningHand(QWidget *parent, bool declared)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("hand"));
        setFocusPolicy(Qt::StrongFocus);
        if (declared)
            ui::keyboard::setUsesArrows(this);
    }
    int turned = 0;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        switch (event->key()) {
        case Qt::Key_Right:
        case Qt::Key_Up:
            ++turned;
            break;
        case Qt::Key_Left:
        case Qt::Key_Down:
            --turned;
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
        }
        event->accept();
    }
};

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void init() { testsupport::pressTheMouse(); }

    // Every face colour a button has in the program, at the size it has there: the ring must show
    // on each, and only while keys are used.
    void focusMarkOnlyWhileKeysAreUsed_data()
    {
        QTest::addColumn<QColor>("faceColour");
        QTest::addColumn<QSize>("twips");
        QTest::newRow("dark red (STOP)") << ui::rgb(128, 0, 0) << QSize(1815, 735);
        QTest::newRow("dark red (End)") << ui::rgb(128, 0, 0) << QSize(1335, 855);
        QTest::newRow("purple (Start)") << ui::rgb(192, 0, 192) << QSize(1335, 855);
        QTest::newRow("pink (answers)") << ui::rgb(255, 128, 128) << QSize(1575, 375);
        QTest::newRow("green-yellow (answers on offer)") << ui::rgb(220, 237, 97) << QSize(1575, 375);
        QTest::newRow("yellow (mode buttons)") << ui::rgb(255, 255, 0) << QSize(1575, 495);
        QTest::newRow("light yellow (lesson button)") << ui::rgb(255, 255, 128) << QSize(5295, 495);
        QTest::newRow("grey (menu buttons)") << ui::system::buttonFace << QSize(5295, 495);
        QTest::newRow("white (entry button)") << ui::rgb(255, 255, 255) << QSize(3855, 3495);
    }
    void focusMarkOnlyWhileKeysAreUsed()
    {
        QFETCH(QColor, faceColour);
        QFETCH(QSize, twips);
        QWidget screen;
        auto *button = new ui::Button(&screen, QStringLiteral("cmdstart"), 300, 300, twips.width(), twips.height());
        button->setBackColor(faceColour);
        screen.resize(button->geometry().bottomRight().x() + 20, button->geometry().bottomRight().y() + 20);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        button->clearFocus();
        QVERIFY(!button->hasFocus());
        const QImage unfocused = button->grab().toImage();
        button->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(button->hasFocus());
        const QImage mouseLook = button->grab().toImage();

        QTest::keyClick(button, Qt::Key_Up);  // nothing lies that way: the focus stays
        QVERIFY(ui::keyboard::inUse());
        const QImage keyLook = button->grab().toImage();
        testsupport::saveShot(button,
                              QStringLiteral("focusmark-%1-%2").arg(faceColour.name().mid(1)).arg(twips.width()));
        const int w = keyLook.width(), h = keyLook.height();
        // Black outside and white inside, two pixels each, on all four sides.
        for (const QPoint &edge : {QPoint(0, h / 2), QPoint(w - 1, h / 2), QPoint(w / 2, 0), QPoint(w / 2, h - 1)}) {
            const QPoint inward(edge.x() == 0 ? 1 : edge.x() == w - 1 ? -1 : 0, edge.y() == 0 ? 1 : edge.y() == h - 1 ? -1 : 0);
            for (int step = 0; step < 4; ++step) {
                const QColor seen = keyLook.pixelColor(edge + inward * step);
                QCOMPARE(seen, step < 2 ? QColor(Qt::black) : QColor(Qt::white));
            }
        }
        // What a keyboard user sees change when the focus arrives: a band 2 pixels wide all round,
        // each pixel of it at least 3:1 against what was there before.
        QVERIFY(changesInABandAllRound(unfocused, keyLook));

        // A mouse press anywhere puts the screen back exactly as the mouse user knows it.
        QTest::mouseClick(&screen, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!ui::keyboard::inUse());
        QVERIFY(button->hasFocus());
        QCOMPARE(button->grab().toImage(), mouseLook);
    }

    // Only a key that moves the focus or presses turns the mark on: not Escape or a modifier, which
    // change nothing, nor a focus the program moves on from a hidden button (Qt moves it as if by Tab).
    void onlyAKeyTurnsTheMarkOn_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<bool>("keyboard");
        QTest::newRow("Tab") << "Tab" << true;
        QTest::newRow("Shift alone") << "Shift" << false;
        QTest::newRow("Escape") << "Escape" << false;
        QTest::newRow("focused button hidden") << "hide" << false;
    }
    void onlyAKeyTurnsTheMarkOn()
    {
        QFETCH(QString, what);
        QFETCH(bool, keyboard);
        QWidget screen;
        auto *a = new ui::Button(&screen, QStringLiteral("a"), 0, 0, 1500, 600);
        auto *b = new ui::Button(&screen, QStringLiteral("b"), 0, 900, 1500, 600);
        screen.show();
        QVERIFY(QTest::qWaitForWindowActive(&screen));
        a->setFocus();
        QTRY_VERIFY(a->hasFocus());
        if (what == "Tab")
            QTest::keyClick(a, Qt::Key_Tab);
        else if (what == "Shift")
            QTest::keyClick(a, Qt::Key_Shift);
        else if (what == "Escape")
            QTest::keyClick(a, Qt::Key_Escape);
        else
            a->setVisible(false);
        if (what == "Tab" || what == "hide")
            QTRY_VERIFY(b->hasFocus());
        QCOMPARE(ui::keyboard::inUse(), keyboard);
    }

    // A menu-like screen: a column of four on the right, STOP at the bottom left, and a hidden
    // button in the column that the arrows pass over. A modifier changes nothing: an arrow never
    // steps in tab order.
    void arrowsMoveToTheNearestButtonThatWay_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("to");
        const int none = Qt::NoModifier;
        QTest::newRow("down the column") << "uur" << int(Qt::Key_Down) << none << "half";
        QTest::newRow("up the column") << "half" << int(Qt::Key_Up) << none << "uur";
        QTest::newRow("over a hidden one") << "mixed" << int(Qt::Key_Down) << none << "lesson";
        QTest::newRow("from the column's foot to STOP") << "lesson" << int(Qt::Key_Down) << none << "stop";
        QTest::newRow("up from STOP to the nearest") << "stop" << int(Qt::Key_Up) << none << "lesson";
        QTest::newRow("right from STOP") << "stop" << int(Qt::Key_Right) << none << "lesson";
        QTest::newRow("left to STOP") << "half" << int(Qt::Key_Left) << none << "stop";
        QTest::newRow("nothing above") << "uur" << int(Qt::Key_Up) << none << "uur";
        QTest::newRow("nothing right") << "half" << int(Qt::Key_Right) << none << "half";
        QTest::newRow("Shift+Down with nothing below") << "stop" << int(Qt::Key_Down) << int(Qt::ShiftModifier)
                                                       << "stop";
        QTest::newRow("Ctrl+Right from STOP") << "stop" << int(Qt::Key_Right) << int(Qt::ControlModifier) << "lesson";
        QTest::newRow("Alt+Left to STOP") << "half" << int(Qt::Key_Left) << int(Qt::AltModifier) << "stop";
        QTest::newRow("Shift+Up with nothing above") << "uur" << int(Qt::Key_Up) << int(Qt::ShiftModifier) << "uur";
        QTest::newRow("Ctrl+Right with nothing right") << "half" << int(Qt::Key_Right) << int(Qt::ControlModifier)
                                                       << "half";
        QTest::newRow("Down on the keypad") << "half" << int(Qt::Key_Down) << int(Qt::KeypadModifier) << "mixed";
    }
    void arrowsMoveToTheNearestButtonThatWay()
    {
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, to);
        QWidget screen;
        screen.resize(684, 484);
        new ui::Button(&screen, QStringLiteral("uur"), 4440, 840, 5295, 495);
        new ui::Button(&screen, QStringLiteral("half"), 4440, 1560, 5295, 495);
        new ui::Button(&screen, QStringLiteral("mixed"), 4440, 2280, 5295, 495);
        (new ui::Button(&screen, QStringLiteral("hidden"), 4440, 3000, 5295, 495))->setVisible(false);
        new ui::Button(&screen, QStringLiteral("lesson"), 4440, 4800, 5295, 495);
        new ui::Button(&screen, QStringLiteral("stop"), 120, 6480, 1815, 735);
        screen.show();
        QVERIFY(QTest::qWaitForWindowActive(&screen));
        auto *start = screen.findChild<ui::Button *>(from);
        start->setFocus();
        QTRY_VERIFY(start->hasFocus());
        QTest::keyClick(start, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(QApplication::focusWidget()->objectName(), to);
    }

    // A control that uses the arrows itself (a clock hand that turns) keeps them while it has the
    // focus, whatever the modifiers; Tab still leads away, and the arrows lead onto it.
    void aControlThatTurnsKeepsTheArrows_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("declared");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("turned");
        const int none = Qt::NoModifier;
        QTest::newRow("Right turns on") << "hand" << int(Qt::Key_Right) << none << true << "hand" << 1;
        QTest::newRow("Up turns on") << "hand" << int(Qt::Key_Up) << none << true << "hand" << 1;
        QTest::newRow("Left turns back") << "hand" << int(Qt::Key_Left) << none << true << "hand" << -1;
        QTest::newRow("Down turns back") << "hand" << int(Qt::Key_Down) << none << true << "hand" << -1;
        QTest::newRow("Shift+Right turns on") << "hand" << int(Qt::Key_Right) << int(Qt::ShiftModifier) << true
                                              << "hand" << 1;
        QTest::newRow("Tab leads away") << "hand" << int(Qt::Key_Tab) << none << true << "right" << 0;
        QTest::newRow("the arrows lead onto it") << "left" << int(Qt::Key_Right) << none << true << "hand" << 0;
        QTest::newRow("and on past it") << "hand" << int(Qt::Key_Right) << none << false << "right" << 0;
    }
    void aControlThatTurnsKeepsTheArrows()
    {
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, declared);
        QFETCH(QString, to);
        QFETCH(int, turned);
        QWidget screen;
        screen.resize(600, 300);
        new ui::Button(&screen, QStringLiteral("left"), 300, 1500, 1335, 855);
        auto *hand = new TurningHand(&screen, declared);
        hand->setGeometry(ui::twipsRect(3000, 300, 3000, 3000));
        new ui::Button(&screen, QStringLiteral("right"), 6600, 1500, 1335, 855);
        screen.show();
        QVERIFY(QTest::qWaitForWindowActive(&screen));
        auto *start = screen.findChild<QWidget *>(from);
        start->setFocus();
        QTRY_VERIFY(start->hasFocus());
        QTest::keyClick(start, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(QApplication::focusWidget()->objectName(), to);
        QCOMPARE(hand->turned, turned);
    }

    // The backdrop's menu bar is Qt's and keeps Qt's keys: after Alt it has the focus, Down opens
    // its menu and Escape closes it again.
    void theMenuBarKeepsItsKeys()
    {
        QMainWindow backdrop;
        QMenu *menu = backdrop.menuBar()->addMenu(QStringLiteral("OPENEN "));
        menu->addAction(QStringLiteral("&Basis"));
        backdrop.setCentralWidget(new QWidget);
        new ui::Button(backdrop.centralWidget(), QStringLiteral("cmdstart"), 300, 300, 1335, 855);
        backdrop.resize(400, 300);
        backdrop.show();
        QVERIFY(QTest::qWaitForWindowActive(&backdrop));
        QTest::keyClick(&backdrop, Qt::Key_Alt);
        QTRY_VERIFY(backdrop.menuBar()->hasFocus());
        QTest::keyClick(backdrop.menuBar(), Qt::Key_Down);
        QTRY_VERIFY(menu->isVisible());
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!menu->isVisible());
    }

    // An answer hides every control of the chain that could take the focus, then shows Start and
    // End: a keyboard user gets the focus on in tab order, a mouse user sees no focus appear.
    void focusGoesOnInTabOrderAfterAHiddenButton_data()
    {
        QTest::addColumn<bool>("byKeyboard");
        QTest::addColumn<QString>("focus");
        QTest::newRow("keyboard") << true << "cmdeinde";
        QTest::newRow("mouse") << false << "";
    }
    void focusGoesOnInTabOrderAfterAHiddenButton()
    {
        QFETCH(bool, byKeyboard);
        QFETCH(QString, focus);
        QWidget screen;
        screen.resize(400, 300);
        auto *end = new ui::Button(&screen, QStringLiteral("cmdeinde"), 0, 3000, 1335, 855);
        auto *start = new ui::Button(&screen, QStringLiteral("cmdstart"), 3000, 3000, 1335, 855);
        auto *answer = new ui::Button(&screen, QStringLiteral("cmduur_5"), 3000, 0, 1575, 375);
        auto *other = new ui::Button(&screen, QStringLiteral("cmduur_6"), 3000, 480, 1575, 375);
        QWidget::setTabOrder(end, start);
        QWidget::setTabOrder(start, answer);
        QWidget::setTabOrder(answer, other);
        end->setVisible(false);
        start->setVisible(false);
        connect(answer, &ui::Button::clicked, &screen, [&] {
            answer->setVisible(false);
            other->setVisible(false);
            start->setVisible(true);
            end->setVisible(true);
        });
        screen.show();
        QVERIFY(QTest::qWaitForWindowActive(&screen));
        answer->setFocus();
        QTRY_VERIFY(answer->hasFocus());
        if (byKeyboard)
            QTest::keyClick(answer, Qt::Key_Return);
        else
            QTest::mouseClick(answer, Qt::LeftButton);
        QVERIFY(!answer->isVisible());
        QCoreApplication::processEvents();
        QWidget *now = screen.focusWidget();
        QCOMPARE(now ? now->objectName() : QString(), focus);
    }

    // A reader reads the caption as it shows, line breaks and all; that the change itself goes out
    // as a text event is seen on a real accessibility bus (e2e_atspi), the only place Qt sends it.
    void labelIsReadAsText()
    {
        QWidget screen;
        ui::Label label(&screen, QStringLiteral("lblles3"), 0, 0, 3000, 900);
        label.setCaption(QStringLiteral("05 : 00\r\n17 : 00\r\n\r\n5 uur"));
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&label);
        QVERIFY(iface && iface->textInterface());
        QCOMPARE(iface->role(), QAccessible::StaticText);
        QCOMPARE(iface->textInterface()->text(0, -1), QStringLiteral("05 : 00\n17 : 00\n\n5 uur"));
        QCOMPARE(iface->textInterface()->characterCount(), 22);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("05 : 00 17 : 00 5 uur"));
    }

    void picturesAreNamedOnlyWhenAPupilCanPressThem()
    {
        QWidget screen;
        auto *child = new ui::Image(&screen, QStringLiteral("imgmeisje"), 0, 0, 3000, 6465, assets::Picture::Meisje);
        child->setClickable(true);
        child->setToolTipText(QStringLiteral("klik"));
        child->setAccessibleName(QStringLiteral("girl with a crown"));
        auto *dog = new ui::Image(&screen, QStringLiteral("Image2"), 3000, 0, 480, 420, assets::Picture::Dog);
        dog->setToolTipText(QStringLiteral("www.example.org"));
        dog->setAccessibleName(QStringLiteral("logo"));
        auto *stop = new ui::Button(&screen, QStringLiteral("cmdeinde"), 0, 6480, 1815, 735);
        stop->setPicture(assets::Picture::Stop);
        auto *start = new ui::Button(&screen, QStringLiteral("cmdstart"), 0, 6480, 1815, 735);
        start->setPicture(assets::Picture::Shuttle);

        QAccessibleInterface *pressable = QAccessible::queryAccessibleInterface(child);
        QCOMPARE(pressable->role(), QAccessible::Button);
        QCOMPARE(pressable->text(QAccessible::Name), QStringLiteral("meisje met een kroon"));
        QCOMPARE(pressable->text(QAccessible::Description), QStringLiteral("klik"));
        QSignalSpy clicks(child, &ui::Image::clicked);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        pressable->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicks.count(), 1);

        QAccessibleInterface *decoration = QAccessible::queryAccessibleInterface(dog);
        QCOMPARE(decoration->role(), QAccessible::Graphic);
        QCOMPARE(decoration->text(QAccessible::Name), QString());
        QVERIFY(decoration->actionInterface()->actionNames().isEmpty());

        auto *panel = new ui::Shape(&screen, QStringLiteral("Shape1"), 3960, 360, 6255, 5535);
        panel->setAccessibleName(QStringLiteral("panel"));
        QCOMPARE(QAccessible::queryAccessibleInterface(panel)->text(QAccessible::Name), QString());

        QCOMPARE(QAccessible::queryAccessibleInterface(stop)->text(QAccessible::Name), QStringLiteral("STOP"));
        QCOMPARE(QAccessible::queryAccessibleInterface(start)->text(QAccessible::Name), QStringLiteral("ruimteveer"));
    }

    // A button is called by its caption, or else by its picture's Dutch name, unless its screen
    // names it after what it does; in whatever order the screen sets them.
    void buttonsAreNamedOnce_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("name");
        QTest::newRow("a picture") << QStringList{"picture Stop"} << "STOP";
        QTest::newRow("a caption over a picture") << QStringList{"caption Klik hier en start !", "picture CoatOfArms"}
                                                  << "Klik hier en start !";
        QTest::newRow("a picture under a caption") << QStringList{"picture CoatOfArms", "caption Klik hier en start !"}
                                                   << "Klik hier en start !";
        QTest::newRow("the screen's own name after the picture") << QStringList{"picture Shuttle", "own Start"}
                                                                 << "Start";
        QTest::newRow("the screen's own name before the picture") << QStringList{"own Start", "picture Shuttle"}
                                                                  << "Start";
        QTest::newRow("another picture, another name") << QStringList{"picture Shuttle", "picture ShuttleFront"}
                                                       << "ruimteveer van voren";
    }
    void buttonsAreNamedOnce()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, name);
        QWidget screen;
        auto *button = new ui::Button(&screen, QStringLiteral("cmdstart"), 0, 0, 1335, 855);
        for (const QString &step : steps) {
            const QString what = step.section(QLatin1Char(' '), 1);
            if (step.startsWith(QLatin1String("picture ")))
                button->setPicture(what == "Stop" ? assets::Picture::Stop
                                   : what == "Shuttle" ? assets::Picture::Shuttle
                                   : what == "ShuttleFront" ? assets::Picture::ShuttleFront
                                                            : assets::Picture::CoatOfArms);
            else if (step.startsWith(QLatin1String("caption ")))
                button->setCaption(what);
            else
                button->setAccessibleName(what);
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name), name);
    }

    // An option button is a radio button to a reader, named by its caption and checked while
    // chosen, also when a reader listened while it was made. Its action is a click, and a click
    // keeps a chosen one chosen; one that does not show takes no action.
    void optionButtonIsARadioButton()
    {
        QAccessible::setActive(true);
        const auto inactive = qScopeGuard([] { QAccessible::setActive(false); });
        QWidget screen;
        auto *option = new ui::OptionButton(&screen, QStringLiteral("cmdniveau_1"), 0, 0, 1935, 495);
        option->setCaption(QStringLiteral("hele uren"));
        screen.show();
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(option);
        QCOMPARE(iface->role(), QAccessible::RadioButton);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("hele uren"));
        QVERIFY(iface->state().checkable);
        QVERIFY(!iface->state().checked);
        QSignalSpy clicked(option, &ui::Button::clicked);
        QAccessibleActionInterface *actions = iface->actionInterface();
        QCOMPARE(actions->actionNames().value(0), QAccessibleActionInterface::pressAction());
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicked.size(), 1);
        QVERIFY(iface->state().checked);
        actions->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(clicked.size(), 2);
        QVERIFY(iface->state().checked);
        option->hide();
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicked.size(), 2);
    }

    // A frame only holds controls. To Orca a "frame" is a window, and the focus of a button in
    // one that is not the active window is dropped: the entry button would never be read.
    void aFrameIsNoWindow()
    {
        QWidget screen;
        auto *frame = new ui::Frame(&screen, QStringLiteral("Frame1_1"), 0, 0, 11520, 19530);
        auto *button = new ui::Button(frame, QStringLiteral("cmdkombinnen"), 3600, 1080, 3855, 3495);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(frame);
        for (QAccessible::Role window : {QAccessible::Border, QAccessible::Window, QAccessible::Dialog})
            QVERIFY(iface->role() != window);
        QCOMPARE(QAccessible::queryAccessibleInterface(button)->parent(), iface);
    }

    // A screen reader hears what a handler gave to read once the handler has run, once, with the
    // words as they are at its end: a verdict over the echo of the answer, the digital time's last
    // line, answers that come up with their question again; nothing of a label that is not read
    // or of a screen that went. It is told from a part of the screen that is no window, takes no
    // focus and has no size to paint; the focus stays where it was.
    void aScreenReaderHearsAHandlerOnceAfterIt_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("heard");
        QTest::newRow("a verdict over the echo, and the time")
            << QStringList{"lblles 3 uur", "lblles het is juist 3 uur", "lblles3 03 : 00\r\n15 : 00\r\n\r\n3 uur"}
            << QStringList{"het is juist 3 uur. 3 uur"};
        QTest::newRow("answers come up with no new words") << QStringList{"show cmduur_4"}
                                                         << QStringList{"welk uur is het"};
        QTest::newRow("a label that is not read") << QStringList{"echo 3 uur"} << QStringList{};
        QTest::newRow("the screen goes") << QStringList{"lblles het is juist 3 uur", "hide"} << QStringList{};
    }
    void aScreenReaderHearsAHandlerOnceAfterIt()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, heard);
        QWidget screen;
        screen.resize(400, 300);
        auto *lblles = new ui::Label(&screen, QStringLiteral("lblles"), 0, 0, 3000, 900);
        lblles->setReading(ui::Label::Reading::Whole);
        lblles->setCaption(QStringLiteral("welk uur is het"));
        auto *lblles3 = new ui::Label(&screen, QStringLiteral("lblles3"), 0, 1000, 3000, 900);
        lblles3->setReading(ui::Label::Reading::LastLine);
        auto *echo = new ui::Label(&screen, QStringLiteral("echo"), 0, 2000, 3000, 600);
        auto *answer = new ui::Button(&screen, QStringLiteral("cmduur_4"), 3000, 0, 1575, 375);
        answer->setQuestion(lblles);
        answer->setVisible(false);
        auto *start = new ui::Button(&screen, QStringLiteral("cmdstart"), 3000, 3000, 1335, 855);
        const QHash<QString, ui::Label *> labels{{"lblles", lblles}, {"lblles3", lblles3}, {"echo", echo}};
        screen.show();
        QVERIFY(QTest::qWaitForWindowActive(&screen));
        start->setFocus();
        QTRY_VERIFY(start->hasFocus());

        testsupport::ScreenReader reader;
        QStringList duringHandler{QStringLiteral("the handler did not run")};
        connect(start, &ui::Button::clicked, &screen, [&] {
            for (const QString &step : steps) {
                const QString rest = step.section(QLatin1Char(' '), 1);
                if (step == QLatin1String("hide"))
                    screen.hide();
                else if (step.startsWith(QLatin1String("show ")))
                    screen.findChild<ui::Button *>(rest)->setVisible(true);
                else
                    labels.value(step.section(QLatin1Char(' '), 0, 0))->setCaption(rest);
            }
            duringHandler = reader.heardSoFar();
        });
        start->click();
        QCOMPARE(duringHandler, QStringList{});
        QCOMPARE(reader.heard(), heard);
        if (heard.isEmpty())
            return;
        QCOMPARE(QApplication::focusWidget(), start);
        auto *carrier = screen.findChild<QWidget *>(QStringLiteral("announcer"));
        QVERIFY(carrier);
        QCOMPARE(carrier->parentWidget(), &screen);
        QVERIFY(!carrier->isWindow());
        QCOMPARE(carrier->focusPolicy(), Qt::NoFocus);
        QVERIFY(carrier->size().isEmpty());
    }

    // The about screen's bar: painted panels, each readable as a child with its words.
    void statusBarPanelsCanBeRead()
    {
        QWidget screen;
        screen.resize(679, 395);
        auto *bar = new ui::StatusBar(&screen, QStringLiteral("StatusBar1"), 0, 5550, 10185, 375);
        bar->addPanel(ui::StatusBar::PanelKind::Text, 2000, QStringLiteral("     Brimvola,educatieve software"));
        bar->addPanel(ui::StatusBar::PanelKind::Text, 3500);
        bar->addPanel(ui::StatusBar::PanelKind::Date, 1200);
        bar->addPanel(ui::StatusBar::PanelKind::Time, 1000);
        bar->addPanel(ui::StatusBar::PanelKind::Text, 3000, QStringLiteral("Gratis software"));
        bar->setClock([] { return QDateTime(QDate(2026, 3, 7), QTime(9, 5)); });
        auto *progress = new ui::ProgressBar(bar, QStringLiteral("ProgressBar1"), 2000, 30, 3500, 345);
        progress->setAccessibleName(QStringLiteral("Voortgang"));
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));

        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(bar);
        QCOMPARE(iface->role(), QAccessible::StatusBar);
        QCOMPARE(iface->childCount(), 6);
        const QStringList texts{"Brimvola,educatieve software", "", "7-3-2026", "09:05", "Gratis software"};
        for (int i = 0; i < texts.size(); ++i) {
            QAccessibleInterface *panel = iface->child(i);
            QVERIFY(panel && panel->isValid());
            QCOMPARE(panel->text(QAccessible::Name), texts[i]);
            QCOMPARE(panel->parent(), iface);
            QCOMPARE(iface->indexOfChild(panel), i);
            QCOMPARE(iface->child(i), panel);  // the same object every time
            QVERIFY(QRect(bar->mapToGlobal(QPoint(0, 0)), bar->size()).contains(panel->rect()));
        }
        QCOMPARE(iface->child(5)->text(QAccessible::Name), QStringLiteral("Voortgang"));
        QCOMPARE(iface->indexOfChild(iface->child(5)), 5);

        // The marquee moves on; a reader asking again hears what shows now.
        bar->setPanelText(1, QStringLiteral("ducatieve software"));
        QCOMPARE(iface->child(0)->text(QAccessible::Name), QStringLiteral("ducatieve software"));
        const QRect last = iface->child(4)->rect();
        QCOMPARE(iface->childAt(last.center().x(), last.center().y()), iface->child(4));
    }
};

KLOK_TEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
