#!/usr/bin/env bash
# Sets up, builds with AddressSanitizer and UndefinedBehaviorSanitizer and with
# warnings as errors, and runs every test, in the order that reports a fault
# soonest: the unit and widget tests, then the end-to-end tests (desktop,
# install and package, AT-SPI, Wayland), then the Windows program
# (scripts/build-windows.sh) and its tests under wine, then the fuzz targets.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-test"
windows="$root/build-windows"
# shellcheck source=scripts/timing.sh
source "$root/scripts/timing.sh"

# The configure already needs the Windows tests' tools (ORVELLE_WINDOWS_BUILD).
"$root/scripts/setup.sh" test windows
"$root/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=Debug -DORVELLE_SANITIZE=ON -DORVELLE_WERROR=ON \
  -DORVELLE_BENCH=OFF -DORVELLE_E2E=ON -DORVELLE_WINDOWS_BUILD="$windows"
timed tests "$root/scripts/check-generated.sh"

# tests LABEL_OPTION...: the build's tests picked by label, side by side (each
# has its own temporary folder and X display); an empty pick is a fault.
tests() {
  (cd "$build" && timed tests ctest --output-on-failure --no-tests=error -j "$(nproc)" "$@")
}
tests -L unit
tests -LE 'unit|windows'
"$root/scripts/build-windows.sh" "$windows"
tests -L windows
"$root/scripts/fuzz.sh"
