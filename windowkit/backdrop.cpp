/*
 * A black widget that passes each new size to its owner's handler and works out where an area of a
 * given size sits centred within it.
 */
#include "backdrop.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>

namespace quarnix {

backdrop::backdrop(QWidget* parent, resizehandler onresize)
    : QWidget(parent), onresize_(std::move(onresize)) {
    setObjectName(QStringLiteral("backdrop"));
    setAttribute(Qt::WA_OpaquePaintEvent); // painted black where the area leaves it uncovered
    setFocusPolicy(Qt::NoFocus);
}

QRect backdrop::centred(QSize size) const {
    // For a width of 800 and an area 640 wide, x is 80; for an area 1000 wide, max(0, -100) keeps
    // x at 0.
    return {QPoint(std::max(0, (width() - size.width()) / 2),
                   std::max(0, (height() - size.height()) / 2)),
            size};
}

void backdrop::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    for (const QRect& exposed : event->region()) {
        painter.fillRect(exposed, Qt::black);
    }
}

void backdrop::resizeEvent(QResizeEvent* event) {
    onresize_(event->size());
}

} // namespace quarnix
