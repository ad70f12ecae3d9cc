// Draws the game's tile pictures: 80 x 80, 24-bit BMP. Every kind differs from every other
// in both colour and shape, so the board reads without relying on colour alone.
//
//   tileart <folder>   writes the eight pictures under their names in <folder>
#include "drawing/picturenames.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

constexpr int size = 80;
const QPointF middle(size / 2.0, size / 2.0);

// Points around the middle of the tile at `radius`, the first at angle `turn` in radians, going
// clockwise on screen because y grows downward. With `inner` above zero there are twice as many
// points, the odd ones at `inner`, which makes a star: regular(5, 34, up, 15) gives 10 points 36
// degrees apart, the first straight up at 34.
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

// Kinds 1 to 6 get the shapes named below; any other kind, 7 included, gets the plus. The triangle
// is drawn 5 pixels lower and the star 2 pixels lower.
QPainterPath shapefor(int kind) {
    QPainterPath path;
    const double up = -std::numbers::pi / 2;
    switch (kind) {
    case 1: // round
        path.addEllipse(middle, 28, 28);
        break;
    case 2: // diamond
        path.addPolygon(regular(4, 33, up));
        break;
    case 3: // triangle
        path.addPolygon(regular(3, 33, up).translated(0, 5));
        break;
    case 4: // hexagon
        path.addPolygon(regular(6, 30, 0));
        break;
    case 5: // star
        path.addPolygon(regular(5, 34, up, 15).translated(0, 2));
        break;
    case 6: // square
        path.addRoundedRect(QRectF(15, 15, 50, 50), 6, 6);
        break;
    default: // plus
        // The two bars overlap. simplified() merges them into one outline, so the pen strokes only
        // the outer edge and not the crossing lines.
        path.setFillRule(Qt::WindingFill);
        path.addRoundedRect(QRectF(30, 11, 20, 58), 4, 4);
        path.addRoundedRect(QRectF(11, 30, 58, 20), 4, 4);
        path = path.simplified();
        break;
    }
    path.closeSubpath();
    return path;
}

// The kind indexes the table directly, so it must be from 0 to 7.
QColor colourfor(int kind) {
    static const QColor colours[] = {
        QColor(60, 60, 70),    // empty
        QColor(40, 200, 70),   // green
        QColor(170, 80, 230),  // violet
        QColor(235, 235, 245), // white
        QColor(245, 140, 30),  // orange
        QColor(230, 40, 50),   // red
        QColor(40, 200, 230),  // cyan
        QColor(250, 220, 40),  // yellow
    };
    return colours[kind];
}

QImage drawtile(int kind) {
    // A 24-bit format, so the BMP is saved at 24 bits. The fills below cover every pixel of the
    // image.
    QImage image(size, size, QImage::Format_RGB888);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A dark bevelled backdrop: lighter edge top-left, darker bottom-right.
    p.fillRect(image.rect(), QColor(18, 18, 28));
    p.fillRect(QRect(2, 2, size - 4, size - 4), QColor(28, 28, 42));
    // Kind 0, the empty cell, is only the backdrop, with its inner square a slightly different
    // grey.
    if (kind == 0) {
        p.fillRect(QRect(2, 2, size - 4, size - 4), QColor(34, 34, 40));
        return image;
    }
    const QColor base = colourfor(kind);
    const QPainterPath shape = shapefor(kind);
    // The glow is centred 10 pixels left of the middle and 12 above it, with a radius of 44. It
    // runs from a lighter tint, through the base colour at 0.55, to a darker shade.
    QRadialGradient glow(middle - QPointF(10, 12), 44);
    glow.setColorAt(0.0, base.lighter(160));
    glow.setColorAt(0.55, base);
    glow.setColorAt(1.0, base.darker(240));
    p.setPen(QPen(base.darker(300), 2.5));
    p.setBrush(glow);
    p.drawPath(shape);
    // A facet highlight, clipped to the shape.
    p.setClipPath(shape);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 90));
    p.drawEllipse(middle - QPointF(12, 14), 11, 7);
    return image;
}

} // namespace

// Exits with 2 on wrong usage and 1 on the first folder or file it cannot make. Pictures written
// before that failure stay in place.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tileart <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    for (int kind = 0; kind < quarnix::picturekinds; ++kind) {
        const QString path =
            folder + "/" + QString::fromStdString(quarnix::hostpath(quarnix::picturenames[kind]));
        // Each path's parent folder is made first, so picture names that include subfolders can
        // still be written.
        if (!QDir().mkpath(QFileInfo(path).path())) {
            std::fprintf(stderr, "tileart: cannot make the folder of %s\n", qPrintable(path));
            return 1;
        }
        if (!drawtile(kind).save(path, "BMP")) {
            std::fprintf(stderr, "tileart: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
