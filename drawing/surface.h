// A window's drawing surface: a retained image at the screen's device resolution,
// addressed in twips from the top-left of the client area. The image itself is kept in
// device pixels, so every position rounds to a device pixel the same way.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>

class QPainter;

namespace quarnix {

class surface {
  public:
    explicit surface(QColor background = Qt::black);

    // Sets the size in logical pixels and the device pixel ratio. What is drawn is kept while
    // the ratio stays the same; a new ratio starts from the background colour.
    void resize(QSize logicalsize, double pixelratio);
    double pixelratio() const { return pixelratio_; }
    QSize logicalsize() const { return logicalsize_; }

    // Fills with the background colour, discarding all earlier drawing.
    void clear();
    // Paints a picture at its own size (in logical pixels) with its top-left corner at (x, y).
    void paintpicture(int x, int y, const QImage& picture);
    void setdrawcolour(QColor colour) { drawcolour_ = colour; }
    // The one-pixel outline of the rectangle between two corners, both corners included.
    void outline(int x1, int y1, int x2, int y2);

    const QImage& image() const { return image_; }
    // Shows the surface 1:1 on a widget's painter at the widget's top-left corner.
    void present(QPainter& painter, const QRect& exposed) const;

  private:
    QColor background_;
    QColor drawcolour_ = Qt::black;
    QSize logicalsize_;
    double pixelratio_ = 1.0;
    QImage image_;
};

} // namespace quarnix
