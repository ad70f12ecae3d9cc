#include "messagebox.h"

#include <QMessageBox>

namespace quarnix {

void showmessage(QWidget* parent, const std::string& prompt, const std::string& title) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title),
                    QString::fromStdString(prompt), QMessageBox::Ok, parent);
    box.exec();
}

} // namespace quarnix
