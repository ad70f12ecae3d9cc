// Controls laid out in twips, as the game's windows describe them.
#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QWidget>

namespace quarnix {

// A control's rectangle: left, top, width and height in twips, as logical pixels.
QRect twiprect(int left, int top, int width, int height);

// A font at a point size as the layout measures it: 72 points to 96 logical pixels,
// whatever the screen's own resolution, so text keeps its place among twip-placed controls.
QFont gamefont(const QString& family, double points);

// Lets "Comic Sans MS" and "Palatino Linotype" fall back on their free look-alikes
// where the font configuration knows no alias for them.
void registerfontsubstitutes();

// Makes a widget a black, resizable top-level window with a caption, a close box, minimise
// and maximise buttons, and a client area of the given size in twips.
void setupwindow(QWidget* window, const QString& caption, int widthtwips, int heighttwips);

// A fixed-size, left-aligned, word-wrapped label on an opaque background.
QLabel* makelabel(QWidget* parent, QRect geometry, const QString& text, QColor textcolour,
                  QColor background, const QFont& font);

// An outline shape without fill that lets mouse presses through to the window beneath.
// Its border is centred on the shape's edge.
class shapewidget final : public QWidget {
  public:
    enum class outline { rectangle, roundedrectangle };
    shapewidget(QWidget* parent, QRect geometry, outline kind, QColor colour, int borderpixels);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    outline kind_;
    QColor colour_;
    int border_;
};

} // namespace quarnix

namespace quarnix {

// A push button whose caption wraps at word boundaries when it is wider than the button.
class wrappingbutton final : public QPushButton {
  public:
    wrappingbutton(const QString& caption, QWidget* parent, QRect geometry);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace quarnix
