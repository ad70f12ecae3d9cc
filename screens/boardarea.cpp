#include "boardarea.h"

#include "rules/gamestate.h"
#include "windowkit/accessibility.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace quarnix {

boardarea::boardarea(surface& canvas, const twipmap& map, QWidget* parent, presshandler onpress,
                     presshandler onrelease, redrawhandler onredraw)
    : QWidget(parent), canvas_(canvas), map_(map), onpress_(std::move(onpress)),
      onrelease_(std::move(onrelease)), onredraw_(std::move(onredraw)) {
    setObjectName(QStringLiteral("board"));
    markholdsdecoration(this);             // its frames and the empty label
    setAttribute(Qt::WA_OpaquePaintEvent); // the surface covers every pixel
    setFocusPolicy(Qt::NoFocus);
}

void boardarea::place(const QRect& geometry) {
    const bool rescaled = canvas_.fit() != map_.fit();
    if (geometry.size() != size()) {
        setGeometry(geometry); // the resize fits the surface and draws the board again
        return;
    }
    move(geometry.topLeft());
    if (rescaled) {
        fitsurface();
        onredraw_();
    }
}

// Presents that come together (the presses of a storm, each drawing the board) are sent as
// one: what changed is sought once the events waiting now are handled, just before Qt paints.
void boardarea::present() {
    if (presentdue_) {
        return;
    }
    presentdue_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            presentdue_ = false;
            const QRegion changed = canvas_.takedamage();
            if (!changed.isEmpty()) {
                update(changed);
            }
        },
        Qt::QueuedConnection);
}

// The surface covers what the board drawing can reach, no more: the square just right of and
// below the board with its outline. Whatever the window's size, the rest is plain background.
void boardarea::fitsurface() {
    const int reach = static_cast<int>(std::ceil(map_.pixels(boardhigh + cellsize))) + 2;
    const QSize covered = size().boundedTo(QSize(reach, reach));
    if (canvas_.logicalsize() != covered || canvas_.pixelratio() != devicePixelRatioF() ||
        canvas_.fit() != map_.fit()) {
        canvas_.resize(covered, devicePixelRatioF(), map_.fit());
    }
}

void boardarea::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect surface(QPoint(0, 0), canvas_.logicalsize());
    for (const QRect& exposed : event->region()) {
        if (const QRect drawn = exposed & surface; !drawn.isEmpty()) {
            canvas_.present(painter, drawn);
        }
    }
    for (const QRect& beyond : event->region() - QRegion(surface)) {
        painter.fillRect(beyond, Qt::black);
    }
}

void boardarea::resizeEvent(QResizeEvent*) {
    fitsurface();
    onredraw_();
}

bool boardarea::event(QEvent* event) {
    // Moved to a screen of another pixel ratio: the surface follows it.
    if (event->type() == QEvent::ScreenChangeInternal) {
        fitsurface();
        onredraw_();
    }
    return QWidget::event(event);
}

void boardarea::mousePressEvent(QMouseEvent* event) {
    onpress_(map_.twips(event->position().x()), map_.twips(event->position().y()));
}

// The last button let go: where a drag ends. Releases of one button while another is still
// held end nothing.
void boardarea::mouseReleaseEvent(QMouseEvent* event) {
    if (event->buttons() == Qt::NoButton) {
        onrelease_(map_.twips(event->position().x()), map_.twips(event->position().y()));
    }
}

// The second press of a quick double click is a press like any other.
void boardarea::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

} // namespace quarnix
