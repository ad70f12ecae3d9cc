// Quarnix starts by loading its game window.
#include "boardaccessible.h"
#include "myform.h"
#include "systemclock.h"

#include "texts/translations.h"
#include "windowkit/accessibility.h"
#include "windowkit/controls.h"
#include "windowkit/fatalreport.h"

#include <QApplication>
#include <QIcon>
#include <random>

int main(int argc, char** argv) {
    quarnix::installqtfatalhandler();
    QApplication app(argc, argv);
    quarnix::texts::installtranslations(app);
    QApplication::setApplicationName(QStringLiteral("Quarnix"));
    // The menu entry and the metainfo carry the same id, so desktops match the window to them,
    // and it names the icon: the installed one, or the game's own copy in its folder.
    const QString appid = QStringLiteral("org.quarnix.Quarnix");
    QGuiApplication::setDesktopFileName(appid);
    QApplication::setWindowIcon(QIcon::fromTheme(appid, QIcon(QStringLiteral("quarnix.png"))));
    quarnix::registerfontsubstitutes();
    quarnix::installaccessibility();
    quarnix::installboardaccessibility();
    // Seeded once from the system, so no two runs deal the same games.
    quarnix::twisterrandom random(std::random_device{}());
    quarnix::systemclock clock;
    quarnix::MyForm form(random, clock);
    form.show();
    return QApplication::exec();
}
