# Installs the Debian packages the game needs to build, test and play, when any is missing.
# Sourced by scripts/play, scripts/test and scripts/package.

quarnix_packages=(
  cmake g++ make pkg-config
  qt6-base-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang-14 libclang-rt-14-dev clang-format
  libxcb1-dev libxcb-damage0-dev libxcb-xfixes0-dev libxcb-xtest0-dev xvfb xauth xdotool x11-utils imagemagick openbox
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  fonts-comic-neue fonts-urw-base35 fonts-noto-cjk
  dpkg-dev desktop-file-utils appstream lintian
  qt6-base-private-dev libxcb-shm0-dev at-spi2-core python3-pyatspi orca dbus librsvg2-bin
  x11-xserver-utils qt6-wayland
  qt6-multimedia-dev pulseaudio pulseaudio-utils sox
  tesseract-ocr
)

quarnix_install_deps() {
  local missing=()
  local p
  for p in "${quarnix_packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages. Run as root:" >&2
    echo "  apt-get update && apt-get install -y ${missing[*]}" >&2
    return 1
  fi
  echo "Installing: ${missing[*]}"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
