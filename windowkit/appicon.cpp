#include "appicon.h"

#include "health/fatalreport.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QIcon>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <map>
#include <utility>

namespace quarnix {

namespace {

// The icon made of every picture that could be read; the first file that could not is named
// on standard error.
QIcon readicon(const QString& name, const QString& fallback, const picturereader& read) {
    QIcon icon;
    bool told = false;
    const auto add = [&](const QString& file) {
        std::string problem;
        if (const std::optional<QImage> picture = read(file.toStdString(), problem)) {
            icon.addPixmap(QPixmap::fromImage(*picture));
        } else if (!told) {
            writeerrorline("Quarnix: " + file.toStdString() + ": " + problem +
                           " (the icon goes without it)");
            told = true;
        }
    };
    for (const QString& file : themeiconfiles(name)) {
        add(file);
    }
    if (icon.isNull()) {
        add(fallback);
    }
    return icon;
}

// Waits for the window's first exposure; its frame is painted and sent as that event is
// handled, and what waits for it follows in the next turn of the event loop.
class firstframewatch final : public QObject {
  public:
    firstframewatch(QWindow* window, std::function<void()> then)
        : QObject(window), then_(std::move(then)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, qApp, std::move(then_));
            deleteLater();
        }
        return false;
    }

  private:
    std::function<void()> then_;
};

} // namespace

QStringList themeiconfiles(const QString& name) {
    QStringList themes;
    for (const QString& theme :
         {QIcon::themeName(), QIcon::fallbackThemeName(), QStringLiteral("hicolor")}) {
        if (!theme.isEmpty() && !themes.contains(theme)) {
            themes.append(theme);
        }
    }
    const QString picture = QStringLiteral("/apps/") + name + QStringLiteral(".png");
    for (const QString& theme : themes) {
        std::map<QString, QString> bysize; // "48x48" and the like: the file
        for (const QString& path : QIcon::themeSearchPaths()) {
            if (path.startsWith(QLatin1Char(':'))) {
                continue; // Qt's own resources hold no icon of the game's
            }
            const QDir folder(path + QLatin1Char('/') + theme);
            for (const QString& size : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
                const QString file = folder.filePath(size + picture);
                if (QFileInfo::exists(file)) {
                    bysize.try_emplace(size, file);
                }
            }
        }
        if (!bysize.empty()) {
            QStringList files;
            for (const auto& [size, file] : bysize) {
                files.append(file);
            }
            return files;
        }
    }
    return {};
}

void afterfirstframe(QWidget* first, std::function<void()> then) {
    first->winId(); // the native window, whose exposure is watched
    QWindow* window = first->windowHandle();
    window->installEventFilter(new firstframewatch(window, std::move(then)));
}

void seticonafterfirstframe(QWidget* first, const QString& name, const QString& fallback,
                            picturereader read) {
    afterfirstframe(first, [name, fallback, read = std::move(read)] {
        const QIcon icon = readicon(name, fallback, read);
        if (!icon.isNull()) {
            QApplication::setWindowIcon(icon);
        }
    });
}

} // namespace quarnix
