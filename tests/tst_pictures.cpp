// SPDX-License-Identifier: GPL-3.0-or-later
// Every picture the screens name is in the program, drawn at its own pixel size; the texts
// are drawn in the program's own font files.

#include "testsupport.h"

#include "ui/units.h"

#include <QFile>
#include <QFont>
#include <QImage>
#include <QRawFont>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSvgRenderer>

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void picturesAreThereAtTheirSize_data()
    {
        QTest::addColumn<int>("index");
        for (size_t i = 0; i < assets::catalogue.size(); ++i)
            QTest::newRow(assets::catalogue[i].file.data()) << int(i);
    }
    void picturesAreThereAtTheirSize()
    {
        QFETCH(int, index);
        const assets::Entry &e = assets::catalogue[size_t(index)];
        const QString path = QStringLiteral(":/art/") + QLatin1String(e.file.data(), qsizetype(e.file.size()));
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        const QString svg = QString::fromUtf8(file.readAll());
        // Drawn for its pixel size, so nothing is stretched on screen.
        const auto root = QRegularExpression(QStringLiteral("<svg[^>]*>")).match(svg).captured();
        QVERIFY(root.contains(QStringLiteral("width=\"%1\"").arg(e.width)));
        QVERIFY(root.contains(QStringLiteral("height=\"%1\"").arg(e.height)));
        QVERIFY(QSvgRenderer(path).isValid());

        const QImage image = assets::pixmap(e.picture).toImage();
        QCOMPARE(image.size(), QSize(e.width, e.height));
        int painted = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                painted += qAlpha(image.pixel(x, y)) > 0;
        QVERIFY2(painted > image.width() * image.height() / 8, "the picture is (nearly) empty");
    }

    // High-DPI screens get the picture rendered for their pixels, not a blown-up copy.
    void picturesRenderPerPixelRatio()
    {
        const QPixmap twice = assets::pixmap(assets::Picture::Stop, 2.0);
        QCOMPARE(twice.size(), QSize(64, 64));
        QCOMPARE(twice.deviceIndependentSize(), QSizeF(32, 32));
    }

    // A program drawn smaller or larger than the desktop has its pictures rendered for the pixels
    // they take, from the drawing: never a shrunk or blown-up copy.
    void picturesAtTheProgramsScale_data()
    {
        QTest::addColumn<double>("layoutScale");
        QTest::addColumn<double>("pixelRatio");
        QTest::addColumn<QSize>("pixels");
        QTest::newRow("80 %, laid out smaller") << 0.8 << 1.0 << QSize(26, 26);
        QTest::newRow("130 %, scaled by Qt") << 1.0 << 1.3 << QSize(42, 42);
        QTest::newRow("50 %") << 0.5 << 1.0 << QSize(16, 16);
    }
    void picturesAtTheProgramsScale()
    {
        QFETCH(double, layoutScale);
        QFETCH(double, pixelRatio);
        QFETCH(QSize, pixels);
        ui::setLayoutScale(layoutScale);
        const auto restore = qScopeGuard([] { ui::setLayoutScale(1); });
        const QPixmap stop = ui::layoutPicture(assets::Picture::Stop, pixelRatio);
        QCOMPARE(stop.size(), pixels);
        QCOMPARE(stop.devicePixelRatio(), pixelRatio);
        QImage drawn = assets::pixmap(assets::Picture::Stop, layoutScale * pixelRatio).toImage();
        drawn.setDevicePixelRatio(pixelRatio);
        QCOMPARE(stop.toImage(), drawn.convertToFormat(stop.toImage().format()));
    }

    // A desktop may hold another version of these families (Debian 12's fonts-liberation is
    // Liberation 1.07, with other glyphs): the program's files must win all the same. A font's
    // head table carries its revision and its file's checksum, so it names the file.
    void textsUseTheProgramsFontFiles_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("file");
        QTest::newRow("sans") << QStringLiteral("Liberation Sans") << false << QStringLiteral("LiberationSans-Regular.ttf");
        QTest::newRow("sans bold") << QStringLiteral("Liberation Sans") << true << QStringLiteral("LiberationSans-Bold.ttf");
        QTest::newRow("serif") << QStringLiteral("Liberation Serif") << false
                               << QStringLiteral("LiberationSerif-Regular.ttf");
    }
    void textsUseTheProgramsFontFiles()
    {
        QFETCH(QString, family);
        QFETCH(bool, bold);
        QFETCH(QString, file);
        QFont font(family);
        font.setPixelSize(16);
        font.setBold(bold);
        const QRawFont ours(assets::fontDirectory() + u'/' + file, 16);
        QVERIFY2(ours.isValid(), qPrintable(file));
        const QByteArray head = ours.fontTable("head");
        QVERIFY(!head.isEmpty());
        QCOMPARE(QRawFont::fromFont(font).fontTable("head").toHex(), head.toHex());
    }

    // Without its fonts the program says so, once, and goes on in the desktop's fonts.
    void missingFontsAreReported()
    {
        QVERIFY(!assets::registerFonts(QStringLiteral("/nonexistent/fonts")));
        QVERIFY(assets::registerFonts());
    }
};

KLOK_TEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
