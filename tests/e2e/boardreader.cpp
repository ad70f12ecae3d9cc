// Reads the board off a screenshot of the game: which of the seven pictures sits in each
// cell. Prints the eight rows of kinds (0 for a black cell), then the first swap in reading
// order that lines up a run, as two screen points: "move x1 y1 x2 y2" (or "move none"), and
// the last one, whose drops take longest: "last x1 y1 x2 y2" (or "last none").
//
//   boardreader <screenshot.png> <game folder> <client x> <client y>
//
// Exits 1 if a cell shows neither black nor exactly one of the pictures.
#include "support/boards.h"

#include <QImage>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

// The cell's inside, leaving out the outline pixels a selection may have drawn.
bool sameinside(const QImage& shot, int left, int top, const QImage& picture) {
    for (int y = 2; y < 78; ++y) {
        for (int x = 2; x < 78; ++x) {
            if ((shot.pixel(left + x, top + y) & 0xffffff) != (picture.pixel(x, y) & 0xffffff)) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: boardreader <screenshot.png> <game folder> <x> <y>\n");
        return 2;
    }
    const QImage shot =
        QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    const QString folder = QString::fromLocal8Bit(argv[2]);
    const int clientx = std::atoi(argv[3]);
    const int clienty = std::atoi(argv[4]);
    const char* names[] = {"pot", "lsd", "heroin", "shroom", "ebomb", "coke", "2cb"};
    std::array<QImage, 8> pictures;
    pictures[0] = QImage(80, 80, QImage::Format_RGB32);
    pictures[0].fill(Qt::black);
    for (int k = 1; k <= 7; ++k) {
        pictures[k] = QImage(folder + "/drugs/" + names[k - 1] + ".bmp")
                          .convertToFormat(QImage::Format_RGB32);
        if (pictures[k].isNull()) {
            std::fprintf(stderr, "boardreader: cannot read picture %s\n", names[k - 1]);
            return 2;
        }
    }
    quarnix::boardgrid b;
    bool allmatched = true;
    for (int r = 1; r <= 8; ++r) {
        for (int c = 1; c <= 8; ++c) {
            const int left = clientx + c * 80;
            const int top = clienty + r * 80;
            int kind = -1;
            for (int k = 0; k <= 7; ++k) {
                if (sameinside(shot, left, top, pictures[k])) {
                    kind = k;
                    break;
                }
            }
            // An unreadable cell counts as a kind of its own, matching no other.
            b(r, c) = static_cast<quarnix::int16>(kind >= 0 ? kind : 100 + r * 8 + c);
            allmatched = allmatched && kind >= 0;
            std::printf("%c", kind >= 0 ? '0' + kind : '?');
        }
        std::printf("\n");
    }
    const auto print = [&](const char* label, std::optional<quarnix::testing::legalmove> m) {
        if (!m) {
            std::printf("%s none\n", label);
            return;
        }
        std::printf("%s %d %d %d %d\n", label, clientx + m->from.column * 80 + 40,
                    clienty + m->from.row * 80 + 40, clientx + m->to.column * 80 + 40,
                    clienty + m->to.row * 80 + 40);
    };
    print("move", quarnix::testing::findmove(b));
    // The last move in reading order is the first one on the board turned upside down.
    quarnix::boardgrid flipped;
    for (int r = 1; r <= 8; ++r) {
        for (int c = 1; c <= 8; ++c) {
            flipped(r, c) = b(9 - r, 9 - c);
        }
    }
    std::optional<quarnix::testing::legalmove> last = quarnix::testing::findmove(flipped);
    if (last) {
        last = quarnix::testing::legalmove{{9 - last->to.row, 9 - last->to.column},
                                           {9 - last->from.row, 9 - last->from.column}};
    }
    print("last", last);
    return allmatched ? 0 : 1;
}
