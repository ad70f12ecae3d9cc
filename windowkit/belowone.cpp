#include "belowone.h"

#include <QApplication>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>
#include <QWindow>
#include <cmath>

namespace quarnix {

namespace {

// Set on a widget whose background fill this file took over from Qt.
const char* const heldbackground = "quarnix-heldbackground";

bool belowone(const QWidget& widget) {
    return widget.devicePixelRatioF() < 1;
}

// Whether Qt fills the widget's background before it paints: a window's, or one that fills its
// own.
bool fillsbackground(const QWidget& widget) {
    return (widget.isWindow() || widget.autoFillBackground()) &&
           !widget.testAttribute(Qt::WA_OpaquePaintEvent);
}

bool isheld(const QWidget& widget) {
    // The attribute first: a property is looked up by name among all of a widget's.
    return widget.testAttribute(Qt::WA_NoSystemBackground) &&
           widget.property(heldbackground).toBool();
}

// Qt fills a widget's background before its paint, and below ratio 1 it fills the widget's
// place as logical pixels taken for device pixels (twice as far out at 0.5), where no clip
// stops it: over the board, say, after the menu bar was merely hovered. Below ratio 1 the fill
// is held back and done with the rest of the widget's painting; at or above 1 Qt does it again.
void holdbackground(QWidget& widget) {
    const bool held = isheld(widget);
    const bool hold = belowone(widget) && fillsbackground(widget);
    if (hold == held || (hold && widget.testAttribute(Qt::WA_NoSystemBackground))) {
        return; // as it should be, or filled by nobody anyway
    }
    widget.setAttribute(Qt::WA_NoSystemBackground, hold);
    widget.setProperty(heldbackground, hold ? QVariant(true) : QVariant());
}

// The window and every widget in it, before Qt paints any of them.
void holdbackgrounds(QWidget& window) {
    holdbackground(window);
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        holdbackground(*widget);
    }
}

// The window that a window's event is for, whether Qt sends it to the widget or to the
// window system's window under it; none for any other object.
QWidget* windowof(QObject* object) {
    if (object->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(object);
        return widget->isWindow() ? widget : nullptr;
    }
    if (object->isWindowType()) {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->windowHandle() == object) {
                return top;
            }
        }
    }
    return nullptr;
}

// Paints each widget below ratio 1 itself: the widget renders the exposed part into a picture
// through a painter that scales by the ratio, and the picture goes 1:1 to the device pixels
// where the widget lies. The other widgets are left to Qt.
class belowonepainter final : public QObject {
  public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Polish:
            if (watched->isWidgetType()) {
                holdbackground(*static_cast<QWidget*>(watched));
            }
            return false;
        case QEvent::UpdateRequest: // a window's widgets are about to paint
        case QEvent::Expose:        // the same, on the window system's request
            if (QWidget* window = windowof(watched)) {
                holdbackgrounds(*window);
            }
            return false;
        case QEvent::Paint:
            return !rendering_ && watched->isWidgetType() &&
                   paint(*static_cast<QWidget*>(watched),
                         static_cast<QPaintEvent*>(event)->region());
        default:
            return false;
        }
    }

  private:
    // Whether the widget was painted here, in place of its own paint.
    bool paint(QWidget& widget, const QRegion& exposed) {
        const bool held = isheld(widget);
        if (!held && !belowone(widget)) {
            return false; // Qt scales it: every screen at or above 1
        }
        const QBrush background = widget.palette().brush(widget.backgroundRole());
        QPainter painter(&widget);
        // What the painter paints on (the window's buffer, or a picture the widget is rendered
        // into), and how it maps the widget there: below ratio 1 only moved, never scaled.
        const QPaintDevice* device =
            painter.paintEngine() != nullptr ? painter.paintEngine()->paintDevice() : nullptr;
        const QTransform todevice = painter.deviceTransform();
        const double ratio = device != nullptr ? device->devicePixelRatioF() : 1.0;
        if (ratio >= 1 || todevice.type() > QTransform::TxTranslate) {
            // Scaled as it should be (the widget rendered into a picture of another ratio):
            // the widget paints itself, on the background Qt would have filled.
            if (held) {
                for (const QRect& rect : exposed) {
                    painter.fillRect(rect, background);
                }
            }
            return false;
        }
        // Where the widget's origin lies on the device, in device pixels.
        const QPointF offset(todevice.dx(), todevice.dy());
        const QPointF origin = offset * ratio;
        // Qt clips to the exposed part in device pixels; a device pixel a widget's edge only
        // crosses is in or out as Qt rounds it. The picture covers a logical pixel's worth more
        // on every side, so each pixel the clip lets through is painted.
        const int margin = static_cast<int>(std::ceil(1 / ratio));
        const QRect part =
            exposed.boundingRect().adjusted(-margin, -margin, margin, margin) & widget.rect();
        if (part.isEmpty()) {
            return true;
        }
        const QRect covered =
            QRectF(origin + QPointF(part.topLeft()) * ratio, QSizeF(part.size()) * ratio)
                .toAlignedRect();
        QImage picture(covered.size(), QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        {
            QPainter onpicture(&picture);
            onpicture.translate(origin - QPointF(covered.topLeft()));
            onpicture.scale(ratio, ratio);
            if (fillsbackground(widget)) {
                onpicture.fillRect(part, background);
            }
            // The widget is rendered inside its own paint, which Qt takes for a repaint that
            // recurses: it is out of its paint while it renders, and back in after.
            rendering_ = true;
            widget.setAttribute(Qt::WA_WState_InPaintEvent, false);
            // Qt renders the part within the widget's mask, its top left corner where asked.
            const QRegion within =
                widget.mask().isEmpty() ? QRegion(part) : QRegion(part) & widget.mask();
            widget.render(&onpicture, within.boundingRect().topLeft(), within, {});
            widget.setAttribute(Qt::WA_WState_InPaintEvent, true);
            rendering_ = false;
        }
        // The painter adds the widget's offset as it stands, unscaled: take it off.
        painter.drawImage(QPointF(covered.topLeft()) - offset, picture);
        return true;
    }

    bool rendering_ = false;
};

} // namespace

void paintbelowratioone(QApplication& app) {
    const QString name = QStringLiteral("quarnix-belowone");
    if (app.findChild<QObject*>(name, Qt::FindDirectChildrenOnly) != nullptr) {
        return; // once is enough
    }
    auto* painter = new belowonepainter(&app);
    painter->setObjectName(name);
    app.installEventFilter(painter);
    // Windows already up are held from their next paint on.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        holdbackgrounds(*window);
    }
}

} // namespace quarnix
