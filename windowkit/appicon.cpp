#include "appicon.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <utility>

namespace quarnix {

namespace {

// Waits for the window's first exposure; its frame is painted and sent as that event is
// handled, and the icon follows in the next turn of the event loop.
class firstframewatch final : public QObject {
  public:
    firstframewatch(QWindow* window, QString name, QString fallback)
        : QObject(window), name_(std::move(name)), fallback_(std::move(fallback)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, qApp, [name = name_, fallback = fallback_] {
                QApplication::setWindowIcon(QIcon::fromTheme(name, QIcon(fallback)));
            });
            deleteLater();
        }
        return false;
    }

  private:
    QString name_;
    QString fallback_;
};

} // namespace

void seticonafterfirstframe(QWidget* first, const QString& name, const QString& fallback) {
    first->winId(); // the native window, whose exposure is watched
    QWindow* window = first->windowHandle();
    window->installEventFilter(new firstframewatch(window, name, fallback));
}

} // namespace quarnix
