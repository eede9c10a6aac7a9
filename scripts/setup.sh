#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks for a purpose:
#   run      building and running the viewer (scripts/run.sh, scripts/build.sh); the default
#   test     run, and what the tests, the fuzz targets, the generators' check and the
#            benchmarks add (scripts/test.sh, scripts/fuzz.sh, scripts/check-generated.sh)
#   windows  run, and what the Windows cross build adds (scripts/build-windows.sh)
#   display  run, and a virtual display to see the viewer start on (scripts/fresh/check-run.sh)
# These lists are the only place that names the tools: the configure's check of
# the end-to-end tests reads them through --check.
# Usage: scripts/setup.sh [--check] [PURPOSE...]
#   --check  installs nothing: prints the missing packages, one line, and fails when any is missing
# Installing needs root or sudo; without either it prints the command to run as root and fails.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

# make: CMake's default generator; a minimal system lacks it.
run=(cmake make g++ pkgconf qt6-base-dev libopenmpt-dev libsdl2-dev)
# A virtual display and what the end-to-end helpers (tests/e2e/lib.sh) use on
# it to find, read and click windows.
display=(xvfb xdotool x11-utils imagemagick)
# The tests' tools, one group a line: X and pictures; the generators; the
# fuzz targets (llvm: the symbolizer that names a fault's functions); the
# install test and the package; Wayland and a screen reader's bus (and a time
# zone: without /etc/localtime weston's log loses the error by which its
# XWayland passes over a display that an X server holds, and takes it); the
# Windows program's tests; the benchmarks.
test=("${display[@]}" xauth x11-xserver-utils fontconfig xsettingsd xclip
  python3-pil xfonts-base
  clang libclang-rt-14-dev llvm
  dpkg-dev desktop-file-utils appstream lintian
  weston xwayland qt6-wayland at-spi2-core python3-pyatspi dbus tzdata
  wine64
  libbenchmark-dev openmpt123)
# MinGW-w64, the host's Qt tools, Debian's sources (dpkg-dev), NSIS and zip.
windows=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 qt6-base-dev-tools ninja-build
  dpkg-dev nsis zip)

usage="Usage: scripts/setup.sh [--check] [run|test|windows|display]...  (default: run)"
packages=("${run[@]}")
check=no
for purpose in "$@"; do
  case $purpose in
    --check) check=yes ;;
    run) ;;
    test) packages+=("${test[@]}") ;;
    windows) packages+=("${windows[@]}") ;;
    display) packages+=("${display[@]}") ;;
    -h | --help) echo "$usage"; exit 0 ;;
    *) echo "setup.sh: unknown purpose '$purpose'; $usage" >&2; exit 2 ;;
  esac
done

missing=()
declare -A asked=()
for package in "${packages[@]}"; do
  # A package of two purposes is asked for once.
  [ -z "${asked[$package]:-}" ] || continue
  asked[$package]=1
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ $check = yes ]; then
  echo "${missing[*]}"
  exit $((${#missing[@]} > 0))
fi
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
install_missing() {
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive "${apt_get[@]}" update -q
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive "${install[@]}"
}
# shellcheck source=scripts/timing.sh
source "$root/scripts/timing.sh"
timed set-up install_missing
