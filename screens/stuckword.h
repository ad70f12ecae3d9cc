// The word that no move is left, over the board itself: the board's cells dimmed, every tile
// still plain to see beneath, and the word centred on them at the score's size, outlined in
// black so it reads over any tile. It lets every mouse press through to the board beneath.
#pragma once

#include "windowkit/twips.h"

#include <QLabel>

namespace quarnix {

class stuckword final : public QLabel {
  public:
    explicit stuckword(QWidget* area);

    // Lays the word over the board's cells at the map's scale, its font grown alike.
    void fit(const twipmap& map);

    // How dark the board lies under the word: black at about half.
    static constexpr int dimalpha = 128;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int outline_ = 2; // the word's black edge, in logical pixels
};

} // namespace quarnix
