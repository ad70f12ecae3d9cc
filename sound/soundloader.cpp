#include "soundloader.h"

#include "health/fatalreport.h"

#include <QFileInfo>
#include <QLibrary>
#include <unistd.h>

namespace quarnix {

QString soundserver() {
    const QString named = qEnvironmentVariable("PULSE_SERVER");
    if (!named.isEmpty()) {
        return named; // any of the forms a client takes: it is the client's to try
    }
    QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty()) {
        runtime = QStringLiteral("/run/user/") + QString::number(getuid());
    }
    const QString socket = runtime + QStringLiteral("/pulse/native");
    return QFileInfo(socket).exists() ? socket : QString();
}

soundout* loadsoundplayer(const QString& plugin, const QString& gamefolder) {
    if (soundserver().isEmpty()) {
        writeerrorline("Quarnix: no sound: no sound server is running; playing on silently");
        return nullptr;
    }
    // Kept loaded for good: its player, and Qt's multimedia library with it, live until the
    // program ends.
    static QLibrary* const library = new QLibrary(plugin);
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
