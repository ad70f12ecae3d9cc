#include "windowbound.h"

#include <QEvent>
#include <QWidget>

namespace quarnix {

namespace {

// Pulls a window resized past its maximum back to it. Qt tells the window manager the
// maximum but takes whatever size the window system then gives the window.
class boundkeeper final : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize) {
            auto* window = static_cast<QWidget*>(watched);
            const QSize bounded = window->size().boundedTo(window->maximumSize());
            if (bounded != window->size()) {
                window->resize(bounded);
            }
        }
        return false;
    }
};

} // namespace

QSize windowbound(QSize size) {
    return (size * windowgrowth).expandedTo(fillablescreen);
}

void boundwindow(QWidget* window, QSize size) {
    window->setMaximumSize(windowbound(size));
    const QString keeper = QStringLiteral("windowboundkeeper");
    if (window->findChild<QObject*>(keeper, Qt::FindDirectChildrenOnly) == nullptr) {
        auto* filter = new boundkeeper(window);
        filter->setObjectName(keeper);
        window->installEventFilter(filter);
    }
}

} // namespace quarnix
