// Draws the game's tile pictures from the table of tile kinds (tiles/): 80 x 80, 24-bit BMP, and
// the same at 160 and 240 pixels. Every kind differs from every other in both colour and shape,
// so the board reads without relying on colour alone.
//
//   tileart <folder>                      writes the eight pictures under their names, each
//                                         also as <name>@2x.bmp and <name>@3x.bmp
//   tileart --icons <folder> <icon name>  writes the application icon at the sizes of an icon
//                                         theme: <folder>/<n>x<n>/apps/<icon name>.png, and
//                                         as <folder>/scalable/apps/<icon name>.svg
//   tileart --checksums <header>          writes the pictures' fingerprints as a C++ header
#include "tiles/fingerprint.h"
#include "tiles/picturefiles.h"
#include "tiles/tilekinds.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>

namespace {

namespace tiles = quarnix::tiles;

constexpr int size = 80;
const QPointF middle(size / 2.0, size / 2.0);

constexpr int kindcount = static_cast<int>(tiles::kinds.size());
const tiles::tilekind& kindof(int kind) {
    return tiles::kinds[static_cast<std::size_t>(kind)];
}

QPolygonF regular(int corners, double radius, double turn, double inner = 0) {
    QPolygonF points;
    const int steps = inner > 0 ? corners * 2 : corners;
    for (int i = 0; i < steps; ++i) {
        const double r = (inner > 0 && i % 2 == 1) ? inner : radius;
        const double a = turn + 2 * std::numbers::pi * i / steps;
        points << middle + QPointF(r * std::cos(a), r * std::sin(a));
    }
    return points;
}

QPainterPath shapefor(tiles::shape form) {
    QPainterPath path;
    const double up = -std::numbers::pi / 2;
    switch (form) {
    case tiles::shape::blank: // the face alone
        return path;
    case tiles::shape::circle:
        path.addEllipse(middle, 28, 28);
        break;
    case tiles::shape::diamond:
        path.addPolygon(regular(4, 33, up));
        break;
    case tiles::shape::triangle:
        path.addPolygon(regular(3, 33, up).translated(0, 5));
        break;
    case tiles::shape::hexagon:
        path.addPolygon(regular(6, 30, 0));
        break;
    case tiles::shape::star:
        path.addPolygon(regular(5, 34, up, 15).translated(0, 2));
        break;
    case tiles::shape::square:
        path.addRoundedRect(QRectF(15, 15, 50, 50), 6, 6);
        break;
    case tiles::shape::cross:
        path.setFillRule(Qt::WindingFill);
        path.addRoundedRect(QRectF(30, 11, 20, 58), 4, 4);
        path.addRoundedRect(QRectF(11, 30, 58, 20), 4, 4);
        path = path.simplified();
        break;
    }
    path.closeSubpath();
    return path;
}

QColor colourfor(int kind) {
    const tiles::colour fill = kindof(kind).fill;
    return QColor(fill.red, fill.green, fill.blue);
}

// The kind's shape with its glow and facet, in an 80 x 80 square.
void paintshape(QPainter& p, int kind) {
    const QColor base = colourfor(kind);
    const QPainterPath shape = shapefor(kindof(kind).form);
    QRadialGradient glow(middle - QPointF(10, 12), 44);
    glow.setColorAt(0.0, base.lighter(160));
    glow.setColorAt(0.55, base);
    glow.setColorAt(1.0, base.darker(240));
    p.save();
    p.setPen(QPen(base.darker(300), 2.5));
    p.setBrush(glow);
    p.drawPath(shape);
    // A facet highlight, clipped to the shape.
    p.setClipPath(shape);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 90));
    p.drawEllipse(middle - QPointF(12, 14), 11, 7);
    p.restore();
}

// A tile at `n` times its 80-pixel size: the same shapes, drawn for n device pixels a pixel.
QImage drawtile(int kind, int n = 1) {
    QImage image(size * n, size * n, QImage::Format_RGB888);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(n, n);
    // A dark bevelled backdrop: lighter edge top-left, darker bottom-right.
    p.fillRect(QRect(0, 0, size, size), QColor(18, 18, 28));
    p.fillRect(QRect(2, 2, size - 4, size - 4), QColor(28, 28, 42));
    if (kindof(kind).form == tiles::shape::blank) {
        p.fillRect(QRect(2, 2, size - 4, size - 4), colourfor(kind));
        return image;
    }
    paintshape(p, kind);
    return image;
}

// The application icon, drawn from the same shapes at the size asked for, so it is sharp at
// every size: a star on a dark rounded square, and from 48 pixels up a two by two board of
// star, diamond, round and plus.
QImage drawicon(int pixels) {
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(pixels / double(size), pixels / double(size));
    p.setPen(QPen(QColor(90, 90, 120), 2));
    p.setBrush(QColor(24, 24, 36));
    p.drawRoundedRect(QRectF(2, 2, size - 4, size - 4), 14, 14);
    if (pixels < 48) {
        p.translate(middle);
        p.scale(1.15, 1.15);
        p.translate(-middle);
        paintshape(p, 5);
        return image;
    }
    const int kinds[] = {5, 2, 1, 7};
    for (int i = 0; i < 4; ++i) {
        p.save();
        p.translate(6 + (i % 2) * 34, 6 + (i / 2) * 34);
        p.scale(34.0 / size, 34.0 / size);
        paintshape(p, kinds[i]);
        p.restore();
    }
    return image;
}

// Each picture at 80 pixels and at two and three times that, for screens of higher pixel
// ratios.
int drawtiles(const QString& folder) {
    for (int kind = 0; kind < kindcount; ++kind) {
        const std::string name = tiles::hostpath(kindof(kind).picture);
        for (int n = 1; n <= tiles::largestversion; ++n) {
            const QString path =
                folder + "/" + QString::fromStdString(n == 1 ? name : tiles::versionpath(name, n));
            if (!QDir().mkpath(QFileInfo(path).path())) {
                std::fprintf(stderr, "tileart: cannot make the folder of %s\n", qPrintable(path));
                return 1;
            }
            if (!drawtile(kind, n).save(path, "BMP")) {
                std::fprintf(stderr, "tileart: cannot write %s\n", qPrintable(path));
                return 1;
            }
        }
    }
    return 0;
}

// A picture's fingerprint, taken as the game takes it of the picture it reads.
std::uint64_t fingerprintof(const QImage& picture) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    return tiles::fingerprint(rgb.width(), rgb.height(), rgb.constBits(), rgb.bytesPerLine());
}

// The fingerprint of a picture's file as drawtiles writes it.
std::uint64_t filefingerprintof(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "BMP");
    return tiles::filefingerprint(reinterpret_cast<const unsigned char*>(bytes.constData()),
                                  static_cast<std::size_t>(bytes.size()));
}

// The header that names the fingerprints of the pictures drawn here, by kind, and those of the
// files of their larger versions, by kind and size (none at 1).
int writechecksums(const QString& path) {
    const auto hex = [](std::uint64_t print) {
        return QStringLiteral("0x%1ULL").arg(print, 16, 16, QLatin1Char('0'));
    };
    QString text =
        QStringLiteral(
            "// Made by tileart: the fingerprints of the tile pictures the build draws, by kind.\n"
            "#pragma once\n\n#include <array>\n#include <cstdint>\n\nnamespace quarnix {\n\n"
            "constexpr std::array<std::uint64_t, %1> shippedpictures{\n")
            .arg(kindcount);
    for (int kind = 0; kind < kindcount; ++kind) {
        text += QStringLiteral("    %1,\n").arg(hex(fingerprintof(drawtile(kind))));
    }
    text += QStringLiteral("};\n\n// [kind][n]: the fingerprint of the file of the version n times "
                           "as large (tiles::filefingerprint).\n"
                           "constexpr std::array<std::array<std::uint64_t, %1>, %2> "
                           "shippedversions{{\n")
                .arg(tiles::largestversion + 1)
                .arg(kindcount);
    for (int kind = 0; kind < kindcount; ++kind) {
        text += QStringLiteral("    {0, 0");
        for (int n = 2; n <= tiles::largestversion; ++n) {
            text += QStringLiteral(", ") + hex(filefingerprintof(drawtile(kind, n)));
        }
        text += QStringLiteral("},\n");
    }
    text += QStringLiteral("}};\n\n} // namespace quarnix\n");
    QFile file(path);
    if (!QDir().mkpath(QFileInfo(path).path()) || !file.open(QIODevice::WriteOnly) ||
        file.write(text.toUtf8()) < 0) {
        std::fprintf(stderr, "tileart: cannot write %s\n", qPrintable(path));
        return 1;
    }
    return 0;
}

// A path as the "d" of an SVG path, in the path's own coordinates.
QString svgpath(const QPainterPath& path) {
    QString d;
    const auto number = [](double v) { return QString::number(v, 'f', 3); };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            d += QStringLiteral("M%1 %2 ").arg(number(e.x), number(e.y));
        } else if (e.isLineTo()) {
            d += QStringLiteral("L%1 %2 ").arg(number(e.x), number(e.y));
        } else if (e.isCurveTo()) {
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element to = path.elementAt(i + 2);
            d += QStringLiteral("C%1 %2 %3 %4 %5 %6 ")
                     .arg(number(e.x), number(e.y), number(c2.x), number(c2.y), number(to.x),
                          number(to.y));
            i += 2;
        }
    }
    return d + QStringLiteral("Z");
}

QString svgcolour(const QColor& c) {
    return c.name(QColor::HexRgb);
}

// The kind's shape as paintshape draws it, as SVG: glow, outline and the clipped facet.
QString svgshape(int kind) {
    const QColor base = colourfor(kind);
    const QString id = QStringLiteral("k%1").arg(kind);
    const QPointF glow = middle - QPointF(10, 12);
    const QPointF facet = middle - QPointF(12, 14);
    return QStringLiteral(
               "<defs><radialGradient id=\"g%1\" gradientUnits=\"userSpaceOnUse\" cx=\"%2\" "
               "cy=\"%3\" r=\"44\"><stop offset=\"0\" stop-color=\"%4\"/>"
               "<stop offset=\"0.55\" stop-color=\"%5\"/><stop offset=\"1\" "
               "stop-color=\"%6\"/></radialGradient><clipPath id=\"c%1\"><path d=\"%7\"/>"
               "</clipPath></defs><path d=\"%7\" fill=\"url(#g%1)\" stroke=\"%8\" "
               "stroke-width=\"2.5\"/><ellipse cx=\"%9\" cy=\"%10\" rx=\"11\" ry=\"7\" "
               "fill=\"#ffffff\" fill-opacity=\"0.353\" clip-path=\"url(#c%1)\"/>")
        .arg(id, QString::number(glow.x()), QString::number(glow.y()), svgcolour(base.lighter(160)),
             svgcolour(base), svgcolour(base.darker(240)), svgpath(shapefor(kindof(kind).form)),
             svgcolour(base.darker(300)), QString::number(facet.x()))
        .arg(facet.y());
}

// The icon of 48 pixels and up as a scalable picture, from the same shapes.
QString svgicon() {
    QString svg = QStringLiteral(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
        "viewBox=\"0 0 80 80\">\n<rect x=\"2\" y=\"2\" width=\"76\" height=\"76\" rx=\"14\" "
        "fill=\"#181824\" stroke=\"#5a5a78\" stroke-width=\"2\"/>\n");
    const int kinds[] = {5, 2, 1, 7};
    for (int i = 0; i < 4; ++i) {
        svg += QStringLiteral("<g transform=\"translate(%1 %2) scale(%3)\">%4</g>\n")
                   .arg(6 + (i % 2) * 34)
                   .arg(6 + (i / 2) * 34)
                   .arg(34.0 / size)
                   .arg(svgshape(kinds[i]));
    }
    return svg + QStringLiteral("</svg>\n");
}

int drawicons(const QString& folder, const QString& name) {
    const QString scalable = folder + QStringLiteral("/scalable/apps");
    QFile svg(scalable + "/" + name + ".svg");
    if (!QDir().mkpath(scalable) || !svg.open(QIODevice::WriteOnly) ||
        svg.write(svgicon().toUtf8()) < 0) {
        std::fprintf(stderr, "tileart: cannot write %s\n", qPrintable(svg.fileName()));
        return 1;
    }
    for (const int pixels : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(folder).arg(pixels);
        const QString path = dir + "/" + name + ".png";
        if (!QDir().mkpath(dir) || !drawicon(pixels).save(path, "PNG")) {
            std::fprintf(stderr, "tileart: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2) {
        return drawtiles(QString::fromLocal8Bit(argv[1]));
    }
    if (argc == 4 && std::strcmp(argv[1], "--icons") == 0) {
        return drawicons(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    if (argc == 3 && std::strcmp(argv[1], "--checksums") == 0) {
        return writechecksums(QString::fromLocal8Bit(argv[2]));
    }
    std::fprintf(stderr, "usage: tileart <folder> | tileart --icons <folder> <icon name> | "
                         "tileart --checksums <header>\n");
    return 2;
}
