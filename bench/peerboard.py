#!/usr/bin/env python3
"""Reads the boards of the two peer games the sound benchmark plays, off a PPM screenshot.

    peerboard.py kdiamond <shot.ppm> <window x> <window y>
        KDiamond's "Very Easy" board (12 x 12 diamonds of five colours) in a window sized
        700 x 800: prints "legal x1 y1 x2 y2" (screen points) for every swap of neighbours
        that lines up three or more. Exits 1 if a diamond's colour is none of the five (a
        board still moving, or another theme or size).
    peerboard.py gweled <shot.ppm> <window x> <window y> <window width>
        Gweled's 8 x 8 board: prints "cell x y" for the centre of each of its 64 cells.
        Exits 1 if no board is found below the menu bar.
"""
import sys

# KDiamond's default theme at this window size: the first diamond's centre from the
# window's corner, the distance between centres, and the colours at their centres.
KDIAMOND_FIRST = (58, 79)
KDIAMOND_PITCH = 53
KDIAMOND_SIZE = 12
KDIAMOND_COLOURS = [(0x6a, 0xb5, 0x5e), (0xaf, 0x5c, 0x5b), (0xb2, 0xad, 0x58),
                    (0x5b, 0x6b, 0xb2), (0x64, 0xb0, 0xb1)]


def readppm(path):
    with open(path, "rb") as f:
        blob = f.read()
    fields = []
    pos = 0
    while len(fields) < 4:
        while blob[pos:pos + 1].isspace():
            pos += 1
        if blob[pos:pos + 1] == b"#":
            pos = blob.index(b"\n", pos)
            continue
        end = pos
        while not blob[end:end + 1].isspace():
            end += 1
        fields.append(blob[pos:end])
        pos = end
    if fields[0] != b"P6" or fields[3] not in (b"255", b"65535"):
        raise ValueError("not a PPM of 8 or 16 bits")
    width, height = int(fields[1]), int(fields[2])
    pixels = blob[pos + 1:]
    step = 1 if fields[3] == b"255" else 2  # 16 bits: the high byte of each, big-endian

    def pixel(x, y):
        i = (y * width + x) * 3 * step
        return tuple(pixels[i:i + 3 * step:step])
    return width, height, pixel


def runs(board, size):
    """Whether any row or column holds three of a kind in a line."""
    for r in range(size):
        for c in range(size):
            kind = board[r][c]
            if c + 2 < size and board[r][c + 1] == kind == board[r][c + 2]:
                return True
            if r + 2 < size and board[r + 1][c] == kind == board[r + 2][c]:
                return True
    return False


def kdiamond(path, wx, wy):
    _, _, pixel = readppm(path)
    size = KDIAMOND_SIZE
    board = []
    for r in range(size):
        row = []
        for c in range(size):
            x = wx + KDIAMOND_FIRST[0] + c * KDIAMOND_PITCH
            y = wy + KDIAMOND_FIRST[1] + r * KDIAMOND_PITCH
            seen = pixel(x, y)
            distance, kind = min((sum((a - b) ** 2 for a, b in zip(seen, colour)), k)
                                 for k, colour in enumerate(KDIAMOND_COLOURS))
            if distance > 30 ** 2:
                sys.stderr.write("peerboard: the diamond at row %d column %d is %02x%02x%02x\n"
                                 % ((r, c) + seen))
                return 1
            row.append(kind)
        board.append(row)
    for r in range(size):
        for c in range(size):
            for dr, dc in ((0, 1), (1, 0)):
                r2, c2 = r + dr, c + dc
                if r2 >= size or c2 >= size or board[r][c] == board[r2][c2]:
                    continue
                board[r][c], board[r2][c2] = board[r2][c2], board[r][c]
                if runs(board, size):
                    print("legal %d %d %d %d" % (
                        wx + KDIAMOND_FIRST[0] + c * KDIAMOND_PITCH,
                        wy + KDIAMOND_FIRST[1] + r * KDIAMOND_PITCH,
                        wx + KDIAMOND_FIRST[0] + c2 * KDIAMOND_PITCH,
                        wy + KDIAMOND_FIRST[1] + r2 * KDIAMOND_PITCH))
                board[r][c], board[r2][c2] = board[r2][c2], board[r][c]
    return 0


def gweled(path, wx, wy, width):
    _, height, pixel = readppm(path)
    cell = width // 8
    # The menu bar is light; the board's cells are dark from their first row down.
    for y in range(wy, min(height, wy + 200)):
        if all(sum(pixel(wx + dx, y)) < 3 * 0x70 for dx in (1, cell, width - 2)):
            for r in range(8):
                for c in range(8):
                    print("cell %d %d" % (wx + c * cell + cell // 2, y + r * cell + cell // 2))
            return 0
    sys.stderr.write("peerboard: no board below gweled's menu bar\n")
    return 1


def main():
    try:
        if len(sys.argv) == 5 and sys.argv[1] == "kdiamond":
            return kdiamond(sys.argv[2], int(sys.argv[3]), int(sys.argv[4]))
        if len(sys.argv) == 6 and sys.argv[1] == "gweled":
            return gweled(sys.argv[2], int(sys.argv[3]), int(sys.argv[4]), int(sys.argv[5]))
    except (OSError, ValueError, IndexError) as error:
        sys.stderr.write("peerboard: %s\n" % error)
        return 1
    sys.stderr.write(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main())
