#!/usr/bin/env bash
# Sets up, builds with AddressSanitizer and UndefinedBehaviorSanitizer and with
# warnings as errors, and runs every test (unit, widget and end-to-end), then
# the fuzz targets. The Windows program is built first
# (scripts/build-windows.sh) and its tests run under wine with the rest.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-test"

"$root/scripts/build-windows.sh" "$root/build-windows"
"$root/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=Debug -DORVELLE_SANITIZE=ON -DORVELLE_WERROR=ON \
  -DORVELLE_BENCH=OFF -DORVELLE_WINDOWS_BUILD="$root/build-windows"
"$root/scripts/check-generated.sh"
cd "$build"
# Every test has its own temporary folder and X display, so they run side by side.
ctest --output-on-failure --no-tests=error -j "$(nproc)"
"$root/scripts/fuzz.sh"
