// Quarnix starts by loading its game window.
#include "myform.h"

#include "drawing/controls.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quarnix"));
    quarnix::registerfontsubstitutes();
    quarnix::MyForm form;
    form.show();
    return QApplication::exec();
}
