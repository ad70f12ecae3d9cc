// Reads the board off a screenshot of the game: which of the seven pictures sits in each
// cell. Prints the eight rows of kinds (0 for a black cell), then the first swap in reading
// order that lines up a run, as two screen points: "move x1 y1 x2 y2" (or "move none"), and
// the last one, whose drops take longest: "last x1 y1 x2 y2" (or "last none"), and a swap of
// neighbours that lines up nothing: "idle x1 y1 x2 y2" (or "idle none"); then every legal move,
// one a line, "legal x1 y1 x2 y2", and every swap that lines up nothing, "nothing x1 y1 x2 y2".
//
//   boardreader <screenshot.png> <game folder> <client x> <client y> [<cell> [<rows>]]
//
// <cell> is a cell's size in screen pixels (80 unless the window was drawn smaller to fit its
// screen or grown with it; the pictures are then taken from the version and scaled as the game
// takes and scales them). With <rows>, the client area
// may start up to that many rows lower (below a menu bar of unknown height); the first that
// shows a whole dealt board is taken, and "client x y" is printed first.
//
// Exits 1 if a cell shows neither black nor exactly one of the pictures.
#include "rules/movefinder.h"
#include "tiles/picturefiles.h"
#include "tiles/tilekinds.h"

#include <QImage>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kindcount = static_cast<int>(quarnix::tiles::kinds.size());
using pictureset = std::array<QImage, kindcount>;

// The cell's inside, leaving out the outline a selection may have drawn on its edge, and the
// keyboard cursor's frame and the marks inside it.
bool sameinside(const QImage& shot, int left, int top, const QImage& picture) {
    const int size = picture.width();
    constexpr int edge = 7;
    for (int y = edge; y < size - edge; ++y) {
        for (int x = edge; x < size - edge; ++x) {
            const QPoint at(left + x, top + y);
            if (!shot.valid(at) ||
                (shot.pixel(at) & 0xffffff) != (picture.pixel(x, y) & 0xffffff)) {
                return false;
            }
        }
    }
    return true;
}

// The kind shown in each cell, -1 where no picture matches.
std::array<std::array<int, 9>, 9> readcells(const QImage& shot, const pictureset& pictures,
                                            QPoint client, int cell) {
    std::array<std::array<int, 9>, 9> kinds{};
    for (int r = 1; r <= 8; ++r) {
        for (int c = 1; c <= 8; ++c) {
            kinds[r][c] = -1;
            for (int k = 0; k < kindcount; ++k) {
                if (sameinside(shot, client.x() + c * cell, client.y() + r * cell, pictures[k])) {
                    kinds[r][c] = k;
                    break;
                }
            }
        }
    }
    return kinds;
}

bool wholedeal(const std::array<std::array<int, 9>, 9>& kinds) {
    for (int r = 1; r <= 8; ++r) {
        for (int c = 1; c <= 8; ++c) {
            if (kinds[r][c] < 1) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 5 || argc > 7) {
        std::fprintf(stderr,
                     "usage: boardreader <screenshot.png> <game folder> <x> <y> [cell [rows]]\n");
        return 2;
    }
    const QImage shot =
        QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    const QString folder = QString::fromLocal8Bit(argv[2]);
    QPoint client(std::atoi(argv[3]), std::atoi(argv[4]));
    const int cell = argc >= 6 ? std::atoi(argv[5]) : 80;
    const int searchrows = argc >= 7 ? std::atoi(argv[6]) : 0;
    pictureset pictures;
    pictures[0] = QImage(80, 80, QImage::Format_RGB32);
    pictures[0].fill(Qt::black);
    // The version the game's picture table draws a cell of this size from: the smallest one
    // at least as large, or the largest there is.
    const int version = std::clamp((cell + 79) / 80, 1, quarnix::tiles::largestversion);
    for (int k = 1; k < kindcount; ++k) {
        std::string file =
            quarnix::tiles::hostpath(quarnix::tiles::kinds[static_cast<std::size_t>(k)].picture);
        if (version > 1) {
            file = quarnix::tiles::versionpath(file, version);
        }
        const QString path = folder + "/" + QString::fromStdString(file);
        pictures[k] = QImage(path).convertToFormat(QImage::Format_RGB32);
        if (pictures[k].isNull()) {
            std::fprintf(stderr, "boardreader: cannot read picture %s\n", qPrintable(path));
            return 2;
        }
    }
    // Scaled the way the game's picture table scales them.
    for (QImage& picture : pictures) {
        if (picture.width() != cell) {
            picture = picture.scaled(cell, cell, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
    }
    std::array<std::array<int, 9>, 9> kinds = readcells(shot, pictures, client, cell);
    for (int down = 1; down <= searchrows && !wholedeal(kinds); ++down) {
        const QPoint lower = client + QPoint(0, down);
        const auto found = readcells(shot, pictures, lower, cell);
        if (wholedeal(found)) {
            client = lower;
            kinds = found;
        }
    }
    if (searchrows > 0) {
        std::printf("client %d %d\n", client.x(), client.y());
    }
    quarnix::boardgrid b;
    bool allmatched = true;
    for (int r = 1; r <= 8; ++r) {
        for (int c = 1; c <= 8; ++c) {
            const int kind = kinds[r][c];
            // An unreadable cell counts as a kind of its own, matching no other.
            b(r, c) = static_cast<quarnix::int16>(kind >= 0 ? kind : 100 + r * 8 + c);
            allmatched = allmatched && kind >= 0;
            std::printf("%c", kind >= 0 ? '0' + kind : '?');
        }
        std::printf("\n");
    }
    const auto print = [&](const char* label, std::optional<quarnix::cellswap> m) {
        if (!m) {
            std::printf("%s none\n", label);
            return;
        }
        std::printf("%s %d %d %d %d\n", label, client.x() + m->from.column * cell + cell / 2,
                    client.y() + m->from.row * cell + cell / 2,
                    client.x() + m->to.column * cell + cell / 2,
                    client.y() + m->to.row * cell + cell / 2);
    };
    const std::vector<quarnix::cellswap> moves = quarnix::legalmoves(b);
    const std::vector<quarnix::cellswap> idle = quarnix::idleswaps(b);
    print("move", moves.empty() ? std::nullopt : std::optional(moves.front()));
    print("last", moves.empty() ? std::nullopt : std::optional(moves.back()));
    print("idle", idle.empty() ? std::nullopt : std::optional(idle.front()));
    for (const quarnix::cellswap& m : moves) {
        print("legal", m);
    }
    for (const quarnix::cellswap& m : idle) {
        print("nothing", m);
    }
    return allmatched ? 0 : 1;
}
