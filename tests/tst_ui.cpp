// SPDX-License-Identifier: GPL-3.0-or-later
// The control layer: units, centring, the random guard, stacking and clicks.

#include "testsupport.h"

#include "ui/controlarray.h"
#include "ui/form.h"
#include "ui/random.h"
#include "ui/units.h"

#include <QSignalSpy>

class UiTest : public QObject {
    Q_OBJECT

private slots:
    void pointSizesBecomeWholePixels_data()
    {
        QTest::addColumn<double>("points");
        QTest::addColumn<int>("pixels");
        // Each size is the point size times 4/3, which gives a whole number here: 8.25 × 4/3 = 11.
        QTest::newRow("8.25") << 8.25 << 11;
        QTest::newRow("11.25") << 11.25 << 15;
        QTest::newRow("13.5") << 13.5 << 18;
        QTest::newRow("26.25") << 26.25 << 35;
        QTest::newRow("27.75") << 27.75 << 37;
        QTest::newRow("12") << 12.0 << 16;
    }
    void pointSizesBecomeWholePixels()
    {
        QFETCH(double, points);
        QFETCH(int, pixels);
        QCOMPARE(ui::pointsToPixels(points), pixels);
        // The font carries the same number as a pixel size, not as a point size.
        QCOMPARE(ui::layoutFont(QStringLiteral("Arial"), points).pixelSize(), pixels);
    }

    void centring_data()
    {
        QTest::addColumn<QSizeF>("desktop");
        QTest::addColumn<QSizeF>("outer");
        QTest::addColumn<float>("left");
        QTest::addColumn<float>("top");
        // The sizes are in twips at 15 to a pixel, so the desktop is 1024x768. Left is (15360 −
        // 12000) / 2 = 1680 and top is (11520 − 8400) / 2 = 1560.
        QTest::newRow("1024x768, exercise") << QSizeF(15360, 11520) << QSizeF(12000, 8400) << 1680.0f << 1560.0f;
        // Odd differences keep their half twip: nothing is rounded.
        QTest::newRow("odd difference") << QSizeF(15360, 11520) << QSizeF(11175, 7055) << 2092.5f << 2232.5f;
        // A desktop smaller than the window puts it partly off screen; nothing clamps it.
        QTest::newRow("800x600, entry") << QSizeF(12000, 9000) << QSizeF(11280, 10000) << 360.0f << -500.0f;
        // (9000 − 12000) / 2 gives −1500: a desktop smaller than the window gives negative
        // coordinates.
        QTest::newRow("tiny desktop") << QSizeF(9000, 6000) << QSizeF(12000, 8400) << -1500.0f << -1200.0f;
    }
    void centring()
    {
        QFETCH(QSizeF, desktop);
        QFETCH(QSizeF, outer);
        QFETCH(float, left);
        QFETCH(float, top);
        const QPointF pos = ui::centredPosition(desktop, outer);
        QCOMPARE(float(pos.x()), left);
        QCOMPARE(float(pos.y()), top);
    }

    void formCentresOnItsScreen()
    {
        ui::Form form(QStringLiteral("f"), QStringLiteral("f"), 11880, 7935, ui::FrameStyle::Sizable);
        form.centre();
        // The screen and the outer frame are turned into twips at 15 to a pixel, so they can be
        // compared with the form's own left.
        const QSizeF desktop = QSizeF(form.screen()->geometry().size()) * 15;
        const QSizeF outer = QSizeF(form.frameGeometry().size()) * 15;
        QCOMPARE(form.left(), float(ui::centredPosition(desktop, outer).x()));
        QCOMPARE(form.x(), ui::twipsToPixels(form.left()));
        // The given 11880 x 7935 twips become a client area of 792 x 529 pixels; the frame comes
        // on top of that.
        QCOMPARE(form.size(), QSize(792, 529));
    }

    void drawNeverLeavesItsRange_data()
    {
        QTest::addColumn<float>("r");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("whole");
        QTest::newRow("zero") << 0.0f << 12 << 1;
        QTest::newRow("under a twelfth") << 0.083f << 12 << 1;
        // The result is floor(r × count) + 1, so 0.5 × 12 = 6 gives 7, and 0.083 × 12 = 0.996
        // gives 1.
        QTest::newRow("one half") << 0.5f << 12 << 7;
        QTest::newRow("largest below 1, hours") << 0x1.fffffep-1f << 12 << 12;
        QTest::newRow("largest below 1, kinds") << 0x1.fffffep-1f << 2 << 2;
        // A value of 1.0 would give count + 1 by the formula, but the result is held at count.
        QTest::newRow("a broken source's 1.0") << 1.0f << 12 << 12;
    }
    void drawNeverLeavesItsRange()
    {
        QFETCH(float, r);
        QFETCH(int, count);
        QFETCH(int, whole);
        QCOMPARE(ui::drawWhole(r, count), whole);
    }

    void clockRandomStaysBelowOneAndCoversTheHours()
    {
        ui::ClockRandom random;
        random.randomize();
        // Slot 0 stays unused, so slots 1 to 12 count the hours directly.
        int seen[13] = {};
        for (int i = 0; i < 20000; ++i) {
            const float r = random.rnd();
            QVERIFY(r >= 0.0f && r < 1.0f);
            ++seen[ui::drawWhole(r, 12)];
        }
        for (int hour = 1; hour <= 12; ++hour)
            QVERIFY2(seen[hour] > 1300, qPrintable(QString::number(hour)));
    }

    void labelKeepsCaptionExactlyAndShowsLines()
    {
        QWidget screen;
        ui::Label label(&screen, QStringLiteral("lblles"), 0, 0, 3000, 900);
        // caption() must give back the CR LF and the double space exactly. The displayed text
        // keeps only the LF.
        const QString caption = QStringLiteral("fout uur\r\n het is  half 7");
        label.setCaption(caption);
        QCOMPARE(label.caption(), caption);
        QCOMPARE(label.text(), QStringLiteral("fout uur\n het is  half 7"));
    }

    // Buttons lie in front of every windowless control; among those, the table's order holds.
    void stackingFollowsTheTable()
    {
        QWidget screen;
        screen.resize(400, 300);
        auto *label = new ui::Label(&screen, QStringLiteral("front label"), 0, 0, 1500, 1500);
        auto *shape = new ui::Shape(&screen, QStringLiteral("back shape"), 0, 0, 3000, 3000);
        auto *button = new ui::Button(&screen, QStringLiteral("button"), 0, 0, 1500, 1500);
        auto *image = new ui::Image(&screen, QStringLiteral("image"), 0, 0, 3000, 3000, std::nullopt);
        ui::ZOrder order;
        // Buttons end up in front whatever their place in the list. Among the other controls, an
        // earlier entry lies further in front: label, then shape, then image.
        order << label << shape << button << image;
        order.apply();
        // raise and lower reorder the children, so an index in this list gives a control's depth.
        const QObjectList children = screen.children();  // back to front
        QVERIFY(children.indexOf(button) > children.indexOf(label));
        QVERIFY(children.indexOf(label) > children.indexOf(shape));
        QVERIFY(children.indexOf(shape) > children.indexOf(image));
    }

    // A label or a plain picture over a button must not swallow its click; a clickable picture takes its own.
    void clicksReachTheRightControl()
    {
        QWidget screen;
        screen.resize(400, 300);
        ui::ControlArray<ui::Button, 1, 2> buttons;
        buttons[1] = new ui::Button(&screen, QStringLiteral("b_1"), 0, 0, 1500, 1500);
        buttons[2] = new ui::Button(&screen, QStringLiteral("b_2"), 1500, 0, 1500, 1500);
        auto *label = new ui::Label(&screen, QStringLiteral("over"), 0, 0, 3000, 1500);
        // The label spans both buttons, 200 by 100 pixels.
        label->raise();  // deliberately over the buttons
        auto *picture = new ui::Image(&screen, QStringLiteral("pic"), 0, 1500, 1500, 1500, std::nullopt);
        picture->setClickable(true);
        QList<int> pressed;
        buttons.connectClicks(&screen, [&](int index) { pressed << index; });
        QSignalSpy pictureClicks(picture, &ui::Image::clicked);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        // These points fall on the label over button 1, on the label over button 2 (from 100
        // pixels on), and on the picture (from y 100).
        QTest::mouseClick(screen.childAt(50, 50), Qt::LeftButton);
        QTest::mouseClick(screen.childAt(150, 50), Qt::LeftButton);
        QTest::mouseClick(screen.childAt(50, 150), Qt::LeftButton);
        // Both clicks pass through the label and reach the array's handler with the button's
        // index.
        QCOMPARE(pressed, (QList<int>{1, 2}));
        QCOMPARE(pictureClicks.count(), 1);
    }

    void enterAndSpacePressAFocusedButton_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void enterAndSpacePressAFocusedButton()
    {
        QFETCH(int, key);
        QWidget screen;
        auto *button = new ui::Button(&screen, QStringLiteral("b"), 0, 0, 1500, 600);
        QSignalSpy clicks(button, &QAbstractButton::clicked);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        button->setFocus();
        // Return, keypad Enter and Space must each click the button exactly once.
        QTest::keyClick(button, Qt::Key(key));
        QCOMPARE(clicks.count(), 1);
    }

    void lineMovesWithItsEndPoints()
    {
        QWidget screen;
        screen.resize(600, 600);
        // The end points are in twips, from (248, 72) to (248, 248) in pixels, with a pen 10 wide.
        ui::Line line(&screen, QStringLiteral("l"), 3720, 1080, 3720, 3720, Qt::blue, 10);
        const QRect before = line.geometry();
        line.setPoints(6240, 3720, 3720, 3720);
        QVERIFY(line.geometry() != before);
        // The new first end point is 6240 / 15 = 416 pixels across; the pixel just left of it must
        // lie in the new geometry.
        QVERIFY(line.geometry().contains(QPoint(6240 / 15 - 1, 3720 / 15)));
        // The end points read back in the twips they were set in.
        QCOMPARE(line.X1(), 6240);
        QCOMPARE(line.Y2(), 3720);
    }
};

KLOK_TEST_MAIN(UiTest)
#include "tst_ui.moc"
