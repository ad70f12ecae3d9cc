#include "soundloader.h"

#include "health/fatalreport.h"

#include <QLibrary>

namespace quarnix {

soundout* loadsoundplayer(const QString& plugin, const QString& gamefolder) {
    // Kept loaded for good: its player, and Qt's multimedia library with it, live until the
    // program ends.
    auto* library = new QLibrary(plugin);
    library->setLoadHints(QLibrary::PreventUnloadHint);
    if (!library->load()) {
        writeerrorline("Quarnix: no sound: " + library->errorString().toStdString());
        return nullptr;
    }
    const auto make = reinterpret_cast<makesoundoutfunction>(library->resolve(makesoundoutname));
    if (make == nullptr) {
        writeerrorline("Quarnix: no sound: " + plugin.toStdString() + " is not the sound player");
        return nullptr;
    }
    return make(gamefolder.toLocal8Bit().constData());
}

} // namespace quarnix
