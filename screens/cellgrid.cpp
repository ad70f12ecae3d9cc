#include "cellgrid.h"

#include "boardaccessible.h"
#include "boardwords.h"

#include "drawing/palette.h"

#include "texts/playertexts.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>

namespace quarnix {

namespace {

// A frame `width` device pixels wide along the inside of `frame`.
void paintframe(QPainter& painter, const QRect& frame, int width, const QColor& colour) {
    painter.fillRect(QRect(frame.left(), frame.top(), frame.width(), width), colour);
    painter.fillRect(QRect(frame.left(), frame.bottom() - width + 1, frame.width(), width), colour);
    painter.fillRect(QRect(frame.left(), frame.top(), width, frame.height()), colour);
    painter.fillRect(QRect(frame.right() - width + 1, frame.top(), width, frame.height()), colour);
}

// The same device pixels the surface gives the cell: its outline lies on the edge's first
// `line` pixels, so the frame starts just inside them, and ends before the next cell's.
QRect cursorframeat(cell at, double ratio, double fit) {
    const double scale = ratio * fit;
    const int line = std::max(1, static_cast<int>(std::lround(scale)));
    const int left = devicepixel(at.column * cellsize, scale);
    const int top = devicepixel(at.row * cellsize, scale);
    const int right = devicepixel((at.column + 1) * cellsize, scale);
    const int bottom = devicepixel((at.row + 1) * cellsize, scale);
    return QRect(QPoint(left + line, top + line), QPoint(right - 1, bottom - 1));
}

// The frames' width where the cell has room: framepixels, and wider alike as the window grows.
int widestframe(double fit) {
    return static_cast<int>(std::lround(cellgrid::framepixels * std::max(1.0, fit)));
}

// The cursor's frame, the gap and the hint's frame inside it take no more than a quarter of a
// cell from each side: in a cell of 10 device pixels two frames of 2 and the gap would leave
// the tile nothing but a pixel or two between them.
constexpr double frameshare = 0.25;

double framesroom(double ratio, double fit) {
    return frameshare * devicepixel(cellsize, ratio * fit);
}

// The gap between the cursor's frame and the hint's, where the cell has room for it.
int framegap(int width, double ratio, double fit) {
    return 2 * width + 1 <= framesroom(ratio, fit) ? 1 : 0;
}

} // namespace

cellgrid::cellgrid(const gamestate& state, const screenview& screen, const picturetable& pictures,
                   const twipmap& map, QWidget* area)
    : QWidget(area), state_(state), screen_(screen), pictures_(pictures), map_(map) {
    setObjectName(QStringLiteral("cells"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    refit();
}

void cellgrid::refit() { // From the area's origin, so the surface's device pixels are this widget's
                         // too.
    const int far = static_cast<int>(std::ceil(map_.pixels(boardhigh))) + 2;
    setGeometry(0, 0, far, far);
    placemask();
    update();
}

QRect cellgrid::cellrect(cell at) const {
    const auto px = [&](int twips) { return static_cast<int>(std::lround(map_.pixels(twips))); };
    const int left = px(at.column * cellsize), top = px(at.row * cellsize);
    return QRect(QPoint(left, top),
                 QPoint(px((at.column + 1) * cellsize) - 1, px((at.row + 1) * cellsize) - 1));
}

QRect cellgrid::cursorframe(cell at, double ratio) const {
    return cursorframeat(at, ratio, map_.fit());
}

void cellgrid::framesmoved() {
    const QRegion before = mask();
    placemask();
    update(before + mask());
}

void cellgrid::showcursor(std::optional<cell> at) {
    cursor_ = at;
    framesmoved();
}

void cellgrid::showhint(std::optional<cellswap> hint) {
    hintnew_ = hint.has_value() && hint != hint_;
    hint_ = hint;
    framesmoved();
}

void cellgrid::showselection(std::optional<cell> selected) {
    selected_ = selected;
    framesmoved(); // the selection under the cursor may have changed
}

void cellgrid::tell(const QString& news) {
    news_ = news;
    // A press of the cursor's cell says what it did there: news, or the cell now selected or let
    // go. An arrow that found the edge reads the cell whole again.
    const bool pressedthere = toldat_ == cursor_ && (!news.isEmpty() || toldselected_ != selected_);
    const bool hintnamedit = std::exchange(hintnew_, false) && hint_ && hint_->from == cursor_;
    placeknown_ = cursor_ && (pressedthere || hintnamedit);
    toldat_ = cursor_;
    toldselected_ = selected_;
    tellfocus(this);
}

QString cellgrid::tileat(cell at) const {
    const int holds = state_.board(at.row, at.column);
    return texts::tilename(holds, pictures_.shipped(holds));
}

QString cellgrid::cellname(cell at) const {
    return texts::cellname(at.row, at.column, tileat(at), isselected(at));
}

QString cellgrid::spokenname(cell at) const {
    const bool told = cursor_ == at;
    QString name =
        told && placeknown_ ? texts::cellholds(tileat(at), isselected(at)) : cellname(at);
    if (!told || news_.isEmpty()) {
        return name;
    }
    // A pause between the news and the cell, where the news does not end on one of its own.
    return news_ + (news_.back().isPunct() ? QStringLiteral(" ") : QStringLiteral(". ")) + name;
}

QString cellgrid::news(cell at) const {
    return cursor_ == at ? news_ : QString();
}

QString cellgrid::boardnews() const {
    return !cursor_ && !news_.isEmpty() ? news_ : boarddescription(screen_.shownscore());
}

int cellgrid::framewidth(double ratio) const {
    const int fits = static_cast<int>((framesroom(ratio, map_.fit()) - 1) / 2);
    return std::clamp(fits, 1, widestframe(map_.fit()));
}

QRect cellgrid::hintframe(cell at, double ratio) const {
    const int width = framewidth(ratio);
    const int inside = width + framegap(width, ratio, map_.fit());
    return cursorframe(at, ratio).adjusted(inside, inside, -inside, -inside);
}

// A hinted cell selected under the cursor keeps its white frame; the hint's goes inside it
// where the cell has room for a third frame, else the selection shows alone.
QRect cellgrid::markframe(cell at, double ratio) const {
    const QRect frame = hintframe(at, ratio);
    if (!(cursor_ == at && isselected(at))) {
        return frame;
    }
    const int width = framewidth(ratio);
    const int step = width + framegap(width, ratio, map_.fit());
    if (3 * step > framesroom(ratio, map_.fit())) {
        return {};
    }
    return frame.adjusted(step, step, -step, -step);
}

// Only the frames' bands are this widget's to paint, so the board's own presents never reach
// them. The frames lie device pixels deep inside a cell's edge: below a pixel ratio of 1, more
// logical pixels than that.
void cellgrid::placemask() {
    const double below = std::min(1.0, devicePixelRatioF());
    const int inset = static_cast<int>(
        std::ceil((std::ceil(map_.fit() * 2) + 3 * widestframe(map_.fit()) + 4) / below));
    const auto band = [&](cell at) {
        const QRect outer = cellrect(at).adjusted(-1, -1, 1, 1);
        return QRegion(outer) - QRegion(outer.adjusted(inset, inset, -inset, -inset));
    };
    QRegion bands = band(cursor_.value_or(cell{1, 1}));
    if (hint_) {
        bands += band(hint_->from) + band(hint_->to);
    }
    setMask(bands);
}

bool cellgrid::event(QEvent* event) {
    // On a screen of another pixel ratio the frames' bands are as many device pixels deep.
    if (event->type() == QEvent::ScreenChangeInternal) {
        placemask();
    }
    return QWidget::event(event);
}

// The hint, and the mark of a selected cell under the cursor, inside the cursor's frame, so
// that both show on the one cell.
void cellgrid::paintEvent(QPaintEvent*) {
    const std::optional<cell> cursor = cursor_;
    const std::optional<cellswap> hint = hint_;
    if (!cursor && !hint) {
        return;
    }
    QPainter painter(this);
    const double ratio = painter.deviceTransform().m11();
    painter.scale(1 / ratio, 1 / ratio); // device pixels from here on
    if (cursor) {
        paintframe(painter, cursorframe(*cursor, ratio), framewidth(ratio), colours::cursoryellow);
        // The selection's thin white outline hugs the yellow frame: a second white frame
        // inside it keeps a selected cell plain to see under the cursor.
        if (isselected(*cursor)) {
            paintframe(painter, hintframe(*cursor, ratio), framewidth(ratio),
                       colours::selectedwhite);
        }
    }
    if (hint) {
        for (const cell at : {hint->from, hint->to}) {
            const QRect frame = markframe(at, ratio);
            if (frame.isNull()) {
                continue;
            }
            paintframe(painter, frame, framewidth(ratio), colours::hintmagenta);
        }
    }
}

} // namespace quarnix
