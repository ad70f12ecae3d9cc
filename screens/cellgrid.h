// The board's 64 cells as a widget over the board area: what screen readers are shown of the
// board (a table of cells, see boardaccessible.h, which asks the player's side what to say),
// and the keyboard cursor's frame. It paints nothing but that frame and lets every mouse press
// through to the board area beneath.
#pragma once

#include "rules/gamestate.h"
#include "windowkit/twips.h"

#include <QWidget>
#include <optional>

namespace quarnix {

class playerside;

class cellgrid final : public QWidget {
  public:
    // Shows the cursor of `side`; the grid lies over `area`, origin on origin.
    cellgrid(const playerside& side, QWidget* area);

    const playerside& side() const { return side_; }

    // How twips map to the area's pixels.
    void setmap(const twipmap& map);
    const twipmap& map() const { return map_; }
    // The player's cursor or hint moved, appeared or went: the frames are painted again.
    void cursormoved();

    // A cell's rectangle in the grid's logical pixels.
    QRect cellrect(cell at) const;
    // The cursor frame's outer edge in device pixels of the board area's surface, at `ratio`
    // device pixels to a logical pixel: framewidth() device pixels wide in yellow, just inside the
    // cell's edge, inside any white or blue outline on its border.
    QRect cursorframe(cell at, double ratio) const;
    // A hinted cell's frame, in magenta just inside where the cursor's would be (a pixel apart
    // where the cell has room for it); a selected cell under the cursor shows a white one there.
    QRect hintframe(cell at, double ratio) const;

    static constexpr int framepixels = 2;
    // The frames' width in device pixels at `ratio`: framepixels, and wider alike as the window
    // grows; in cells so small that the cursor's and the hint's frames would take more than a
    // quarter of the cell from each side, narrower, down to one pixel.
    int framewidth(double ratio) const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

  private:
    void placemask();

    const playerside& side_;
    twipmap map_;
};

} // namespace quarnix
