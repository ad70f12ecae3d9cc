// The game window's client area: shows the drawing surface beneath the controls and turns
// mouse presses into twip points.
#pragma once

#include "drawing/surface.h"
#include "drawing/twips.h"

#include <QWidget>
#include <functional>

namespace quarnix {

class boardarea final : public QWidget {
  public:
    boardarea(surface& canvas, QWidget* parent);

    // How twips map to this area's pixels; presses are turned back into twips the same way.
    void setmap(const twipmap& map);

    // A press with any button, at the pointer position in twips.
    std::function<void(float x, float y)> onpress;
    // The window system needs the area drawn again: resized, uncovered or shown.
    std::function<void()> onexpose;

    // Shows what was drawn on the surface, without asking for a redraw of the board.
    void present();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    void fitsurface();

    surface& canvas_;
    twipmap map_;
    bool presenting_ = false;
};

} // namespace quarnix
