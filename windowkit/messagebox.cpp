#include "messagebox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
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
    // the title bar's own margins. The box sizes itself to its layout when it shows, so the
    // width goes into the layout as a spacer across its foot.
    const QFontMetrics title(QApplication::font("QMdiSubWindowTitleBar"));
    constexpr int titlebarextras = 120;
    const int wide = title.horizontalAdvance(box.windowTitle()) + titlebarextras;
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()); grid != nullptr) {
        grid->addItem(new QSpacerItem(wide, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
}

void showmessage(QWidget* parent, const QString& prompt, const QString& title) {
    QMessageBox box(QMessageBox::NoIcon, title, prompt, QMessageBox::Ok, parent);
    preparemessagebox(box);
    box.exec();
}

} // namespace quarnix
