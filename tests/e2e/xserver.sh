# Sourced by the end-to-end scripts: a private virtual X server, and finding windows on it.
#   startxserver [extra Xvfb options]      sets DISPLAY and xserverpid (screen: $XSCREEN, or
#                                          $screensize)
#   startopenbox                           a real window manager on it, waited for (10 s at
#                                          most; status 1 if it did not start)
#   viewablewindows <name> [pid]           the mapped windows with exactly that name (of that
#                                          process only, when one is given)
#   findwindow <name> [pid]                the first of them, waiting up to 20 s
#   gone <name>                            waits up to 10 s until none is mapped
#   focuswindow <window>                   gives a mapped window the keyboard and waits until
#                                          the server says it has it, 20 s at most: keys sent
#                                          after it reach that window
#   windowgeometry <window>                its x y width height on the screen
#   look / settle ...                       xhelper's screen fingerprints (needs $tools)
#   reports <stderr file>                  the game's report lines in it: its "Quarnix:" lines
#                                          but the one that says it plays without sound
# The server picks its own display number, so runs side by side never share one. It never
# resets: a server that resets when its last client leaves refuses a client that is still
# connecting at that moment.
startxserver() {
  local numberfile
  # Unless the script asks for another, a screen with room for the game window at its own
  # place and size.
  screensize=${XSCREEN:-1280x1100}
  screenarea="0 0 ${screensize%x*} ${screensize#*x}"
  numberfile=$(mktemp)
  Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 "${screensize}x24" "$@" \
    3>"$numberfile" >/dev/null 2>&1 &
  xserverpid=$!
  for _ in $(seq 100); do
    [ -s "$numberfile" ] && break
    sleep 0.1
  done
  [ -s "$numberfile" ] || { echo "FAIL: the X server did not start" >&2; exit 1; }
  export DISPLAY=":$(head -1 "$numberfile")"
  export QT_QPA_PLATFORM=xcb
  rm -f "$numberfile"
  # The player's settings (the sound switch a stray M toggles) go to a folder of the run's
  # own, never the player's.
  XDG_CONFIG_HOME=$(mktemp -d)
  export XDG_CONFIG_HOME
}

startopenbox() {
  openbox --sm-disable >/dev/null 2>&1 &
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.1
  done
  return 1
}

# Qt also names its hidden 1 x 1 leader window after the program: only mapped windows count.
# A window left by another process (one still ending, say) is told apart by its _NET_WM_PID.
# Titles are compared whole as the program set them in UTF-8 (_NET_WM_NAME): WM_NAME is
# written in the encoding of the C library's locale, and a player's locale (Japanese, say)
# need not be installed here.
viewablewindows() {
  local w title
  for w in $(xdotool search --onlyvisible ${2:+--all --pid "$2"} --name '' 2>/dev/null); do
    title=$(LC_ALL=C.UTF-8 xprop -id "$w" -notype _NET_WM_NAME 2>/dev/null) || continue
    [ "$title" = "_NET_WM_NAME = \"$1\"" ] || continue
    xwininfo -id "$w" 2>/dev/null | grep -q "IsViewable" && echo "$w"
  done
  return 0
}

findwindow() {
  local w
  for _ in $(seq 200); do
    w=$(viewablewindows "$1" "${2:-}" | head -1)
    [ -n "$w" ] && { echo "$w"; return 0; }
    sleep 0.1
  done
  return 1
}

focuswindow() {
  for _ in $(seq 200); do
    if xwininfo -id "$1" 2>/dev/null | grep -q IsViewable &&
      timeout 5 xdotool windowfocus --sync "$1" 2>/dev/null &&
      [ "$(xdotool getwindowfocus 2>/dev/null)" = "$(($1))" ]; then
      return 0
    fi
    sleep 0.1
  done
  return 1
}

windowgeometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
                           /^ *Width:/ {w = $NF} /^ *Height:/ {h = $NF} END {print x, y, w, h}'
}

gone() {
  for _ in $(seq 100); do
    [ -z "$(viewablewindows "$1")" ] && return 0
    sleep 0.1
  done
  return 1
}

# The whole screen, or the region given as x y w h.
look() {
  local area=(${@:-$screenarea})
  "$tools/xhelper" look "${area[@]}"
}
# settlescreen <fingerprint or ""> [x y w h]: waits for a change from the fingerprint (if
# any), then until the region has been still for 400 ms; 30 s at most.
settlescreen() {
  local before=$1
  shift
  local area=(${@:-$screenarea})
  "$tools/xhelper" settle "${area[@]}" 400 30000 $before >/dev/null
}

# The lines a game wrote to report something wrong, from its standard error: a run without a
# sound server (as the tests' are) says so too, and costs only the sound.
reports() {
  grep '^Quarnix:' "$1" | grep -v '^Quarnix: no sound: no sound server is running' || true
}
