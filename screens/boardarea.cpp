#include "boardarea.h"

#include "windowkit/accessibility.h"

#include <QMouseEvent>
#include <QPainter>

namespace quarnix {

boardarea::boardarea(surface& canvas, QWidget* parent, presshandler onpress, redrawhandler onredraw)
    : QWidget(parent), canvas_(canvas), onpress_(std::move(onpress)),
      onredraw_(std::move(onredraw)) {
    setObjectName(QStringLiteral("board"));
    markholdsdecoration(this);             // its frames and the empty label
    setAttribute(Qt::WA_OpaquePaintEvent); // the surface covers every pixel
    setFocusPolicy(Qt::NoFocus);
}

void boardarea::setmap(const twipmap& map) {
    map_ = map;
    fitsurface();
}

void boardarea::present() {
    const QRegion changed = canvas_.takedamage();
    if (!changed.isEmpty()) {
        update(changed);
    }
}

void boardarea::fitsurface() {
    if (canvas_.logicalsize() != size() || canvas_.pixelratio() != devicePixelRatioF() ||
        canvas_.fit() != map_.fit()) {
        canvas_.resize(size(), devicePixelRatioF(), map_.fit());
    }
}

void boardarea::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    canvas_.present(painter, event->rect());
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

// The second press of a quick double click is a press like any other.
void boardarea::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

} // namespace quarnix
