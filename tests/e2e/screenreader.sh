#!/usr/bin/env bash
# The real game under the Orca screen reader, played by keys alone, checked by what Orca says:
# the board when the window gets the focus; from a deal to a move played by the hint, the hint,
# the cell selected, the cell reached, what the move cleared and the new score, in at most 40
# words; the cells one at a time as the cursor reaches them (never a whole row), a swap sent
# back, Escape letting go, that no move is left once a random game
# played on from there with the mouse has none, and the top score when the high-score window's
# list of names gets the focus. Everything is private to the run: X server, window
# manager, session bus with the accessibility bus on it, home folder, and Orca, whose speech
# goes to a file (orca/capturespeech.py). Never waits a fixed time: each key waits for what Orca
# says about it. Prints the whole speech at the end.
#
#   [SEED=n] screenreader.sh <game folder> <tools folder> <screenshot folder>
set -euo pipefail
mkdir -p "$3"
game=$(cd "$1" && pwd) tools=$(cd "$2" && pwd) shots=$(cd "$3" && pwd)
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/xserver.sh"
source "$here/a11ysession.sh"
source "$here/boardplay.sh"
work=$(mktemp -d)
speech=$work/speech
: >"$speech"
finish() {
  kill $(jobs -p) 2>/dev/null || true
  echo "-- what Orca said (say: speech, echo: a key echoed; key: a key this script sent)"
  awk -F'\t' '{printf "%-5s %s\n", $1, $2}' "$speech"
  rm -rf "$work"
}
trap finish EXIT
cp -r "$game"/. "$work/game"

fail() { echo "FAIL: $*" >&2; import -window root "$shots/screenreader-failed.png" 2>/dev/null || true; exit 1; }
step() { echo "-- $*"; }

privatesession "$work"

startxserver
accessibilitybus "$work" || fail "the accessibility bus did not start"

openbox --sm-disable >/dev/null 2>&1 &
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' || fail "openbox did not start"

# --- what Orca says ------------------------------------------------------------------------
# The speech file holds a line "<kind>\t<text>" per utterance, and "key\t<key>" for each key
# this script sends. A wait looks at what was said since the last key.
mark=1
said() { tail -n +"$mark" "$speech" | awk -F'\t' '$1 == "say" {print $2}'; }
# waitsaid <extended regex>: until Orca says a line that matches, since the last key.
waitsaid() {
  for _ in $(seq 300); do
    said | grep -Eq -- "$1" && return 0
    sleep 0.1
  done
  return 1
}
# waitecho <key name>: until Orca echoes that key, since the last key.
waitecho() {
  for _ in $(seq 300); do
    tail -n +"$mark" "$speech" | awk -F'\t' '$1 == "echo" {print $2}' | grep -qx -- "$1" && return 0
    sleep 0.1
  done
  return 1
}
# press <xdotool arguments...>: sends one key (or key up or down) and starts a new wait.
press() {
  local what="$*"
  mark=$(($(wc -l <"$speech") + 1))
  printf 'key\t%s\n' "${what#key }" >>"$speech"
  xdotool "$@"
}

# --- the board, as Orca reads its cells ------------------------------------------------------
declare -A board # board[row,column]: the kind Orca read there
kinds='green circle|violet diamond|white triangle|orange hexagon|red star|cyan square|yellow cross'
cellpattern="^Row ([1-8]), column ([1-8]): ($kinds)(, selected)?\\.?\$"
# readboard: walks the cursor over every cell, row by row, each reached by an arrow and read by
# Orca (moveto keeps what it reads).
readboard() {
  local r c
  board=()
  if [ "$row" = 1 ] && [ "$column" = 1 ]; then moveto 1 2; fi
  for r in $(seq 8); do
    for c in $(seq 8); do
      if [ $((r % 2)) = 1 ]; then moveto "$r" "$c"; else moveto "$r" $((9 - c)); fi
    done
  done
}
# The first swap of orthogonal neighbours, in reading order, that lines up three equal kinds
# (firstswap legal) or lines up nothing (firstswap idle): "row column row column", or nothing.
firstswap() {
  local r c
  for r in $(seq 8); do
    for c in $(seq 8); do
      printf '%s,' "${board[$r,$c]}"
    done
    echo
  done | /usr/bin/python3 -c '
import sys
wanted = sys.argv[1] == "legal"
board = [line.rstrip("\n").split(",")[:8] for line in sys.stdin]
def runs(b):
    lines = [row for row in b] + [list(col) for col in zip(*b)]
    return any(l[i] == l[i + 1] == l[i + 2] for l in lines for i in range(6))
for r in range(8):
    for c in range(8):
        for r2, c2 in ((r, c + 1), (r + 1, c)):
            if r2 < 8 and c2 < 8:
                b = [row[:] for row in board]
                b[r][c], b[r2][c2] = b[r2][c2], b[r][c]
                if runs(b) == wanted:
                    print(r + 1, c + 1, r2 + 1, c2 + 1)
                    sys.exit(0)
' "$1"
}
row=0 column=0 # the cursor, once shown
# moveto <row> <column>: arrows to that cell, each waiting until Orca reads the cell it reaches
# (its kind, where known) and no other; keeps the kind it reads.
moveto() {
  local key line
  while [ "$row" != "$1" ] || [ "$column" != "$2" ]; do
    if [ "$row" -lt "$1" ]; then key=Down row=$((row + 1))
    elif [ "$row" -gt "$1" ]; then key=Up row=$((row - 1))
    elif [ "$column" -lt "$2" ]; then key=Right column=$((column + 1))
    else key=Left column=$((column - 1))
    fi
    press key $key
    waitsaid "^Row $row, column $column: ${board[$row,$column]:-($kinds)}(, selected)?\.?$" ||
      fail "$key: Orca did not read row $row, column $column (${board[$row,$column]:-})"
    [ "$(said | grep -Ec '^Row [1-8], column [1-8]: ')" = 1 ] ||
      fail "$key: Orca read more than the cell it reached: $(said | tr '\n' '|')"
    line=$(said | grep -E "^Row $row, column $column: " | tail -1)
    [[ $line =~ $cellpattern ]] && board[$row,$column]=${BASH_REMATCH[3]}
  done
}

# --- Orca --------------------------------------------------------------------------------------
step "Orca starts"
prefs=$work/orca
mkdir -p "$prefs"
cp "$here/orca/capturespeech.py" "$here/orca/orca-customizations.py" "$prefs/"
QUARNIX_SPEECH_FILE=$speech /usr/bin/python3 "$here/orca/startorca.py" "$prefs" \
  >"$work/orca.log" 2>&1 &
waitsaid '^Screen reader on\.?$' || { tail -5 "$work/orca.log" >&2; fail "Orca did not start"; }

step "the game starts: Orca reads the board"
mark=$(($(wc -l <"$speech") + 1))
cd "$work/game"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 ./quarnix 2>"$work/stderr" &
wid=$(findwindow Quarnix) || fail "the game window did not show"
waitsaid '^Board\.?$' || fail "Orca did not say the board's name"
waitsaid '^No game dealt yet\.?$' || fail "Orca did not say that no game is dealt"

step "H before the first deal: Orca hears that no game is dealt yet, not a hint"
press key h
waitsaid '^No game dealt yet\. Press F2 for a new game\.?$' ||
  fail "Orca did not say that H found no game dealt"

step "from a deal to a move played by the hint: H, Space, an arrow, Space, in few words"
cleared='^[1-9][0-9]* tiles cleared in (1 round|[1-9][0-9]* rounds), [1-9][0-9]* points\. Score: [1-9][0-9]*\.'
for attempt in 1 2 3 4 5; do
  press key F2
  from=$mark
  waitsaid '^New game, no points yet\.?$' || fail "Orca did not say the new game"
  press key h
  hint="^Hint: row ([1-8]), column ([1-8]) with row ([1-8]), column ([1-8])\. ($kinds)\.?\$"
  waitsaid "$hint|No moves left" || fail "H: Orca said neither a hint nor that no move is left"
  [[ $(said | grep -E "$hint" | tail -1) =~ $hint ]] && break
  [ $attempt = 5 ] && fail "five deals in a row had no legal move"
done
row1=${BASH_REMATCH[1]} column1=${BASH_REMATCH[2]} row2=${BASH_REMATCH[3]} column2=${BASH_REMATCH[4]}
hinted=${BASH_REMATCH[5]}
[ "$(said | grep -Ec '^Row [1-8], column [1-8]: ')" = 0 ] ||
  fail "H: Orca read cells beside the hint: $(said | tr '\n' '|')"
row=$row1 column=$column1
press key space
waitsaid "^$hinted, selected\.?\$" || fail "Space: Orca did not read the hinted cell as selected"
moveto "$row2" "$column2"
press key space
waitsaid "$cleared" || fail "Orca did not say what the hinted move cleared and the new score"
words=$(tail -n +"$from" "$speech" | awk -F'\t' '$1 == "say" {print $2}' | wc -w)
echo "   from F2 to the hinted move played, Orca said $words words:"
tail -n +"$from" "$speech" | awk -F'\t' '$1 == "say" {print "     " $2}'
[ "$words" -le 40 ] || fail "Orca said $words words from F2 to the hinted move played, over 40"

step "the cells, one at a time as the cursor reaches them"
readboard

step "a swap that lines up nothing: Orca says it was swapped back"
read -r idle1 idlec1 idle2 idlec2 <<<"$(firstswap idle)"
[ -n "$idle1" ] || fail "no swap of neighbours that lines up nothing"
moveto "$idle1" "$idlec1"
press key space
waitsaid "^${board[$idle1,$idlec1]}, selected\.?\$" || fail "Space: Orca did not read the cell as selected"
moveto "$idle2" "$idlec2"
press key space
waitsaid '^Swapped back: that lines up nothing\. ' || fail "Orca did not say the swap was sent back"

step "Escape lets go of a selected cell, and Orca says so"
press key space
waitsaid "^${board[$idle2,$idlec2]}, selected\.?\$" || fail "Space: Orca did not read the cell as selected"
press key Escape
waitsaid '^Let go of the selected tile\. ' || fail "Escape: Orca did not say the tile was let go"

step "random legal moves with the mouse until none is left: Orca says so"
pictures=$work/game cell=80
read -r x y _ <<<"$(windowgeometry "$wid")"
# The board area starts below a menu bar of unknown height: the board reader finds it.
import -window root "$shots/screenreader-located.png"
located=$("$tools/boardreader" "$shots/screenreader-located.png" "$pictures" "$x" "$y" "$cell" 48) ||
  fail "the board could not be read below the menu bar:"$'\n'"$located"
read -r _ boardx boardy <<<"$(grep '^client' <<<"$located")"
mark=$(($(wc -l <"$speech") + 1))
playtostuck
# Only a board without a legal move makes the game say this, with what the last move did.
waitsaid 'No moves left\. Press F2 for a new game\.?$' || fail "Orca did not say that no move is left"
echo "   Orca said: $(said | grep -E 'No moves left' | tail -1)"
mark=$(($(wc -l <"$speech") + 1))
stuckchecks screenreader- focuswindow "$wid"
waitsaid '^New game, no points yet\.?$' || fail "F2: Orca did not say the new game"

# The first name of the score table is the top score's.
top=$(head -1 "$work/game/score.txt" | sed 's/^"\([^"]*\)".*/\1/')
step "View High Scores (Alt+G, S): Tab to the names reads the top score, $top's"
press keydown alt
waitecho "left alt" || fail "Orca did not hear Alt"
press key g
waitsaid '^New Game\.?$' || fail "Alt+G: Orca did not read the Game menu's first item"
press keyup alt
press key s
waitsaid '^High Scores' || fail "S: Orca did not read the high-score window"
waitsaid 'push button\.?$' || fail "S: Orca did not read the button that has the focus"
press key Tab
waitsaid '^Names\.?$' || fail "Tab: Orca did not read the list of names"
waitsaid "^$top\\.?\$" || fail "Tab: Orca did not read the top name, $top"
echo "screenreader: all steps passed"
