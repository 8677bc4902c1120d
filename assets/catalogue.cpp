// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/catalogue.h"

#include <QFontDatabase>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace assets {

const Entry &entry(Picture picture)
{
    for (const Entry &e : catalogue) {
        if (e.picture == picture)
            return e;
    }
    Q_UNREACHABLE();
}

QSize size(Picture picture)
{
    const Entry &e = entry(picture);
    return {e.width, e.height};
}

QString name(Picture picture)
{
    const std::string_view n = entry(picture).name;
    return QString::fromUtf8(n.data(), qsizetype(n.size()));
}

QImage renderFile(const QString &path, QSize size, qreal devicePixelRatio)
{
    QImage image(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(path);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(image.size())));
    painter.end();
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

QPixmap pixmap(Picture picture, qreal devicePixelRatio)
{
    static QHash<QPair<int, qreal>, QPixmap> cache;
    const auto key = qMakePair(static_cast<int>(picture), devicePixelRatio);
    auto it = cache.find(key);
    if (it == cache.end()) {
        const Entry &e = entry(picture);
        const QString path = QStringLiteral(":/art/") + QString::fromLatin1(e.file.data(), qsizetype(e.file.size()));
        it = cache.insert(key, QPixmap::fromImage(renderFile(path, size(picture), devicePixelRatio)));
    }
    return *it;
}

void registerFonts()
{
    for (const char *font : {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf", "LiberationSerif-Regular.ttf"})
        QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/") + QLatin1String(font));
}

} // namespace assets
