#include "windowfit.h"

#include <algorithm>
#include <cmath>

namespace quarnix {

namespace {

constexpr double cellpixels = 80; // a cell at the window's own size

// The largest scale up to `fit` at which an 80-pixel cell is a whole number of device pixels,
// and at least one: cells stay equal squares.
double wholecells(double fit, double pixelratio) {
    const double devicecell = std::floor(cellpixels * fit * pixelratio);
    return std::max(1.0, devicecell) / (cellpixels * pixelratio);
}

bool usable(double pixelratio) {
    return std::isfinite(pixelratio) && pixelratio > 0;
}

} // namespace

double devicecell(const twipmap& map, double pixelratio) {
    return cellpixels * map.fit() * pixelratio;
}

windowfit fitwindow(QSize client, int menuheight, QRect available, QPoint wanted, double pixelratio,
                    QMargins frame) {
    // A screen with no area (its only output switched off, say) tells nothing: the window
    // keeps its own place and size until the screen reports one.
    if (available.isEmpty()) {
        return {twipmap(1.0), wanted};
    }
    if (!usable(pixelratio)) {
        pixelratio = 1.0;
    }
    const double roomwide = available.width() - frame.left() - frame.right();
    const double roomhigh = available.height() - frame.top() - frame.bottom() - menuheight;
    double fit = std::min({1.0, roomwide / client.width(), roomhigh / client.height()});
    if (fit < 1.0) {
        fit = wholecells(fit, pixelratio);
    }
    const twipmap map(fit);
    const int wide = static_cast<int>(std::lround(client.width() * fit));
    const int high = static_cast<int>(std::lround(client.height() * fit));
    const int left = available.left() + frame.left();
    const int top = available.top() + frame.top() + menuheight;
    const int right = available.left() + available.width() - frame.right() - wide;
    const int bottom = available.top() + available.height() - frame.bottom() - high;
    const QPoint place(std::clamp(wanted.x(), left, std::max(left, right)),
                       std::clamp(wanted.y(), top, std::max(top, bottom)));
    return {map, place};
}

twipmap growntofill(QSize client, QSize room, const twipmap& least, double pixelratio) {
    if (client.isEmpty() || room.isEmpty() || !usable(pixelratio)) {
        return least;
    }
    const double fill = std::min(static_cast<double>(room.width()) / client.width(),
                                 static_cast<double>(room.height()) / client.height());
    if (fill <= std::max(1.0, least.fit())) {
        return least;
    }
    return twipmap(std::max(least.fit(), wholecells(fill, pixelratio)));
}

} // namespace quarnix
