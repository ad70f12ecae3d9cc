#include "windowfit.h"

#include <algorithm>
#include <cmath>

namespace quarnix {

windowfit fitwindow(QSize client, int menuheight, QRect available, QPoint wanted, double pixelratio,
                    QMargins frame) {
    // A screen with no area (its only output switched off, say) tells nothing: the window
    // keeps its own place and size until the screen reports one.
    if (available.isEmpty()) {
        return {twipmap(1.0), wanted};
    }
    if (!std::isfinite(pixelratio) || pixelratio <= 0) {
        pixelratio = 1.0;
    }
    const double roomwide = available.width() - frame.left() - frame.right();
    const double roomhigh = available.height() - frame.top() - frame.bottom() - menuheight;
    double fit = std::min({1.0, roomwide / client.width(), roomhigh / client.height()});
    if (fit < 1.0) {
        // Cells stay equal squares: a whole number of device pixels each.
        constexpr double cellpixels = 80;
        const double devicecell = std::floor(cellpixels * fit * pixelratio);
        fit = std::max(1.0, devicecell) / (cellpixels * pixelratio);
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

} // namespace quarnix
