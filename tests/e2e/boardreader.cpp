// Reads the board off a screenshot of the game: which of the seven pictures sits in each
// cell. Prints the eight rows of kinds (0 for a black cell), then a swap that lines up a
// run, as two screen points: "move x1 y1 x2 y2" (or "move none").
//
//   boardreader <screenshot.png> <game folder> <client x> <client y>
//
// Exits 1 if a cell shows neither black nor exactly one of the pictures.
#include <QImage>
#include <array>
#include <cstdio>
#include <cstdlib>

namespace {

using board = std::array<std::array<int, 9>, 9>;

bool hasrun(const board& b) {
    for (int i = 1; i <= 8; ++i) {
        for (int j = 1; j <= 6; ++j) {
            if ((b[i][j] != 0 && b[i][j] == b[i][j + 1] && b[i][j] == b[i][j + 2]) ||
                (b[j][i] != 0 && b[j][i] == b[j + 1][i] && b[j][i] == b[j + 2][i])) {
                return true;
            }
        }
    }
    return false;
}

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
    board b{};
    bool allmatched = true;
    for (int r = 1; r <= 8; ++r) {
        for (int c = 1; c <= 8; ++c) {
            const int left = clientx + c * 80;
            const int top = clienty + r * 80;
            b[r][c] = -1;
            for (int k = 0; k <= 7; ++k) {
                if (sameinside(shot, left, top, pictures[k])) {
                    b[r][c] = k;
                    break;
                }
            }
            allmatched = allmatched && b[r][c] >= 0;
            std::printf("%c", b[r][c] >= 0 ? '0' + b[r][c] : '?');
        }
        std::printf("\n");
    }
    for (int r = 1; r <= 8; ++r) {
        for (int c = 1; c <= 8; ++c) {
            for (const auto& [dr, dc] : {std::pair{0, 1}, std::pair{1, 0}}) {
                if (r + dr > 8 || c + dc > 8) {
                    continue;
                }
                board trial = b;
                std::swap(trial[r][c], trial[r + dr][c + dc]);
                if (hasrun(trial)) {
                    std::printf("move %d %d %d %d\n", clientx + c * 80 + 40, clienty + r * 80 + 40,
                                clientx + (c + dc) * 80 + 40, clienty + (r + dr) * 80 + 40);
                    return allmatched ? 0 : 1;
                }
            }
        }
    }
    std::printf("move none\n");
    return allmatched ? 0 : 1;
}
