#!/usr/bin/env bash
# The real game in the player's language, under a private X server with real input: started
# in the C locale, in German and in Japanese, it deals, and its Game menu, high-score window,
# About window and warning box open by the access keys and show the titles of that language;
# in German and Japanese the menus look other than in English. Screenshots of each. Never
# waits a fixed time for the screen: it waits until what it reads has changed and then stayed
# still.
#
#   languages.sh <game folder> <tools folder> <screenshot folder>
set -euo pipefail
mkdir -p "$3"
game=$(cd "$1" && pwd) tools=$(cd "$2" && pwd) shots=$(cd "$3" && pwd)
source "$(dirname "${BASH_SOURCE[0]}")/xserver.sh"
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "${work:-}"' EXIT
work=$(mktemp -d)
cp -r "$game"/. "$work"
cd "$work"
startxserver

# The client area opens at this fixed place on the screen; cells are 80 pixels.
clientx=207 clienty=266
client="$clientx $clienty 958 795"
cell() { echo $((clientx + $2 * 80 + 40)) $((clienty + $1 * 80 + 40)); } # cell <row> <column>

fail() { echo "FAIL: $*" >&2; import -window root "$shots/lang-failed.png" 2>/dev/null || true; exit 1; }
step() { echo "-- $*"; }
shot() { import -window root "$shots/lang-$1.png"; }
openmenu() { "$tools/xhelper" popup 10000 xdotool key "$1" || fail "the $1 menu did not open"; }
# The region x y w h of the pop-up menu that shows: the viewable override-redirect window.
popupregion() {
  local w info
  for w in $(xwininfo -root -children | awk '/^ +0x[0-9a-f]+ / {print $1}'); do
    info=$(xwininfo -id "$w")
    grep -q 'Override Redirect State: yes' <<<"$info" && grep -q 'IsViewable' <<<"$info" || continue
    awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
         /^ *Width:/ {w = $NF} /^ *Height:/ {h = $NF} END {print x, y, w, h}' <<<"$info"
    return 0
  done
  return 1
}

# language: LANGUAGE, LANG, then the keys of the Game menu, its View High Scores and the
# Help menu, then the titles of the high-score window, the About window and the warning box.
declare -A runs=(
  [C]="|C|alt+g|s|alt+h|High Scores|Form1|You Messed up"
  [de]="de|de_DE.UTF-8|alt+s|h|alt+h|Highscores|Formular1|Du hast es vermasselt"
  [ja]="ja|ja_JP.UTF-8|alt+g|s|alt+h|ハイスコア|フォーム1|やっちゃったね"
)
# The fingerprints of the menu bar and the Game menu, in English first.
declare -A menubar menu
for language in C de ja; do
  IFS='|' read -r languages locale gamekey scoreskey helpkey scorestitle abouttitle warningtitle \
    <<<"${runs[$language]}"
  step "$language: start"
  env -u LC_ALL -u LC_MESSAGES LANGUAGE="$languages" LANG="$locale" ./quarnix 2>"$work/stderr" &
  pid=$!
  wid=$(findwindow Quarnix "$pid") || fail "$language: the game window did not show"
  focuswindow "$wid" || fail "the window did not take the focus"
  settlescreen "" $client || fail "$language: the game window did not settle"
  before=$(look $client)
  xdotool key F2
  settlescreen "$before" $client || fail "$language: the board did not settle after F2"

  step "$language: the Game menu"
  top=$(xwininfo -id "$wid" | awk '/Absolute upper-left Y/ {print $NF}')
  menubar[$language]=$(look $clientx "$top" 958 $((clienty - top)))
  [ "$language" = C ] || [ "${menubar[$language]}" != "${menubar[C]}" ] ||
    fail "$language: the menu bar reads as in English"
  openmenu "$gamekey"
  settlescreen "" || fail "$language: the Game menu did not settle"
  shot "$language-menu"
  region=$(popupregion) || fail "$language: no pop-up menu shows"
  menu[$language]=$(look $region)
  [ "$language" = C ] || [ "${menu[$language]}" != "${menu[C]}" ] ||
    fail "$language: the Game menu reads as in English"

  step "$language: View High Scores and back"
  xdotool key "$scoreskey"
  scores=$(findwindow "$scorestitle" "$pid") || fail "$language: no window \"$scorestitle\""
  settlescreen "" || fail "$language: the high-score window did not settle"
  shot "$language-highscores"
  focuswindow "$scores" || fail "the window did not take the focus"
  xdotool key Return
  gone "$scorestitle" || fail "$language: the high-score window stayed"
  findwindow Quarnix >/dev/null || fail "$language: the game window did not come back"

  step "$language: About and back"
  focuswindow "$wid" || fail "the window did not take the focus"
  openmenu "$helpkey"
  xdotool key Down Return
  about=$(findwindow "$abouttitle" "$pid") || fail "$language: no window \"$abouttitle\""
  settlescreen "" || fail "$language: the About window did not settle"
  shot "$language-about"
  focuswindow "$about" || fail "the window did not take the focus"
  xdotool key Return
  gone "$abouttitle" || fail "$language: the About window stayed"
  findwindow Quarnix >/dev/null || fail "$language: the game window did not come back"

  step "$language: the warning of two cells apart"
  focuswindow "$wid" || fail "the window did not take the focus"
  xdotool mousemove $(cell 1 1) click 1 mousemove $(cell 1 3) click 1
  box=$(findwindow "$warningtitle" "$pid") || fail "$language: no warning \"$warningtitle\""
  settlescreen "" || fail "$language: the warning did not settle"
  shot "$language-warning"
  focuswindow "$box" || fail "the window did not take the focus"
  xdotool key Return
  gone "$warningtitle" || fail "$language: the warning stayed"

  "$tools/xhelper" close "$wid"
  wait $pid || fail "$language: the game ended with status $?"
done

echo "languages: all steps passed"
