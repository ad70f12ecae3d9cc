#include "windowbound.h"

#include <QEvent>
#include <QWidget>
#include <cmath>

namespace quarnix {

namespace {

// Pulls a window resized past its maximum back to it. Qt tells the window manager the
// maximum but takes whatever size the window system then gives the window. A size given again
// right after it was refused is taken: a manager that ignores the maximum (a tiling one, say)
// answers the window's request with its own size, and refusing it again would go on forever.
class boundkeeper final : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize) {
            auto* window = static_cast<QWidget*>(watched);
            const QSize given = window->size();
            const QSize bounded = given.boundedTo(window->maximumSize());
            if (bounded != given && given != refused_) {
                refused_ = given;
                window->resize(bounded);
            }
        }
        return false;
    }

  private:
    QSize refused_;
};

// The largest size a window whose own size is `size` may take.
QSize windowbound(QSize size) {
    return (size * windowgrowth).expandedTo(fillablescreen);
}

void keepbound(QWidget* window, QSize bound) {
    window->setMaximumSize(bound);
    const QString keeper = QStringLiteral("windowboundkeeper");
    if (window->findChild<QObject*>(keeper, Qt::FindDirectChildrenOnly) == nullptr) {
        auto* filter = new boundkeeper(window);
        filter->setObjectName(keeper);
        window->installEventFilter(filter);
    }
}

} // namespace

void boundwindow(QWidget* window, QSize size) {
    keepbound(window, windowbound(size));
}

void boundgrowingwindow(QWidget* window, QSize size, double pixelratio) {
    const double ratio = std::isfinite(pixelratio) && pixelratio >= 1 ? pixelratio : 1.0;
    keepbound(window, (QSizeF(largestscreen) / ratio).toSize().expandedTo(size));
}

} // namespace quarnix
