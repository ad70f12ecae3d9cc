# Sourced by the end-to-end scripts: playing by keys alone.
#   movekeys x1 y1 x2 y2 clientx clienty cell
# prints the keys that play the move between the two screen points (a boardreader "move" line)
# on a board whose cells are `cell` pixels from the client corner: the first arrow shows the
# cursor on the top left cell (nothing may be selected and the cursor must be hidden, as after
# a mouse press), arrows take it to the first cell, Space presses it, one more arrow reaches its
# neighbour and Enter presses that.
movekeys() {
  local c1=$((($1 - $5) / $7)) r1=$((($2 - $6) / $7)) c2=$((($3 - $5) / $7)) r2=$((($4 - $6) / $7))
  local keys=(Right) i
  for ((i = 1; i < r1; i++)); do keys+=(Down); done
  for ((i = 1; i < c1; i++)); do keys+=(Right); done
  keys+=(space)
  if [ "$c2" -gt "$c1" ]; then keys+=(Right)
  elif [ "$c2" -lt "$c1" ]; then keys+=(Left)
  elif [ "$r2" -gt "$r1" ]; then keys+=(Down)
  else keys+=(Up)
  fi
  keys+=(Return)
  echo "${keys[*]}"
}
# The colour of one screen pixel of a screenshot, as ImageMagick names it.
pixelat() { convert "$1" -format "%[pixel:p{$2,$3}]" info:; }
