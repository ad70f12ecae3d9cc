# Sourced by the end-to-end scripts, after xserver.sh: the board read off the screen and played
# with real X input wherever the game window lies. The caller sets
#   tools shots work     the tools folder, the screenshot folder and a scratch folder
#   pictures             the game folder whose pictures the board is read by
#   boardx boardy cell   the board area's top left corner on the screen, and a cell's pixels
#   fail step            as every script has them
# and gives its game window the keyboard before a function that sends keys.
#
#   boardarea                    x y w h of the board area, the score beside the board included
#   readboard <name>             screenshot <name>.png, read: prints boardreader's lines
#   findboard <screenshot> <x> <y> <width> <height>
#                                the board of a client area grown to that size, read: sets
#                                boardx, boardy and cell
#   dragchecks <prefix> <pid> <focus command> <window>
#                                the drags: a move, a swap that lines up nothing, a far cell
#   playtostuck                  random legal moves until no legal move is left
#   readdimmed <name>            the same for a board dimmed under the word that no move is left
#   stuckchecks <prefix> <focus command> <window>
#                                the dim and the word over the dead board (read by OCR), and
#                                F2 taking them away
# The functions that read the board keep what they last read in `after`.

# How dark the game lays black over a board without a legal move (stuckword::dimalpha).
dimalpha=128

boardarea() {
  echo "$boardx $boardy $((958 * cell / 80)) $((795 * cell / 80))"
}

readboard() {
  import -window root "$shots/$1.png"
  "$tools/boardreader" "$shots/$1.png" "$pictures" "$boardx" "$boardy" "$cell"
}

# readshot <screenshot file>: the board in it, plain, or dimmed under the word that says no
# move is left, which only a board without a legal move may be; status 1 otherwise.
readshot() {
  local read
  read=$("$tools/boardreader" "$1" "$pictures" "$boardx" "$boardy" "$cell") &&
    { echo "$read"; return 0; }
  read=$("$tools/boardreader" --dimmed "$dimalpha" "$1" "$pictures" "$boardx" "$boardy" "$cell") &&
    grep -q '^move none' <<<"$read" && { echo "$read"; return 0; }
  echo "$read"
  return 1
}

# readanyboard <screenshot name>: as readboard, and a board a move left without a legal move
# as such.
readanyboard() {
  import -window root "$shots/$1.png"
  readshot "$shots/$1.png"
}

# findboard <screenshot> <x> <y> <width> <height>: the board of a window grown to a client
# area of that size (a menu bar included, of a height not known here), read into `after`. The
# game scales the area by the largest factor with whole-pixel cells at which it fits below the
# menu bar, centred: each height the bar may have is tried until the board reads whole. Sets
# boardx, boardy and cell; status 1 where no height gives a whole board.
findboard() {
  local shot=$1 x=$2 y=$3 width=$4 height=$5 menu
  for menu in $(seq 16 48); do
    cell=$((80 * width / 958))
    [ $((80 * (height - menu) / 795)) -lt "$cell" ] && cell=$((80 * (height - menu) / 795))
    boardx=$((x + (width - (958 * cell + 40) / 80) / 2))
    boardy=$((y + menu + (height - menu - (795 * cell + 40) / 80) / 2))
    after=$("$tools/boardreader" "$shot" "$pictures" "$boardx" "$boardy" "$cell") && return 0
  done
  return 1
}

# Reads the board now on the screen into `after`, through a scratch screenshot (a bitmap, which
# is written faster than a PNG): it is read after every move of a long game. A board without a
# legal move lies dimmed under the word that says so, and reads as such.
readquietly() {
  import -window root "$work/playing.bmp"
  after=$(readshot "$work/playing.bmp") && return 0
  cp "$work/playing.bmp" "$shots/unreadable.bmp"
  fail "a cell matches no picture, plain or dimmed:"$'\n'"$after"
}

# The board's cells as read: eight rows of kinds.
rows() { head -8 <<<"$1"; }

# dragchecks <screenshot prefix> <game pid> <focus command> <game window>: with a legal move on
# the board in `after`, that move made by dragging one tile onto the other; a drag between
# neighbours that lines up nothing slides back; a drag let go three cells on, and one let go
# three on and one aside, swap with the neighbour they went towards, without a warning; two
# clicks on far cells bring the warning, which the focus command gives the keyboard to answer.
dragchecks() {
  local prefix=$1 pid=$2 focus=$3 wid=$4 x1 y1 x2 y2 before dragged back far warning
  read -r _ x1 y1 x2 y2 <<<"$(grep '^move' <<<"$after")"
  step "a move by dragging one tile onto the other ($x1,$y1) to ($x2,$y2)"
  [ "$x1" != none ] || fail "no legal move to drag"
  before=$(look $(boardarea))
  xdotool mousemove "$x1" "$y1" mousedown 1 mousemove "$x2" "$y2" mouseup 1
  settlescreen "$before" $(boardarea) || fail "the board did not settle after the drag"
  dragged=$(readboard "${prefix}dragged") || fail "a cell after the drag matches no picture"
  [ "$(rows "$dragged")" != "$(rows "$after")" ] || fail "the drag changed nothing"
  after=$dragged

  step "a drag between neighbours that lines up nothing slides back"
  read -r _ x1 y1 x2 y2 <<<"$(grep '^idle' <<<"$after")"
  [ "$x1" != none ] || fail "no swap of neighbours that lines up nothing"
  before=$(look $(boardarea))
  xdotool mousemove "$x1" "$y1" mousedown 1 mousemove "$x2" "$y2" mouseup 1
  settlescreen "$before" $(boardarea) || fail "the board did not settle after the drag back"
  back=$(readboard "${prefix}slidback") || fail "a cell after the drag back matches no picture"
  [ "$(rows "$back")" = "$(rows "$after")" ] || fail "the idle drag changed the board"

  step "a drag released three cells on plays the swap with the neighbour it went towards"
  dragfar "$prefix" 3 0 "${prefix}dragfar"

  step "a diagonal drag plays along its longer axis"
  dragfar "$prefix" 3 1 "${prefix}dragdiagonal"

  step "two clicks on far cells still bring the warning"
  xdotool mousemove $((boardx + 2 * cell + cell / 2)) $((boardy + 2 * cell + cell / 2)) click 1 \
    mousemove $((boardx + 6 * cell + cell / 2)) $((boardy + 5 * cell + cell / 2)) click 1
  warning=$(findwindow "You Messed up" "$pid") || fail "no warning for two far clicks"
  "$focus" "$warning" || fail "the warning did not take the keyboard"
  xdotool key Return
  gone "You Messed up" || fail "the warning stayed"
  "$focus" "$wid" || fail "the game window did not take the focus back"
  settlescreen "" $(boardarea) || fail "the board did not settle after the warning"
  far=$(readanyboard "${prefix}letgo") || fail "a cell after the far clicks matches no picture"
  [ "$(rows "$far")" = "$(rows "$after")" ] || fail "the far clicks changed the board"
}

# dragfar <prefix> <along> <across> <screenshot>: a legal move of the board in `after` whose
# first tile has no other, dragged from that tile <along> cells on in the move's direction and
# <across> cells to its side, and let go there: the move plays (so the drag swapped with that
# neighbour and no other), and no warning shows.
dragfar() {
  local along=$2 across=$3 line x1 y1 x2 y2 dx dy count before moved
  local -a legal
  mapfile -t legal < <(grep '^legal ' <<<"$after")
  # Rightwards first: "three cells to the right" where the board allows it.
  for line in $(printf '%s\n' "${legal[@]}" | awk '{ print ($3 == $5 && $4 > $2 ? 0 : 1) "," $2 "," $3 "," $4 "," $5 }' | sort -t, -k1,1n); do
    IFS=, read -r _ x1 y1 x2 y2 <<<"$line"
    count=$(printf '%s\n' "${legal[@]}" | grep -Ec "^legal ($x1 $y1 |[0-9]+ [0-9]+ $x1 $y1$)")
    [ "$count" = 1 ] && break
    x1=""
  done
  [ -n "$x1" ] || { echo "   no legal move whose first tile has no other: passed over"; return 0; }
  dx=$(((x2 - x1) / cell)) dy=$(((y2 - y1) / cell))
  before=$(look $(boardarea))
  xdotool mousemove "$x1" "$y1" mousedown 1 \
    mousemove $((x1 + (along * dx + across * dy) * cell)) $((y1 + (along * dy + across * dx) * cell)) \
    mouseup 1
  settlescreen "$before" $(boardarea) || fail "the board did not settle after the drag"
  [ -z "$(viewablewindows "You Messed up")" ] || fail "a drag brought the warning"
  moved=$(readanyboard "$4") || fail "a cell after the drag matches no picture"
  [ "$(rows "$moved")" != "$(rows "$after")" ] ||
    fail "the drag from $x1,$y1 towards $x2,$y2 played no move"
  after=$moved
}

# hintkeys <screenshot prefix>: with a legal move on the board in `after`, H marks the first
# one; Space on its first cell selects it and keeps its partner marked; an arrow to the partner
# and Space play it. Sets `after` to the board it leaves.
hintkeys() {
  local prefix=$1 x1 y1 x2 y2 before key played
  read -r _ x1 y1 x2 y2 <<<"$(grep '^move' <<<"$after")"
  [ "$x1" != none ] || fail "no legal move to hint"
  # The hint's frame lies 4 pixels inside a cell's top edge at 80-pixel cells, and grows with them.
  hintmark() {
    convert "$shots/$1.png" -format "%[pixel:p{$2,$(($3 - cell / 2 + 4 * cell / 80))}]" info:
  }
  step "H, Space, an arrow, Space: the hinted move ($x1,$y1) to ($x2,$y2) played by keys"
  xdotool key Escape # no hint shown yet, nothing selected
  settlescreen "" $(boardarea) || fail "the board did not settle after Escape"
  before=$(look $(boardarea))
  xdotool key h
  settlescreen "$before" $(boardarea) || fail "the hint did not show"
  before=$(look $(boardarea))
  xdotool key space
  settlescreen "$before" $(boardarea) || fail "Space on the hinted cell showed nothing"
  import -window root "$shots/${prefix}hintselected.png"
  [ "$(hintmark "${prefix}hintselected" "$x2" "$y2")" = "srgb(255,0,255)" ] ||
    fail "the hint's partner lost its mark when its first cell was selected"
  if [ "$x2" -gt "$x1" ]; then key=Right; elif [ "$x2" -lt "$x1" ]; then key=Left
  elif [ "$y2" -gt "$y1" ]; then key=Down; else key=Up; fi
  before=$(look $(boardarea))
  xdotool key "$key" space
  settlescreen "$before" $(boardarea) || fail "the board did not settle after the hinted move"
  played=$(readanyboard "${prefix}hintplayed") || fail "a cell after the hinted move matches no picture"
  [ "$(rows "$played")" != "$(rows "$after")" ] || fail "H, Space, $key, Space played no move"
  after=$played
}

# playtostuck: plays the game on the screen, from the board shown, until it has no legal move
# left: each move chosen uniformly among all legal ones read off the screen, made by two
# clicks, and mostly hurried by Escape (which lets go of nothing then), as a player who presses
# on before the tiles have landed; now and then played out in full. The choices come from a
# seed that is printed (SEED=n repeats them, on the same deal). A game still going after 600
# moves is dealt again; 1000 moves in all without a dead board fail. Sets `after` to the dead
# board and `movesplayed` to the moves of its game.
playtostuck() {
  local seed=${SEED:-$((RANDOM * 32768 + RANDOM))} total=0 before x1 y1 x2 y2 hurry
  local -a legal
  echo "   moves chosen with seed $seed (SEED=$seed repeats them on the same deal)"
  RANDOM=$seed
  movesplayed=0
  while :; do
    readquietly
    mapfile -t legal < <(grep '^legal ' <<<"$after")
    [ ${#legal[@]} -eq 0 ] && break
    [ "$total" -lt 1000 ] || fail "no board without a legal move in $total moves"
    if [ "$movesplayed" -eq 600 ]; then
      echo "   still a legal move after 600 moves: a new deal"
      before=$(look $(boardarea))
      xdotool key F2
      settlescreen "$before" $(boardarea) || fail "the board did not settle after F2"
      movesplayed=0
      continue
    fi
    read -r _ x1 y1 x2 y2 <<<"${legal[RANDOM % ${#legal[@]}]}"
    hurry=()
    [ $((RANDOM % 4)) -ne 0 ] && hurry=(key Escape)
    before=$(look $(boardarea))
    xdotool mousemove "$x1" "$y1" click 1 mousemove "$x2" "$y2" click 1 "${hurry[@]}"
    settlescreen "$before" $(boardarea) ||
      fail "the board did not settle after move $((movesplayed + 1)) ($x1,$y1) ($x2,$y2)"
    movesplayed=$((movesplayed + 1)) total=$((total + 1))
  done
  echo "   no legal move left after $movesplayed moves"
}

# readdimmed <name>: screenshot <name>.png, its board read under the dim and the word over it.
readdimmed() {
  import -window root "$shots/$1.png"
  "$tools/boardreader" --dimmed "$dimalpha" "$shots/$1.png" "$pictures" "$boardx" "$boardy" "$cell"
}

# boardtext <screenshot>: what OCR (tesseract) reads on the board's cells: the word's bright
# green, which no dimmed tile reaches, made black on white, scaled as to cells of 160 pixels
# (where its capitals are some 40 pixels high, as OCR reads best).
boardtext() {
  local scale=$(((16000 + cell - 1) / cell))
  convert "$1" -crop "$((8 * cell))x$((8 * cell))+$((boardx + cell))+$((boardy + cell))" +repage \
    -fx 'g > 0.6 && r < 0.4 && b < 0.4 ? 0 : 1' -resize "${scale}%" "$work/boardtext.png" &&
    tesseract "$work/boardtext.png" - --psm 6 2>"$work/ocr.err" | tr '\n' ' '
}

# stuckchecks <screenshot prefix> <focus command> <game window>: on the dead board in `after`,
# the board is dimmed and every tile still reads through the dim, and the word over it reads by
# OCR; F2 then deals a fresh board that reads exactly, without dim or word (a fresh board that
# has no legal move either keeps them, and is dealt again).
stuckchecks() {
  local prefix=$1 focus=$2 wid=$3 text before fresh
  step "no legal move left: the board dims, every tile still shows, the word shows over it"
  after=$(readdimmed "${prefix}deadboard") ||
    fail "a cell of the dead board matches no dimmed picture:"$'\n'"$after"
  grep -q '^move none' <<<"$after" || fail "the board read has a legal move:"$'\n'"$after"
  rows "$after" | grep -q 0 && fail "an empty cell on the dead board:"$'\n'"$after"
  text=$(boardtext "$shots/${prefix}deadboard.png") ||
    fail "OCR of the board failed: $(cat "$work/ocr.err" 2>/dev/null)"
  grep -qi 'moves' <<<"$text" && grep -qi 'left' <<<"$text" ||
    fail "no word that no move is left over the board; OCR read: $text"
  echo "   the word, as OCR reads it: $text"

  step "F2 deals a fresh board and takes the dim and the word away"
  "$focus" "$wid" || fail "the game window did not take the keyboard"
  for attempt in 1 2 3 4 5; do
    before=$(look $(boardarea))
    xdotool key F2
    settlescreen "$before" $(boardarea) || fail "the board did not settle after F2"
    if fresh=$(readboard "${prefix}afterdead"); then
      rows "$fresh" | grep -q 0 && fail "a dealt cell is empty:"$'\n'"$fresh"
      grep -q '^move none' <<<"$fresh" &&
        fail "a fresh board without a legal move reads undimmed:"$'\n'"$fresh"
    else
      # Unreadable as it is: a fresh board without a legal move, dimmed again, or a fault.
      fresh=$(readdimmed "${prefix}afterdead") ||
        fail "a dealt cell matches no picture, plain or dimmed:"$'\n'"$fresh"
      grep -q '^move none' <<<"$fresh" || fail "a board with a legal move stayed dimmed"
    fi
    [ "$(rows "$fresh")" != "$(rows "$after")" ] || fail "F2 dealt the same board"
    grep -q '^move none' <<<"$fresh" || break
    after=$fresh
  done
  grep -q '^move none' <<<"$fresh" && fail "five deals in a row had no legal move"
  after=$fresh
}
