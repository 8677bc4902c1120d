// SPDX-License-Identifier: GPL-3.0-or-later
// The factor by which the program scales itself: none where the screens fit, otherwise the
// largest at which the largest screen with its frame stays inside the work area.

#include "ui/screenfit.h"

#include <QTest>
#include <cmath>

Q_DECLARE_METATYPE(ui::Fit)

class tst_screenfit : public QObject {
    Q_OBJECT
private slots:
    void factor_data();
    void factor();
    void nothingToFit();
};

namespace {
// The activities' client area at 100 %, and openbox's frame round a window with a title bar.
const QSize activity(792, 529);
const QMargins openbox(1, 22, 1, 1);
} // namespace

void tst_screenfit::factor_data()
{
    QTest::addColumn<QSize>("area");         // the work area, device pixels
    QTest::addColumn<qreal>("scale");        // the desktop's own, device pixels per logical pixel
    QTest::addColumn<QMargins>("frame");     // device pixels
    QTest::addColumn<ui::Fit>("fit");
    QTest::addColumn<bool>("unchanged");     // exactly 1

    const auto shrink = ui::Fit::Shrink, board = ui::Fit::Board;
    QTest::newRow("1024x768 at 100 %") << QSize(1024, 768) << 1.0 << openbox << shrink << true;
    QTest::newRow("800x600 at 100 %, just room") << QSize(800, 600) << 1.0 << openbox << shrink << true;
    QTest::newRow("1920x1080 at 200 %, the board's width but a pixel short")
        << QSize(1920, 1080) << 2.0 << openbox << shrink << false;
    QTest::newRow("2048x1536 at 200 %") << QSize(2048, 1536) << 2.0 << openbox << shrink << true;
    QTest::newRow("640x480 at 100 %") << QSize(640, 480) << 1.0 << openbox << shrink << false;
    QTest::newRow("1024x768 at 150 %") << QSize(1024, 768) << 1.5 << openbox << shrink << false;
    QTest::newRow("1024x768 at 200 %") << QSize(1024, 768) << 2.0 << openbox << shrink << false;
    QTest::newRow("1280x800 with a panel of 40 at 150 %") << QSize(1280, 760) << 1.5 << openbox << shrink << false;
    QTest::newRow("800x600 with a panel of 60, no room for the title bar") << QSize(800, 540) << 1.0 << openbox
                                                                            << shrink << false;
    QTest::newRow("800x600 with a panel of 40, room") << QSize(800, 560) << 1.0 << openbox << shrink << true;
    QTest::newRow("board 1920x1080") << QSize(1920, 1080) << 1.0 << openbox << board << false;
    QTest::newRow("board 1920x1080 at Xft.dpi 192") << QSize(1920, 1080) << 2.0 << openbox << board << false;
    QTest::newRow("board 1024x768") << QSize(1024, 768) << 1.0 << openbox << board << false;
    QTest::newRow("board 3840x2160 at 150 %") << QSize(3840, 2160) << 1.5 << QMargins(2, 40, 2, 2) << board << false;
    QTest::newRow("board 640x480, smaller than the screens") << QSize(640, 480) << 1.0 << openbox << board << false;
}

void tst_screenfit::factor()
{
    QFETCH(QSize, area);
    QFETCH(qreal, scale);
    QFETCH(QMargins, frame);
    QFETCH(ui::Fit, fit);
    QFETCH(bool, unchanged);

    const qreal f = ui::fitFactor(activity, frame, area, scale, fit);
    if (unchanged) {
        QCOMPARE(f, 1.0);
        return;
    }
    QVERIFY2(fit == ui::Fit::Board || f < 1, qPrintable(QString::number(f)));
    // The window in its frame, placed a logical pixel off the middle either way, stays inside.
    const qreal device = scale * f;
    const qreal width = std::round(activity.width() * device) + frame.left() + frame.right();
    const qreal height = std::round(activity.height() * device) + frame.top() + frame.bottom();
    QVERIFY2(width + 2 * std::ceil(device) <= area.width() && height + 2 * std::ceil(device) <= area.height(),
             qPrintable(QStringLiteral("%1 x %2 at %3 on %4 x %5")
                            .arg(width).arg(height).arg(f).arg(area.width()).arg(area.height())));
    // And no more is given up than that: within 1 % of the exact fit.
    const qreal exact = std::min((area.width() - frame.left() - frame.right()) / (activity.width() * scale),
                                 (area.height() - frame.top() - frame.bottom()) / (activity.height() * scale));
    QVERIFY2(f >= 0.99 * exact && f <= exact, qPrintable(QStringLiteral("%1, exact %2").arg(f).arg(exact)));
}

void tst_screenfit::nothingToFit()
{
    // No screen to speak of: the texts stay readable, at a quarter.
    QCOMPARE(ui::fitFactor(activity, openbox, QSize(0, 0), 1.0, ui::Fit::Shrink), 0.25);
    QCOMPARE(ui::fitFactor(QSize(), openbox, QSize(1024, 768), 1.0, ui::Fit::Board), 1.0);
}

QTEST_GUILESS_MAIN(tst_screenfit)
#include "tst_screenfit.moc"
