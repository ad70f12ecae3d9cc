#include "stuckword.h"

#include "drawing/palette.h"
#include "rules/gamestate.h"
#include "texts/playertexts.h"
#include "windowkit/controls.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace quarnix {

stuckword::stuckword(QWidget* area) : QLabel(area) {
    setObjectName(QStringLiteral("nomoves"));
    setText(texts::nomovesleft());
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    setFocusPolicy(Qt::NoFocus);
    // The board shows through: nothing fills the label's place but its own painting.
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void stuckword::fit(const twipmap& map) {
    // From the first cell's corner to the last one's, each rounded as the cells' own.
    const int first = cellsize, past = (boardcells + 1) * cellsize;
    setGeometry(QRect(twiprect(map, first, first, 0, 0).topLeft(),
                      twiprect(map, past, past, 0, 0).topLeft() - QPoint(1, 1)));
    // No smaller than the score's digits, and off the board's outer cells: it wraps within
    // the board with half a cell to spare on either side.
    setFont(gamefont(map, QStringLiteral("Comic Sans MS"), 24));
    const int margin = static_cast<int>(std::lround(map.pixels(cellsize / 2)));
    setContentsMargins(margin, margin, margin, margin);
    outline_ = std::max(1, static_cast<int>(std::lround(2 * map.fit())));
}

void stuckword::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, dimalpha));
    painter.setFont(font());
    // Qt's line breaker wraps it, so it never breaks inside a word, nor where a word joiner
    // holds two characters together (the Japanese text has them between its words' letters).
    const int flags = static_cast<int>(alignment()) | Qt::TextWordWrap;
    const QRect room = contentsRect();
    painter.setPen(Qt::black);
    for (int dy = -outline_; dy <= outline_; ++dy) {
        for (int dx = -outline_; dx <= outline_; ++dx) {
            if ((dx != 0 || dy != 0) && dx * dx + dy * dy <= outline_ * outline_ + 1) {
                painter.drawText(room.translated(dx, dy), flags, text());
            }
        }
    }
    painter.setPen(colours::textgreen);
    painter.drawText(room, flags, text());
}

} // namespace quarnix
