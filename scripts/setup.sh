#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks to build, run and test the viewer,
# or the packages named as arguments. Needs root or sudo; without either it
# prints the command to run as root and fails.
set -euo pipefail

packages=(cmake g++ pkgconf qt6-base-dev libopenmpt-dev libsdl2-dev libbenchmark-dev
  xvfb xauth xdotool x11-utils x11-xserver-utils imagemagick openmpt123 fontconfig
  python3-pil xfonts-base xclip clang libclang-rt-14-dev dpkg-dev desktop-file-utils appstream wine64
  weston xwayland qt6-wayland at-spi2-core python3-pyatspi dbus)
# Named packages instead, for checks that need more (scripts/build-windows.sh).
if [ $# -gt 0 ]; then
  packages=("$@")
fi

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -gt 0 ] || exit 0

# Waits for another apt run to finish rather than failing on its lock.
apt_get=(apt-get -o DPkg::Lock::Timeout=600)
install=("${apt_get[@]}" install -y -q --no-install-recommends "${missing[@]}")
if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null; then
  sudo=(sudo)
else
  echo "setup.sh: packages missing; as root run: ${apt_get[*]} update && ${install[*]}" >&2
  exit 1
fi
# sudo drops DEBIAN_FRONTEND from the environment, so env sets it on its far side.
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive "${apt_get[@]}" update -q
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive "${install[@]}"
