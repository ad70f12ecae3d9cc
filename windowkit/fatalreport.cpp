#include "fatalreport.h"

#include "messagebox.h"

#include "texts/playertexts.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>

namespace quarnix {

namespace {
fatalhandler& currenthandler() {
    static fatalhandler handler = showfatal;
    return handler;
}
} // namespace

void showfatal(const std::string& file, const std::string& problem) {
    const std::string line = "Quarnix: " + file + ": " + problem;
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) {
        QMessageBox box(QMessageBox::Critical, texts::fataltitle(),
                        QString::fromStdString(file + ": " + problem), QMessageBox::Ok);
        preparemessagebox(box);
        box.exec();
    }
}

void reportfatal(const std::string& file, const std::string& problem) {
    currenthandler()(file, problem);
    // Leave without running destructors: the program is in the middle of an operation
    // that cannot go on, and nothing is left to save.
    std::fflush(nullptr);
    std::_Exit(1);
}

namespace {
QtMessageHandler qtdefaulthandler = nullptr;

void qtmessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        qtdefaulthandler(type, context, message);
        return;
    }
    // Without a display Qt finds no platform plugin it can start.
    const std::string line =
        message.contains(QStringLiteral("platform plugin"))
            ? "no display could be opened: is DISPLAY or WAYLAND_DISPLAY set to a running one?"
            : "Qt cannot go on: " + message.section(QLatin1Char('\n'), 0, 0).toStdString();
    std::fprintf(stderr, "Quarnix: %s\n", line.c_str());
    std::fflush(nullptr);
    std::_Exit(1);
}
} // namespace

void installqtfatalhandler() {
    qtdefaulthandler = qInstallMessageHandler(qtmessage);
}

fatalhandler setfatalhandler(fatalhandler handler) {
    fatalhandler previous = std::move(currenthandler());
    currenthandler() = std::move(handler);
    return previous;
}

} // namespace quarnix
