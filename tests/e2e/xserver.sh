# Sourced by the end-to-end scripts: starts a private virtual X server on a display number the
# server picks itself (so runs side by side never share one), and points DISPLAY at it.
#   startxserver [extra Xvfb options]      sets DISPLAY and xserverpid
startxserver() {
  local numberfile
  numberfile=$(mktemp)
  Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1100x24 "$@" 3>"$numberfile" >/dev/null 2>&1 &
  xserverpid=$!
  for _ in $(seq 100); do
    [ -s "$numberfile" ] && break
    sleep 0.1
  done
  [ -s "$numberfile" ] || { echo "FAIL: the X server did not start" >&2; exit 1; }
  export DISPLAY=":$(head -1 "$numberfile")"
  export QT_QPA_PLATFORM=xcb
  rm -f "$numberfile"
}
