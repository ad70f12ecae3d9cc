# Sourced by the end-to-end scripts that meet the game as assistive technologies do.
#   privatesession <folder>   a home, runtime folder and settings of the run's own under the
#                             folder, no sound card, English; nothing of the user's session
#   accessibilitybus <folder> a session bus of the run's own, with the accessibility bus that
#                             it activates (org.a11y.Bus); after startxserver, so that the
#                             accessibility bus publishes itself on the run's display
privatesession() {
  export HOME=$1/home XDG_CONFIG_HOME=$1/home/.config XDG_DATA_HOME=$1/home/.local/share \
         XDG_CACHE_HOME=$1/home/.cache XDG_RUNTIME_DIR=$1/run GSETTINGS_BACKEND=memory \
         LANG=C.UTF-8
  unset AT_SPI_BUS_ADDRESS SESSION_MANAGER WAYLAND_DISPLAY LANGUAGE LC_ALL LC_MESSAGES GTK_MODULES
  mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  printf 'pcm.!default { type null }\n' >"$HOME/.asoundrc"
}

accessibilitybus() {
  export DBUS_SESSION_BUS_ADDRESS=unix:path=$1/bus
  dbus-daemon --session --nofork --nopidfile --address="$DBUS_SESSION_BUS_ADDRESS" >/dev/null 2>&1 &
  for _ in $(seq 100); do
    dbus-send --session --dest=org.freedesktop.DBus --print-reply / org.freedesktop.DBus.GetId \
      >/dev/null 2>&1 && break
    sleep 0.1
  done
  dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null
}
