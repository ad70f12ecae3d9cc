/*
 * Shows a fatal report's message in a modal critical box with one OK button, styled by
 * preparemessagebox.
 */
#include "fatalbox.h"

#include "messagebox.h"

#include "texts/playertexts.h"

#include <QApplication>
#include <QMessageBox>
#include <QThread>

namespace quarnix {

void showfatalbox(const std::string& message) {
    const QCoreApplication* application = QCoreApplication::instance();
    // A missing or non-widget application, or any thread but the application's own, shows nothing:
    // widgets belong on the application's thread.
    if (qobject_cast<const QApplication*>(application) == nullptr ||
        QThread::currentThread() != application->thread()) {
        return;
    }
    QMessageBox box(QMessageBox::Critical, texts::fataltitle(), QString::fromStdString(message),
                    QMessageBox::Ok);
    preparemessagebox(box);
    box.exec();
}

} // namespace quarnix
