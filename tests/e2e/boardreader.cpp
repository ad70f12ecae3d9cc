// Reads the board off a screenshot of the game: which of the seven pictures sits in each
// cell. Prints the eight rows of kinds (0 for a black cell), then the first swap in reading
// order that lines up a run, as two screen points: "move x1 y1 x2 y2" (or "move none"), and
// the last one, whose drops take longest: "last x1 y1 x2 y2" (or "last none"), and a swap of
// neighbours that lines up nothing: "idle x1 y1 x2 y2" (or "idle none"); then every legal move,
// one a line, "legal x1 y1 x2 y2", and every swap that lines up nothing, "nothing x1 y1 x2 y2".
//
//   boardreader [--dimmed <alpha>] <screenshot.png> <game folder> <client x> <client y>
//               [<cell> [<rows>]]
//
// <cell> is a cell's size in screen pixels (80 unless the window was drawn smaller to fit its
// screen or grown with it; the pictures are then taken from the version and scaled as the game
// takes and scales them). With <rows>, the client area
// may start up to that many rows lower (below a menu bar of unknown height); the first that
// shows a whole dealt board is taken, and "client x y" is printed first.
//
// With --dimmed, the board is read under black of that alpha (0 to 255) laid over it, as the
// game dims a board without a legal move, with a word over some of its cells: a cell takes the
// kind whose picture, dimmed alike, matches the most pixels of its inside within a small
// tolerance, where that is a clear majority of them and clearly more than any other kind
// matches.
//
// Exits 1 if a cell shows neither black nor exactly one of the pictures (dimmed: if no kind
// clearly matches it).
#include "rules/movefinder.h"
#include "tiles/picturefiles.h"
#include "tiles/tilekinds.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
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

// How many pixels of the cell's inside (as sameinside takes it) are the picture's, each
// channel within `tolerance`, and how many pixels the inside has.
std::pair<int, int> nearinside(const QImage& shot, int left, int top, const QImage& picture,
                               int tolerance) {
    const int size = picture.width();
    constexpr int edge = 7;
    int near = 0, all = 0;
    for (int y = edge; y < size - edge; ++y) {
        for (int x = edge; x < size - edge; ++x) {
            ++all;
            const QPoint at(left + x, top + y);
            if (!shot.valid(at)) {
                continue;
            }
            const QRgb shown = shot.pixel(at), drawn = picture.pixel(x, y);
            if (std::abs(qRed(shown) - qRed(drawn)) <= tolerance &&
                std::abs(qGreen(shown) - qGreen(drawn)) <= tolerance &&
                std::abs(qBlue(shown) - qBlue(drawn)) <= tolerance) {
                ++near;
            }
        }
    }
    return {near, all};
}

// The kind of a dimmed cell partly under the word: the one most of its inside shows, where
// that is a clear majority, and clearly ahead of the next (the pictures share their
// background, so every kind matches much of any cell); -1 where none is.
int dimmedkind(const QImage& shot, int left, int top, const pictureset& dimmed) {
    constexpr int tolerance = 6;     // rounding of the blend, here and in the game
    constexpr double majority = 0.6; // the word covers less than the rest of any cell
    constexpr double ahead = 0.1;    // what the shapes alone tell apart
    int best = -1, bestnear = 0, secondnear = 0, all = 0;
    for (int k = 0; k < kindcount; ++k) {
        const auto [near, inside] = nearinside(shot, left, top, dimmed[k], tolerance);
        all = inside;
        if (near > bestnear) {
            secondnear = bestnear;
            bestnear = near;
            best = k;
        } else if (near > secondnear) {
            secondnear = near;
        }
    }
    if (bestnear < majority * all || bestnear - secondnear < ahead * all) {
        return -1;
    }
    return best;
}

// The kind shown in each cell, -1 where no picture matches. With `dimmed` pictures, read as
// dimmedkind reads them.
std::array<std::array<int, 9>, 9> readcells(const QImage& shot, const pictureset& pictures,
                                            QPoint client, int cell,
                                            const std::optional<pictureset>& dimmed) {
    std::array<std::array<int, 9>, 9> kinds{};
    for (int r = 1; r <= 8; ++r) {
        for (int c = 1; c <= 8; ++c) {
            const int left = client.x() + c * cell, top = client.y() + r * cell;
            kinds[r][c] = -1;
            if (dimmed) {
                kinds[r][c] = dimmedkind(shot, left, top, *dimmed);
                continue;
            }
            for (int k = 0; k < kindcount; ++k) {
                if (sameinside(shot, left, top, pictures[k])) {
                    kinds[r][c] = k;
                    break;
                }
            }
        }
    }
    return kinds;
}

// The pictures under black of `alpha` laid over them.
pictureset dim(const pictureset& pictures, int alpha) {
    pictureset dimmed;
    for (int k = 0; k < kindcount; ++k) {
        dimmed[k] = pictures[k].copy();
        QPainter painter(&dimmed[k]);
        painter.fillRect(dimmed[k].rect(), QColor(0, 0, 0, alpha));
    }
    return dimmed;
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
    std::optional<int> dimalpha;
    if (argc >= 3 && std::string(argv[1]) == "--dimmed") {
        char* end = nullptr;
        const long alpha = std::strtol(argv[2], &end, 10);
        if (*end != '\0' || end == argv[2] || alpha < 0 || alpha > 255) {
            std::fprintf(stderr, "boardreader: --dimmed takes an alpha from 0 to 255\n");
            return 2;
        }
        dimalpha = static_cast<int>(alpha);
        argv += 2;
        argc -= 2;
    }
    if (argc < 5 || argc > 7) {
        std::fprintf(stderr, "usage: boardreader [--dimmed <alpha>] <screenshot.png> <game folder> "
                             "<x> <y> [cell [rows]]\n");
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
    const std::optional<pictureset> dimmed =
        dimalpha ? std::optional(dim(pictures, *dimalpha)) : std::nullopt;
    std::array<std::array<int, 9>, 9> kinds = readcells(shot, pictures, client, cell, dimmed);
    for (int down = 1; down <= searchrows && !wholedeal(kinds); ++down) {
        const QPoint lower = client + QPoint(0, down);
        const auto found = readcells(shot, pictures, lower, cell, dimmed);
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
