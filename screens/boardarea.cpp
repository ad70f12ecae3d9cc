#include "boardarea.h"

#include "drawing/accessibility.h"

#include <QMouseEvent>
#include <QPainter>

namespace quarnix {

boardarea::boardarea(surface& canvas, QWidget* parent) : QWidget(parent), canvas_(canvas) {
    setObjectName(QStringLiteral("board"));
    markholdsdecoration(this);             // its frames and the empty label
    setAttribute(Qt::WA_OpaquePaintEvent); // the surface covers every pixel
    setFocusPolicy(Qt::NoFocus);
}

void boardarea::setmap(const twipmap& map) {
    map_ = map;
    fitsurface();
}

// Only what was drawn since the last present goes to the screen.
void boardarea::present() {
    const QRect damaged = canvas_.takedamage();
    if (!damaged.isEmpty()) {
        presenting_ = true;
        update(damaged);
    }
}

void boardarea::fitsurface() {
    if (canvas_.logicalsize() != size() || canvas_.pixelratio() != devicePixelRatioF() ||
        canvas_.fit() != map_.fit()) {
        canvas_.resize(size(), devicePixelRatioF(), map_.fit());
    }
}

void boardarea::paintEvent(QPaintEvent* event) {
    fitsurface();
    // Our own presents only show the surface; any other paint redraws the board, since
    // what was on screen is not kept by the window system.
    if (!presenting_ && onexpose) {
        onexpose();
    }
    presenting_ = false;
    QPainter painter(this);
    canvas_.present(painter, event->rect());
}

void boardarea::resizeEvent(QResizeEvent*) {
    fitsurface();
    if (onexpose) {
        onexpose();
    }
}

void boardarea::mousePressEvent(QMouseEvent* event) {
    if (onpress) {
        onpress(map_.twips(event->position().x()), map_.twips(event->position().y()));
    }
}

// The second press of a quick double click is a press like any other.
void boardarea::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

} // namespace quarnix
