#include "fatalreport.h"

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
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Quarnix"),
                        QString::fromStdString(file + ": " + problem), QMessageBox::Ok);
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

fatalhandler setfatalhandler(fatalhandler handler) {
    fatalhandler previous = std::move(currenthandler());
    currenthandler() = std::move(handler);
    return previous;
}

} // namespace quarnix
