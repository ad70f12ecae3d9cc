// A window's drawing surface: a retained image at the screen's device resolution,
// addressed in twips from the top-left of the client area. The image itself is kept in
// device pixels, so every position rounds to a device pixel the same way. A window drawn
// smaller to fit a small screen draws its twips, outlines and pictures smaller by its fit.
// Until something is drawn on it the surface is all background and holds no image: the game
// opens on an empty board, which costs no memory and is shown as a plain fill.
// Opaque drawing is kept until the image is next read and then done last call first, each
// call only where the later ones leave it showing: the frames of a tick each draw a moving
// tile a few pixels from the one before, and of each only that sliver stays. The pixels are
// those of drawing every call in order.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <array>
#include <cstdint>
#include <vector>

class QPainter;

namespace quarnix {

class surface {
  public:
    explicit surface(QColor background = Qt::black);

    // Sets the size in logical pixels, the device pixel ratio and the window's fit. What is
    // drawn is kept while ratio and fit stay the same; new ones start from the background.
    void resize(QSize logicalsize, double pixelratio, double fit = 1.0);
    double pixelratio() const { return pixelratio_; }
    // Device pixels to a twip-pixel: the pixel ratio times the fit.
    double scale() const { return pixelratio_ * fit_; }
    double fit() const { return fit_; }
    QSize logicalsize() const { return logicalsize_; }

    // Fills with the background colour, discarding all earlier drawing.
    void clear();
    // Paints a picture at its own size (in logical pixels, times the fit) with its top-left
    // corner at (x, y). A picture made for this scale (its pixel ratio is scale()) is drawn pixel
    // for pixel; any other is scaled smoothly as it is drawn, and not kept: the game's pictures
    // come made for the scale from the picture table, which keeps them.
    void paintpicture(int x, int y, const QImage& picture);
    void setdrawcolour(QColor colour) { drawcolour_ = colour; }
    // The one-pixel outline of the rectangle between two corners, both corners included.
    void outline(int x1, int y1, int x2, int y2);

    // What the surface shows, in device pixels: its image, or the background while it holds
    // none. Reading it does the drawing kept till then.
    QImage image() const;
    // Whether it holds an image: whether anything has been drawn since its scale last changed.
    bool holdsimage() const { return !image_.isNull(); }
    // The part of the surface, in logical pixels, whose pixels differ from what the screen was
    // last given: what a present has to show. Drawing that left its pixels as they were (a
    // redraw of an unchanged board, say) is not in it. What it names counts as given.
    QRegion takedamage();
    // Shows part of the surface 1:1 on a widget's painter at the widget's top-left corner;
    // what it shows counts as given to the screen.
    void present(QPainter& painter, const QRect& exposed);

    // Damage is compared with the screen in squares of this many device pixels.
    static constexpr int damageblock = 16;

  private:
    // A call of opaque drawing kept until the image is read: a picture drawn pixel for pixel
    // with its top-left corner at `corner`, or, where there is none, a fill of `colour`.
    struct stroke {
        QRect area; // device pixels, within the image
        QImage picture;
        QPoint corner;
        std::uint32_t colour = 0;
    };

    QColor background_;
    QColor drawcolour_ = Qt::black;
    void drawnon(const QRect& device);
    void keep(stroke kept);
    // Does the drawing kept so far, last call first.
    void settle() const;
    void draw(const stroke& kept, const QRect& part) const;
    // The image to draw on, made the first time it is asked for.
    QImage& canvas();
    QRect devicerect() const { return {QPoint(0, 0), devicesize_}; }
    // A fingerprint of the pixels of the damage block at (column, row), never `unknown`; the
    // drawing kept must have been done.
    std::uint64_t fingerprint(int column, int row) const;
    // The same of a block of background of that size, as the image would hold it.
    std::uint64_t blankfingerprint(int width, int height) const;
    std::size_t blockindex(int column, int row) const;
    // Marks the blocks a device rectangle within the image lies in as drawn on.
    void markdrawn(const QRect& device) const;
    QRect logicalcover(const QRect& device) const;

    static constexpr std::uint64_t unknown = 0; // a block whose pixels on screen are not known

    QSize logicalsize_;
    QSize devicesize_;
    double pixelratio_ = 1.0;
    double fit_ = 1.0;
    mutable QImage image_;             // null while nothing has been drawn
    mutable std::vector<stroke> kept_; // drawing not yet done on it, in the order it came
    // A row of a damage block of background, in the image's format: what a block of a surface
    // that holds no image shows.
    std::array<std::uint32_t, damageblock> blankrow_{};
    std::uint64_t blankprint_ = unknown; // the fingerprint of a whole block of it
    // What the screen was last given: a fingerprint of each damage block, row by row, in place
    // of a copy of the image (a 128th of its memory).
    std::vector<std::uint64_t> shown_;
    // Whether each damage block's pixels may have changed since the screen was last given it
    // (kept drawing marks only the rows it changes; drawing done at once, its whole area): only
    // those are compared with the screen.
    mutable std::vector<std::uint8_t> drawn_;
    mutable QRect drawnblocks_; // the blocks that may be among them, in columns and rows
    int blockcolumns_ = 0;
    QRect inked_; // device pixels drawn on since the last clear: what a clear must wipe
};

} // namespace quarnix
