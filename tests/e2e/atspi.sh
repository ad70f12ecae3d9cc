#!/usr/bin/env bash
# The real game as assistive technologies see it over AT-SPI: under a private X server and a
# private session bus with the accessibility bus on it, atspi.py reads the board's table and its
# cells, follows the keyboard cursor by its focus events, plays a legal move by keys and hears
# the new score. Never waits a fixed time: atspi.py polls for each event it expects.
#
#   atspi.sh <game folder> <tools folder> <screenshot folder>
set -euo pipefail
mkdir -p "$3"
game=$(cd "$1" && pwd) shots=$(cd "$3" && pwd)
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/xserver.sh"
source "$here/a11ysession.sh"
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "${work:-}"' EXIT
work=$(mktemp -d)
cp -r "$game"/. "$work/game"

fail() { echo "FAIL: $*" >&2; import -window root "$shots/atspi-failed.png" 2>/dev/null || true; exit 1; }

privatesession "$work"

startxserver
accessibilitybus "$work" || fail "the accessibility bus did not start"

cd "$work/game"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 ./quarnix 2>"$work/stderr" &
pid=$!
wid=$(findwindow Quarnix "$pid") || fail "the game window did not show"
focuswindow "$wid" || fail "the window did not take the focus"
/usr/bin/python3 "$here/atspi.py" || fail "atspi.py found a fault (above)"
echo "atspi: all steps passed"
