// Controls laid out in twips, as the game's windows describe them.
#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QWidget>

#include "twips.h"

namespace quarnix {

// A control's rectangle: left, top, width and height in twips, as logical pixels.
QRect twiprect(const twipmap& map, int left, int top, int width, int height);

// A font at a point size as the layout measures it: 72 points to 96 logical pixels (times
// the window's fit), whatever the screen's own resolution, so text keeps its place among
// twip-placed controls.
QFont gamefont(const twipmap& map, const QString& family, double points);
// The window system's default font, at the window's scale: smaller on a screen it is fitted
// to, larger when the window grows.
QFont defaultfont(const twipmap& map);

// Lowers a label's text to where "Comic Sans MS" would put its baseline, 1.10 em below the top
// of a line. Its stand-in puts the baseline higher, where a label in front hides the top
// `hidden` pixels of this one; the text is lowered at least far enough that no glyph of a score
// reaches under that label. Measured in the label's font of the moment the label first paints
// any text, just before it does: a score label that is empty as its window opens loads no font
// for it before its first frame. Asked again (at another scale), it measures again then.
void lowerlikecomicsans(QLabel* label, double hidden);

// Lets "Comic Sans MS" and "Palatino Linotype" fall back on their free look-alikes
// where the font configuration knows no alias for them.
void registerfontsubstitutes();

// Makes a widget a black, resizable top-level window with a caption, a close box, minimise
// and maximise buttons, and a client area of the given size in twips.
void setupwindow(QWidget* window, const QString& caption, const twipmap& map, int widthtwips,
                 int heighttwips);

// The map for a window placed by the window system: its fit on the screen it opens on.
twipmap fitonscreen(const QWidget* window, int widthtwips, int heighttwips);

// A fixed-size, left-aligned, word-wrapped label on an opaque background.
QLabel* makelabel(QWidget* parent, QRect geometry, const QString& text, QColor textcolour,
                  QColor background, const QFont& font);
// The same for a label made earlier.
void setuplabel(QLabel* label, QRect geometry, const QString& text, QColor textcolour,
                QColor background, const QFont& font);

// An outline shape without fill that lets mouse presses through to the window beneath.
// Its border is centred on the shape's edge and drawn in whole device pixels, so its four
// edges are equally wide at any pixel ratio. It is decoration: screen readers pass it by.
class shapewidget final : public QWidget {
  public:
    enum class outline { rectangle, roundedrectangle };
    // `twips` is the shape's rectangle (left, top, width, height) in twips.
    shapewidget(QWidget* parent, const twipmap& map, QRect twips, outline kind, QColor colour,
                int borderpixels);

    // Rounded corners: with the two board frames 8 pixels apart, a curve of this radius
    // clears the inner frame's square corners with a pixel to spare.
    static constexpr double cornerradius = 16;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    outline kind_;
    QColor colour_;
    double border_; // logical pixels
    double radius_; // logical pixels
    QRectF shape_;  // the shape in the widget, logical pixels
};

// A push button whose caption wraps at word boundaries when it is wider than the button.
class wrappingbutton final : public QPushButton {
  public:
    wrappingbutton(const QString& caption, QWidget* parent, QRect geometry);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace quarnix
