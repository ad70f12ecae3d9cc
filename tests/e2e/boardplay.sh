# Sourced by the end-to-end scripts, after xserver.sh: the board read off the screen and played
# with real X input wherever the game window lies. The caller sets
#   tools shots work     the tools folder, the screenshot folder and a scratch folder
#   pictures             the game folder whose pictures the board is read by
#   boardx boardy cell   the board area's top left corner on the screen, and a cell's pixels
#   fail step            as every script has them
# and gives its game window the keyboard before a function that sends keys.
#
#   boardarea                    x y w h of the board area, the word beside the board included
#   readboard <name>             screenshot <name>.png, read: prints boardreader's lines
#   findboard <screenshot> <x> <y> <width> <height>
#                                the board of a client area grown to that size, read: sets
#                                boardx, boardy and cell
#   dragchecks <prefix> <pid> <focus command> <window>
#                                the drags: a move, a swap that lines up nothing, a far cell
#   playtostuck                  random legal moves until no legal move is left
#   stuckchecks <prefix> <focus command> <window>
#                                the word on the dead board, and F2 taking it away
# The functions that read the board keep what they last read in `after`.

boardarea() {
  echo "$boardx $boardy $((958 * cell / 80)) $((795 * cell / 80))"
}

readboard() {
  import -window root "$shots/$1.png"
  "$tools/boardreader" "$shots/$1.png" "$pictures" "$boardx" "$boardy" "$cell"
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
# is written faster than a PNG): it is read after every move of a long game.
readquietly() {
  import -window root "$work/playing.bmp"
  after=$("$tools/boardreader" "$work/playing.bmp" "$pictures" "$boardx" "$boardy" "$cell") ||
    { cp "$work/playing.bmp" "$shots/unreadable.bmp"; fail "a cell matches no picture:"$'\n'"$after"; }
}

# The board's cells as read: eight rows of kinds.
rows() { head -8 <<<"$1"; }

# dragchecks <screenshot prefix> <game pid> <focus command> <game window>: with a legal move on
# the board in `after`, that move made by dragging one tile onto the other; a drag between
# neighbours that lines up nothing slides back; a drag onto a far cell is let go, with the
# warning, which the focus command gives the keyboard to answer it.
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

  step "a drag onto a far cell is let go, with the warning"
  xdotool mousemove $((boardx + 2 * cell + cell / 2)) $((boardy + 2 * cell + cell / 2)) \
    mousedown 1 mousemove $((boardx + 6 * cell + cell / 2)) $((boardy + 5 * cell + cell / 2)) \
    mouseup 1
  warning=$(findwindow "You Messed up" "$pid") || fail "no warning for a drag onto a far cell"
  "$focus" "$warning" || fail "the warning did not take the keyboard"
  xdotool key Return
  gone "You Messed up" || fail "the warning stayed"
  "$focus" "$wid" || fail "the game window did not take the focus back"
  settlescreen "" $(boardarea) || fail "the board did not settle after the warning"
  far=$(readboard "${prefix}letgo") || fail "a cell after the far drag matches no picture"
  [ "$(rows "$far")" = "$(rows "$after")" ] || fail "the far drag changed the board"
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

# The word beside the board that no move is left: its label's place, 15 twips a pixel at the
# window's own size.
wordarea() {
  echo "$((boardx + 760 * cell / 80)) $((boardy + 208 * cell / 80))" \
    "$((161 * cell / 80)) $((129 * cell / 80))"
}
# wordpixels <screenshot>: how many pixels of the word's place are not the plain black
# background, and how many of those are not a shade of the word's green (anti-aliased on black,
# its pixels have no red and no blue): "<ink> <not green>".
wordpixels() {
  local x y w h
  read -r x y w h <<<"$(wordarea)"
  convert "$1" -crop "${w}x${h}+${x}+${y}" +repage -format %c histogram:info:- |
    awk '{ n = $1 + 0; colour = $2; gsub(/[()]/, "", colour); split(colour, c, ",")
           if (c[1] + c[2] + c[3] > 0) { ink += n; if (c[1] + c[3] > 0) other += n } }
         END { print ink + 0, other + 0 }'
}

# stuckchecks <screenshot prefix> <focus command> <game window>: on the dead board in `after`,
# every tile still shows and the green word shows beside it; F2 then deals a fresh board and
# takes the word away (a fresh board that has no legal move either keeps it, and is dealt
# again).
stuckchecks() {
  local prefix=$1 focus=$2 wid=$3 ink other before fresh
  step "no legal move left: the word shows beside the board, every tile still shows"
  after=$(readboard "${prefix}deadboard") || fail "a cell of the dead board matches no picture:"$'\n'"$after"
  grep -q '^move none' <<<"$after" || fail "the board read has a legal move:"$'\n'"$after"
  rows "$after" | grep -q 0 && fail "an empty cell on the dead board:"$'\n'"$after"
  read -r ink other <<<"$(wordpixels "$shots/${prefix}deadboard.png")"
  # A line of it or more; the whole word is some 1,500 pixels at the window's own size.
  [ "$ink" -ge $((400 * cell * cell / 6400)) ] && [ "$other" -eq 0 ] ||
    fail "no green word beside the dead board ($ink pixels not black, $other not green)"
  echo "   the word: $ink green pixels"

  step "F2 deals a fresh board and takes the word away"
  "$focus" "$wid" || fail "the game window did not take the keyboard"
  for attempt in 1 2 3 4 5; do
    before=$(look $(boardarea))
    xdotool key F2
    settlescreen "$before" $(boardarea) || fail "the board did not settle after F2"
    fresh=$(readboard "${prefix}afterdead") || fail "a dealt cell matches no picture:"$'\n'"$fresh"
    rows "$fresh" | grep -q 0 && fail "a dealt cell is empty:"$'\n'"$fresh"
    [ "$(rows "$fresh")" != "$(rows "$after")" ] || fail "F2 dealt the same board"
    read -r ink other <<<"$(wordpixels "$shots/${prefix}afterdead.png")"
    grep -q '^move none' <<<"$fresh" || break
    [ "$ink" -gt 0 ] || fail "a fresh board without a legal move, and no word beside it"
    after=$fresh
  done
  grep -q '^move none' <<<"$fresh" && fail "five deals in a row had no legal move"
  [ "$ink" -eq 0 ] || fail "the word stayed beside a fresh board ($ink pixels not black)"
  after=$fresh
}
