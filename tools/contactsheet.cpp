// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the pictures at their specified pixel sizes onto one PNG.

#include "assets/catalogue.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

namespace {

QImage oneFile(const QString &path, QSize size, int scale)
{
    const QImage art = assets::renderFile(path, size);
    QImage sheet(size * scale + QSize(20, 20), QImage::Format_ARGB32);
    sheet.fill(QColor(200, 200, 200));
    QPainter p(&sheet);
    p.drawImage(QRect(QPoint(10, 10), size * scale), art);
    return sheet;
}

QImage wholeCatalogue()
{
    const int margin = 12, labelHeight = 16, rowWidth = 1300;
    // Lay the entries out in rows, left to right.
    QList<QPoint> origins;
    int x = margin, y = margin, rowHeight = 0;
    for (const auto &e : assets::catalogue) {
        if (x + e.width > rowWidth) {
            x = margin;
            y += rowHeight + labelHeight + margin;
            rowHeight = 0;
        }
        origins.append({x, y});
        x += std::max(e.width, 110) + margin;
        rowHeight = std::max(rowHeight, e.height);
    }
    QImage sheet(rowWidth, y + rowHeight + labelHeight + margin, QImage::Format_ARGB32);
    sheet.fill(QColor(200, 200, 200));
    QPainter p(&sheet);
    p.setFont(QFont(QStringLiteral("Liberation Sans"), 8));
    for (qsizetype i = 0; i < origins.size(); ++i) {
        const auto &e = assets::catalogue[size_t(i)];
        p.drawPixmap(origins[i], assets::pixmap(e.picture));
        p.drawText(origins[i] + QPoint(0, e.height + 12),
                   QStringLiteral("%1 %2x%3").arg(QLatin1String(e.file.data(), qsizetype(e.file.size()))).arg(e.width).arg(e.height));
    }
    return sheet;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    assets::registerFonts();
    const QStringList args = app.arguments();
    if (args.size() == 2)
        return wholeCatalogue().save(args[1]) ? 0 : 1;
    if (args.size() == 5 || args.size() == 6) {
        const int scale = args.size() == 6 ? args[5].toInt() : 1;
        return oneFile(args[2], QSize(args[3].toInt(), args[4].toInt()), std::max(scale, 1)).save(args[1]) ? 0 : 1;
    }
    std::fprintf(stderr, "usage: contactsheet OUT.png [FILE.svg WIDTH HEIGHT [SCALE]]\n");
    return 2;
}
