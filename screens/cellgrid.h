// The board's 64 cells as a widget over the board area: what screen readers are shown of the
// board (a table of cells, see boardaccessible.h), and the keyboard cursor's frame. It draws
// nothing but that frame and lets every mouse press through to the board area beneath.
#pragma once

#include "rules/gamestate.h"
#include "rules/movefinder.h"
#include "windowkit/twips.h"

#include <QWidget>
#include <functional>
#include <optional>

class QLabel;

namespace quarnix {

class cellgrid final : public QWidget {
  public:
    // `game` is the game the cells show; the grid lies over `area`, origin on origin.
    cellgrid(const gamestate& game, QWidget* area);

    const gamestate& game() const { return game_; }
    // The label that shows the score, which screen readers hear as the board's description.
    void setscorelabel(QLabel* label) { scorelabel_ = label; }
    QLabel* scorelabel() const { return scorelabel_; }
    // The score as screen readers were last told it.
    QString& toldscore() { return toldscore_; }
    // Whether the picture of a kind is the game's own, whose look the cells' names tell.
    void setartcheck(std::function<bool(int kind)> shipped) { shippedart_ = std::move(shipped); }
    bool shippedart(int kind) const { return !shippedart_ || shippedart_(kind); }
    // What the cell under the cursor has to tell beside its name, until the cursor moves.
    void setannouncement(const QString& news) { announcement_ = news; }
    const QString& announcement() const { return announcement_; }

    // How twips map to the area's pixels.
    void setmap(const twipmap& map);
    const twipmap& map() const { return map_; }

    // The keyboard cursor: a cell outlined just inside its edge, 2 device pixels wide in
    // yellow, inside any white or blue outline on the cell's border.
    std::optional<cell> cursor() const { return cursor_; }
    void showcursor(cell at);
    void hidecursor();

    // A cell's rectangle in the grid's logical pixels.
    QRect cellrect(cell at) const;
    // The cursor frame's outer edge in device pixels of the board area's surface, at `ratio`
    // device pixels to a logical pixel.
    QRect cursorframe(cell at, double ratio) const;

    static constexpr int framepixels = 2;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void placemask();

    const gamestate& game_;
    twipmap map_;
    std::optional<cell> cursor_;
    QLabel* scorelabel_ = nullptr;
    QString toldscore_;
    QString announcement_;
    std::function<bool(int)> shippedart_;
};

} // namespace quarnix
