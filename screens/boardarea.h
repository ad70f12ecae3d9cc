// The game window's client area: shows the drawing surface beneath the controls and turns
// mouse presses into twip points.
#pragma once

#include "drawing/presenter.h"
#include "drawing/surface.h"
#include "windowkit/twips.h"

#include <QWidget>
#include <functional>

namespace quarnix {

class boardarea final : public QWidget, public presenter {
  public:
    // A press, or the release of a pressed button, with any button, at the pointer position
    // in twips.
    using presshandler = std::function<void(float x, float y)>;
    // The area was resized or moved to a screen of another pixel ratio: the board has to be
    // drawn again.
    using redrawhandler = std::function<void()>;

    // `map` is how twips map to this area's pixels, as the window holds it; presses are turned
    // back into twips the same way. The handlers are only called from the area's events, once
    // the window is up.
    boardarea(surface& canvas, const twipmap& map, QWidget* parent, presshandler onpress,
              presshandler onrelease, redrawhandler onredraw);

    // Where the area lies, at the map's scale now; the board is drawn again at a new scale or
    // size.
    void place(const QRect& geometry);

    // Shows what changed on the surface since the last present, once the events waiting now
    // have been handled.
    void present() override;

  protected:
    // Paints only copy the surface: the board is drawn on it elsewhere.
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void fitsurface();

    surface& canvas_;
    const twipmap& map_;
    presshandler onpress_;
    presshandler onrelease_;
    redrawhandler onredraw_;
    bool presentdue_ = false;
};

} // namespace quarnix
