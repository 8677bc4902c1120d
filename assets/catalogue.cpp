// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/catalogue.h"

#include <QFontDatabase>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QSvgRenderer>

#include <cstdio>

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

QString fontDirectory()
{
    return QStringLiteral(KLOK_FONT_DIR);
}

bool registerFonts(const QString &directory)
{
    // By path, not from data: FreeType then maps the file instead of Qt keeping a copy of it.
    QStringList missing;
    for (std::string_view font : fontFiles) {
        const QString path = directory + u'/' + QLatin1String(font.data(), qsizetype(font.size()));
        if (QFontDatabase::addApplicationFont(path) < 0)
            missing << path;
    }
    if (!missing.isEmpty())
        std::fprintf(stderr,
                     "klokkijken: cannot read %s; the texts are drawn in the desktop's own fonts instead"
                     " (the Debian package fonts-liberation2 brings them).\n",
                     qPrintable(missing.join(QStringLiteral(", "))));
    return missing.isEmpty();
}

} // namespace assets
