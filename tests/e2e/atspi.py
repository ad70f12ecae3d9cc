"""The running game as AT-SPI shows it, driven by real keys (xdotool, to the focused window).

Finds the application "Quarnix" and its board "Board" (a table to AT-SPI, though not by role: a
screen reader would read a table's whole row at each step), reads the 64 cells, follows the keyboard
cursor through the focus events of the cells it reaches, plays a legal move found from the cells'
names by arrows and Space, and waits for the score: the focus event whose name starts with what
the move cleared and the new score, and the change of the score label. Run by atspi.sh on a
private display and bus with the game started; every wait polls for what it expects, up to a
generous bound.
"""
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

BOUND = 30.0  # seconds: what a wait allows before it fails
KINDS = ("green circle", "violet diamond", "white triangle", "orange hexagon", "red star",
         "cyan square", "yellow cross")
CELL = re.compile(r"^Row ([1-8]), column ([1-8]): (%s)(, selected)?$" % "|".join(KINDS))
# The cell just told something: the news first, then the cell, without its place where the player
# knows it (the cursor did not move, or the news named it).
TOLD = re.compile(r"^(.*\S) (?:Row ([1-8]), column ([1-8]): )?(%s)(, selected)?$" % "|".join(KINDS))


class Failure(Exception):
    pass


def step(text):
    print("--", text, flush=True)


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def until(what, probe, bound=BOUND):
    """Pumps AT-SPI events until probe() returns something other than None; returns it."""
    deadline = time.monotonic() + bound
    while True:
        pump()
        found = probe()
        if found is not None:
            return found
        if time.monotonic() > deadline:
            raise Failure("%s: nothing in %d s" % (what, bound))
        time.sleep(0.02)


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)


class Focus:
    """The objects that took the focus, as (role, name, description, object) read when it came.
    The board's table is made anew whenever it is given the focus: the object to read the
    cells from is the one that took it."""

    def __init__(self):
        self.seen = []
        pyatspi.Registry.registerEventListener(self.heard, "object:state-changed:focused")

    def heard(self, event):
        if event.detail1 != 1:
            return
        try:
            source = event.source
            self.seen.append((source.getRoleName(), source.name, source.description, source))
        except Exception as error:  # gone already: a later focus replaced it
            self.seen.append(("gone", str(error), "", None))

    def after(self, action, what, matches):
        """Runs action, then waits for a focus whose role, name and description match."""
        start = len(self.seen)
        action()

        def probe():
            for seen in self.seen[start:]:
                if matches(*seen[:3]):
                    return seen
            return None

        try:
            return until(what, probe)
        except Failure:
            raise Failure("%s; the focus went to: %s" %
                          (what, [seen[:3] for seen in self.seen[start:]] or "nothing"))


class ScoreLabel:
    """The label named "Score": its changes as events, and its text where it has one."""

    def __init__(self):
        self.label = None
        self.changes = []
        pyatspi.Registry.registerEventListener(self.heard, "object:text-changed",
                                               "object:property-change:accessible-name")

    def heard(self, event):
        try:
            if event.source == self.label or event.source.name == "Score":
                self.changes.append((event.type, str(event.any_data)))
        except Exception:
            pass

    def text(self):
        try:
            text = self.label.queryText()
        except NotImplementedError:
            return None
        return text.getText(0, -1)


def application(name):
    desktop = pyatspi.Registry.getDesktop(0)

    def probe():
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            if app is not None and app.name == name:
                return app
        return None

    return until("the application %s on the accessibility bus" % name, probe)


def descendant(root, role, name):
    found = pyatspi.findDescendant(
        root, lambda o: (role is None or o.getRole() == role) and o.name == name)
    if found is None:
        raise Failure("no %s named %r" % (role, name))
    return found


def readboard(table):
    """The kinds of the 64 cells, board[row][column] counted from 1, from the cells' names."""
    board = [[None] * 9 for _ in range(9)]
    for row in range(1, 9):
        for column in range(1, 9):
            cell = table.queryTable().getAccessibleAt(row - 1, column - 1)
            if cell is None:
                raise Failure("the board has no cell at %d,%d" % (row, column))
            if cell.getRole() != pyatspi.ROLE_TABLE_CELL:
                raise Failure("cell %d,%d has the role %s" % (row, column, cell.getRoleName()))
            match = CELL.match(cell.name)
            if match and (int(match[1]), int(match[2])) == (row, column):
                board[row][column] = match[3]
                continue
            told = TOLD.match(cell.name)
            if not told or (told[2] and (int(told[2]), int(told[3])) != (row, column)):
                raise Failure("cell %d,%d is named %r" % (row, column, cell.name))
            board[row][column] = told[4]
    return board


def linesup(board):
    for row in range(1, 9):
        for column in range(1, 9):
            for dr, dc in ((0, 1), (1, 0)):
                cells = [(row + i * dr, column + i * dc) for i in range(3)]
                if all(r <= 8 and c <= 8 for r, c in cells) and \
                        len({board[r][c] for r, c in cells}) == 1:
                    return True
    return False


def legalmove(board):
    """The first swap of orthogonal neighbours in reading order that lines up three, or None."""
    for row in range(1, 9):
        for column in range(1, 9):
            for other in ((row, column + 1), (row + 1, column)):
                if other[0] > 8 or other[1] > 8:
                    continue
                swapped = [line[:] for line in board]
                a, b = swapped[row][column], swapped[other[0]][other[1]]
                swapped[row][column], swapped[other[0]][other[1]] = b, a
                if linesup(swapped):
                    return (row, column), other
    return None


def cellname(board, at, selected=False):
    return "Row %d, column %d: %s%s" % (at[0], at[1], board[at[0]][at[1]],
                                        ", selected" if selected else "")


def arrowto(focus, board, cursor, target):
    """Moves the cursor from cell to cell by arrows, each awaited by its focus; returns target."""
    while cursor != target:
        if cursor[0] != target[0]:
            press = "Down" if target[0] > cursor[0] else "Up"
            cursor = (cursor[0] + (1 if press == "Down" else -1), cursor[1])
        else:
            press = "Right" if target[1] > cursor[1] else "Left"
            cursor = (cursor[0], cursor[1] + (1 if press == "Right" else -1))
        expected = cellname(board, cursor)
        focus.after(lambda: key(press), "%s to %s" % (press, expected),
                    lambda role, name, _: role == "table cell" and name == expected)
    return cursor


def main():
    # Listening from the start: the game learns of listeners from the registry, in its own time.
    focus = Focus()
    score = ScoreLabel()
    step("the application and its board")
    app = application("Quarnix")
    table = descendant(app, None, "Board")
    if table.getRole() == pyatspi.ROLE_TABLE:
        raise Failure("the board has the role of a table: a screen reader reads whole rows")
    grid = table.queryTable()
    if (grid.nRows, grid.nColumns, table.childCount) != (8, 8, 64):
        raise Failure("the board is %d x %d with %d children" %
                      (grid.nRows, grid.nColumns, table.childCount))
    if table.description != "No game dealt yet":
        raise Failure("before a deal the board is described as %r" % table.description)
    score.label = descendant(app, pyatspi.ROLE_LABEL, "Score")

    for attempt in range(1, 6):
        step("F2 deals (%d)" % attempt)
        # The deal is told on the board, or on the cursor's cell once the cursor shows.
        dealt = focus.after(lambda: key("F2"), "the new game told after F2",
                            lambda role, name, description:
                            name == "Board" and description == "New game, no points yet" or
                            role == "table cell" and name.startswith("New game, no points yet"))[3]
        table = dealt if dealt.name == "Board" else dealt.parent
        board = readboard(table)
        move = legalmove(board)
        if attempt == 1:
            step("the cursor: shown on row 1, column 1, held at the edge, moved right and down")
            cursor = (1, 1)
            for press, to in (("Right", (1, 1)), ("Left", (1, 1)), ("Up", (1, 1)),
                              ("Right", (1, 2)), ("Down", (2, 2))):
                expected = cellname(board, to)
                focus.after(lambda: key(press), "%s to %s" % (press, expected),
                            lambda role, name, _: role == "table cell" and name == expected)
                cursor = to
        if move is not None:
            break
    if move is None:
        raise Failure("five deals in a row had no legal move")

    first, second = move
    step("the move %s to %s by keys" % (first, second))
    for target in (first, second):
        cursor = arrowto(focus, board, cursor, target)
        if target == first:
            expected = "%s, selected" % board[first[0]][first[1]]  # its place already said
            focus.after(lambda: key("space"), "Space selects: %s" % expected,
                        lambda role, name, _: role == "table cell" and name == expected)
    changesbefore = len(score.changes)
    told = focus.after(lambda: key("space"),
                       "Space swaps: what cleared and the new score told",
                       lambda role, name, _: role == "table cell" and
                       re.fullmatch(r"[1-9][0-9]* tiles cleared in (1 round|[1-9][0-9]* rounds), "
                                    r"[1-9][0-9]* points\. Score: [1-9][0-9]*\. (%s)" %
                                    "|".join(KINDS), name) is not None)
    print("   heard: %s" % told[1])
    points = re.search(r"Score: ([0-9]+)\.", told[1])[1]

    step("the score label shows %s" % points)

    def labelshows():
        for kind, data in score.changes[changesbefore:]:
            if kind.startswith("object:text-changed:insert") and data == points or \
                    kind.startswith("object:property-change:accessible-name") and points in data:
                return "%s %r" % (kind, data)
        if score.text() == points:
            return "its text %r" % points
        return None

    print("   the label:", until("the label named Score (interfaces: %s): a text or name "
                                  "change to %s, or that text" %
                                  (", ".join(score.label.get_interfaces()), points), labelshows))


if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        print("FAIL:", failure, file=sys.stderr)
        sys.exit(1)
