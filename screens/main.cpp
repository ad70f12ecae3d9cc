// Quarnix starts by loading its game window.
#include "boardaccessible.h"
#include "myform.h"
#include "systemclock.h"

#include "files/bitmapfile.h"
#include "files/pngfile.h"
#include "health/environment.h"
#include "health/fatalreport.h"
#include "texts/translations.h"
#include "windowkit/accessibility.h"
#include "windowkit/appicon.h"
#include "windowkit/belowone.h"
#include "windowkit/controls.h"
#include "windowkit/fatalbox.h"

#include <QApplication>
#include <QThreadPool>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>

namespace {

// The size a picture's header declares, for the report that memory ran short loading it.
std::string declaredsize(const std::string& file) {
    std::string problem;
    const std::optional<quarnix::bmpheader> header = quarnix::readbmpheader(file, problem);
    if (!header) {
        return {};
    }
    return std::to_string(header->width) + " \u00d7 " + std::to_string(header->height);
}

} // namespace

int main(int argc, char** argv) {
    quarnix::setfatalbox(quarnix::showfatalbox); // shows once the application is made
    quarnix::preparestart(); // before Qt opens anything or reads QT_SCALE_FACTOR
    quarnix::setfiledescriber(declaredsize);
    quarnix::installqtfatalhandler();
    QApplication app(argc, argv);
    quarnix::paintbelowratioone(app); // before any window, the fatal report's box too
    // Qt scales and converts large pictures on pooled threads, at start only: they end as soon
    // as that work is done instead of idling on, each with its stack and heap, for 30 s.
    QThreadPool::globalInstance()->setExpiryTimeout(0);
    quarnix::checkpixelratios();
    quarnix::readyfatalreport(); // before the game reads its pictures and scores
    quarnix::texts::installtranslations(app);
    QApplication::setApplicationName(QStringLiteral("Quarnix"));
    // The menu entry and the metainfo carry the same id, so desktops match the window to them.
    const QString appid = QStringLiteral("org.quarnix.Quarnix");
    QGuiApplication::setDesktopFileName(appid);
    quarnix::registerfontsubstitutes();
    quarnix::installaccessibility();
    quarnix::installboardaccessibility();
    // Seeded once from the system, so no two runs deal the same games.
    quarnix::twisterrandom random(std::random_device{}());
    quarnix::systemclock clock;
    quarnix::MyForm form(random, clock);
    // The id names the icon too: the installed one, or the game's own copy in its folder, read
    // as calmly as the tile pictures.
    quarnix::seticonafterfirstframe(&form, appid, QStringLiteral("quarnix.png"), quarnix::loadpng);
    quarnix::afterfirstframe(&form, [&form] { form.startsound(); });
    form.show();
    const int status = QApplication::exec();
    if (!form.stopsound()) {
        // A sound server that never answered holds Qt's multimedia library, whose exit handlers
        // would wait for it: the game ends without them.
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
