// The board's 64 cells as a widget over the board area: what screen readers are shown of the
// board (a table of cells, see boardaccessible.h, which asks the grid what to say), and the
// keyboard cursor's and the hint's frames. It paints nothing but those frames and lets every
// mouse press through to the board area beneath. What it shows it is told (by the player's
// side's signals); what the cells hold it reads from the game.
#pragma once

#include "drawing/picturetable.h"
#include "drawing/screenview.h"
#include "rules/gamestate.h"
#include "rules/movefinder.h"
#include "windowkit/twips.h"

#include <QString>
#include <QWidget>
#include <optional>

namespace quarnix {

class cellgrid final : public QWidget {
  public:
    // Names the cells of `state` as `pictures` show them, and describes the board by the score
    // `screen` shows; the grid lies over `area`, origin on origin, and `map` is how twips map to
    // the area's pixels, as the window holds it.
    cellgrid(const gamestate& state, const screenview& screen, const picturetable& pictures,
             const twipmap& map, QWidget* area);

    // What the player is shown: the frames are painted again where they change.
    void showcursor(std::optional<cell> at);
    void showhint(std::optional<cellswap> hint);
    void showselection(std::optional<cell> selected);
    // Screen readers are told `news` with the cursor's cell, or with the board where there is
    // no cursor; no news reads the cursor's cell again.
    void tell(const QString& news);

    // What screen readers ask of the board: where the cursor is, whether a cell is the selected
    // one, a cell's name, what is new at a cell, and the board's own description: what is new
    // when there is no cursor to tell it, else the score.
    std::optional<cell> cursor() const { return cursor_; }
    bool isselected(cell at) const { return selected_ == at; }
    QString cellname(cell at) const;
    QString news(cell at) const;
    // The name a screen reader speaks for a cell: what is new there first, then the cell; the
    // cell's row and column only where the cursor has just arrived or found the edge, not
    // where a press of its cell was just told nor where the hint just named them.
    QString spokenname(cell at) const;
    QString boardnews() const;

    // The map changed: the grid is laid out again.
    void refit();
    const twipmap& map() const { return map_; }
    // A cell's rectangle in the grid's logical pixels.
    QRect cellrect(cell at) const;
    // The cursor frame's outer edge in device pixels of the board area's surface, at `ratio`
    // device pixels to a logical pixel: framewidth() device pixels wide in yellow, just inside the
    // cell's edge, inside any white or blue outline on its border.
    QRect cursorframe(cell at, double ratio) const;
    // A hinted cell's frame, in magenta just inside where the cursor's would be (a pixel apart
    // where the cell has room for it); a selected cell under the cursor shows a white one there.
    QRect hintframe(cell at, double ratio) const;
    // Where the hint's frame on `at` is drawn: in the hint's place, or inside the selection's
    // white frame on the cursor's cell; null where there is no room for it there.
    QRect markframe(cell at, double ratio) const;

    static constexpr int framepixels = 2;
    // The frames' width in device pixels at `ratio`: framepixels, and wider alike as the window
    // grows; in cells so small that the cursor's and the hint's frames would take more than a
    // quarter of the cell from each side, narrower, down to one pixel.
    int framewidth(double ratio) const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

  private:
    QString tileat(cell at) const; // the name of what the cell holds
    void placemask();
    void framesmoved();

    const gamestate& state_;
    const screenview& screen_;
    const picturetable& pictures_;
    const twipmap& map_;
    std::optional<cell> cursor_;
    std::optional<cellswap> hint_;
    std::optional<cell> selected_;
    QString news_; // what the cursor's cell, or the board, tells beside its name until told anew
    std::optional<cell> toldat_;       // the cursor's cell when screen readers were last told
    std::optional<cell> toldselected_; // and the selected cell then
    bool hintnew_ = false;             // a hint shown and not yet told
    bool placeknown_ = false;          // whether they know where the cursor is without being told
};

} // namespace quarnix
