#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks to build, run and test the viewer,
# or the packages named as arguments.
set -euo pipefail

packages=(cmake g++ pkgconf qt6-base-dev libopenmpt-dev libsdl2-dev libbenchmark-dev
  xvfb xauth xdotool x11-utils x11-xserver-utils imagemagick openmpt123 fontconfig
  python3-pil xfonts-base clang libclang-rt-14-dev dpkg-dev desktop-file-utils appstream
  weston xwayland qt6-wayland at-spi2-core python3-pyatspi dbus)
# Named packages instead, for checks that need more (scripts/check-windows.sh).
if [ $# -gt 0 ]; then
  packages=("$@")
fi

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
