// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the program icon's SVG to a PNG of one pixel size, for the hicolor theme:
//   iconrender ICON.svg SIZE OUT.png
// The icon's elements may carry a class that limits them to a range of sizes (the table below):
// a 16 px icon needs bolder hands and fewer ticks than a 256 px one, drawn from the same file.

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cstdio>

namespace {

struct SizeClass {
    const char *name;
    int from, to;  // pixel sizes, both included
};
constexpr SizeClass sizeClasses[] = {
    {"small", 0, 31},      // bold stand-ins, shown only here
    {"large", 32, 1 << 20},
    {"detail", 64, 1 << 20},  // minute marks and glints: noise below this
};

bool hasClass(const QXmlStreamAttributes &attributes, QLatin1String name)
{
    const auto classes = attributes.value(QLatin1String("class")).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return classes.contains(name);
}

// Whether an element belongs at this size (elements without a size class always do).
bool belongs(const QXmlStreamAttributes &attributes, int size)
{
    for (const SizeClass &c : sizeClasses) {
        if (hasClass(attributes, QLatin1String(c.name)) && (size < c.from || size > c.to))
            return false;
    }
    return true;
}

// The SVG for one size: elements of other sizes left out, and those of this size shown even
// when the file hides them (the scalable icon itself shows the large drawing).
QByteArray variantFor(const QByteArray &svg, int size, QString *error)
{
    QByteArray out;
    QXmlStreamReader reader(svg);
    QXmlStreamWriter writer(&out);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.attributes().hasAttribute(QLatin1String("class"))) {
            if (!belongs(reader.attributes(), size)) {
                reader.skipCurrentElement();
                continue;
            }
            writer.writeStartElement(reader.namespaceUri().toString(), reader.name().toString());
            for (const QXmlStreamAttribute &a : reader.attributes()) {
                if (a.name() != QLatin1String("display"))
                    writer.writeAttribute(a);
            }
            continue;
        }
        writer.writeCurrentToken(reader);
    }
    if (reader.hasError())
        *error = reader.errorString();
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: iconrender ICON.svg SIZE OUT.png\n");
        return 2;
    }
    const QString in = QString::fromLocal8Bit(argv[1]);
    const int size = QByteArray(argv[2]).toInt();
    const QString out = QString::fromLocal8Bit(argv[3]);
    QFile file(in);
    if (size <= 0 || !file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "iconrender: cannot read %s at size %s\n", argv[1], argv[2]);
        return 1;
    }
    QString error;
    const QByteArray svg = variantFor(file.readAll(), size, &error);
    QSvgRenderer renderer(svg);
    if (!error.isEmpty() || !renderer.isValid()) {
        std::fprintf(stderr, "iconrender: %s is not a valid SVG: %s\n", argv[1], qPrintable(error));
        return 1;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        renderer.render(&painter, QRectF(0, 0, size, size));
    }
    if (!image.save(out, "PNG")) {
        std::fprintf(stderr, "iconrender: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
