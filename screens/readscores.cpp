#include "readscores.h"

#include "drawing/fatalreport.h"

#include <QFile>

namespace quarnix {

void readscores(scoretable& table) {
    const char* const path = "score.txt";
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly)) {
        reportfatal(path, "cannot be opened: " + file.errorString().toStdString());
    }
    // Only as much of the file is read as the ten fields need.
    bool readfailed = false;
    const scoreparse parsed = parsescores([&]() -> int {
        char c = 0;
        if (file.getChar(&c)) {
            return static_cast<unsigned char>(c);
        }
        readfailed = file.error() != QFileDevice::NoError;
        return -1;
    });
    if (readfailed) {
        reportfatal(path, "cannot be read: " + file.errorString().toStdString());
    }
    if (!parsed.table) {
        reportfatal(path, parsed.problem);
    }
    table = *parsed.table;
}

} // namespace quarnix
