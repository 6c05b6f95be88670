#!/usr/bin/env bash
# Installs every Debian package needed to build, run and test; does nothing when all are present.
set -euo pipefail
PKGS=(
  cmake ninja-build g++ make pkg-config
  qt6-base-dev qt6-multimedia-dev libqt6multimedia6 libqt6multimediawidgets6
  libgl-dev libxcb1-dev libxkbcommon-dev libxkbcommon-x11-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-bad gstreamer1.0-libav
  libfluidsynth3 timgm6mb-soundfont
  fonts-liberation2 fontconfig qt6-translations-l10n
  libwmf-dev
  cups cups-client poppler-utils
  xvfb xdotool xauth ffmpeg x11-utils x11-xkb-utils openbox wmctrl
)
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "deps.sh: installing ${missing[*]}"
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO=sudo
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
