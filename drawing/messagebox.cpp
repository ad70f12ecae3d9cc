#include "messagebox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>

namespace quarnix {

void preparemessagebox(QMessageBox& box) {
    // A title bar with a close box only: nothing to minimise or maximise in a message.
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint);
    for (QAbstractButton* button : box.buttons()) {
        button->setIcon(QIcon()); // the plain OK of the game's message, without the style's icon
    }
    // Wide enough that the window manager shows the whole title, beside its close box and
    // the title bar's own margins.
    const QFontMetrics title(QApplication::font("QMdiSubWindowTitleBar"));
    constexpr int titlebarextras = 120;
    box.setMinimumWidth(title.horizontalAdvance(box.windowTitle()) + titlebarextras);
}

void showmessage(QWidget* parent, const std::string& prompt, const std::string& title) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title),
                    QString::fromStdString(prompt), QMessageBox::Ok, parent);
    preparemessagebox(box);
    box.exec();
}

} // namespace quarnix
