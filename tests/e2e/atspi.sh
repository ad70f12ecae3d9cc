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
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "${work:-}"' EXIT
work=$(mktemp -d)
cp -r "$game"/. "$work/game"

fail() { echo "FAIL: $*" >&2; import -window root "$shots/atspi-failed.png" 2>/dev/null || true; exit 1; }

# Nothing of the user's session: a home, runtime folder and settings of the run's own; the
# game's names in English.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share \
       XDG_CACHE_HOME=$work/home/.cache XDG_RUNTIME_DIR=$work/run GSETTINGS_BACKEND=memory \
       LANG=C.UTF-8
unset AT_SPI_BUS_ADDRESS SESSION_MANAGER WAYLAND_DISPLAY LANGUAGE LC_ALL LC_MESSAGES
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

startxserver
# A session bus of the run's own, started after the X server so that the accessibility bus it
# activates (org.a11y.Bus) publishes itself on this display.
export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/bus
dbus-daemon --session --nofork --nopidfile --address="$DBUS_SESSION_BUS_ADDRESS" >/dev/null 2>&1 &
for _ in $(seq 100); do
  dbus-send --session --dest=org.freedesktop.DBus --print-reply / org.freedesktop.DBus.GetId \
    >/dev/null 2>&1 && break
  sleep 0.1
done
dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress \
  >/dev/null || fail "the accessibility bus did not start"

cd "$work/game"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 ./quarnix 2>"$work/stderr" &
wid=$(findwindow Quarnix) || fail "the game window did not show"
xdotool windowfocus --sync "$wid"
/usr/bin/python3 "$here/atspi.py" || fail "atspi.py found a fault (above)"
echo "atspi: all steps passed"
