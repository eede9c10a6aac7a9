#!/usr/bin/env bash
# Sets up, builds with AddressSanitizer and UndefinedBehaviorSanitizer and with
# warnings as errors, and runs every test (unit, widget and end-to-end), then
# the fuzz targets and the Windows check of the Qt-free core under wine.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-test"

"$root/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=Debug -DORVELLE_SANITIZE=ON -DORVELLE_WERROR=ON -DORVELLE_BENCH=OFF
"$root/scripts/check-generated.sh"
cd "$build"
# Every test has its own temporary folder and X display, so they run side by side.
ctest --output-on-failure --no-tests=error -j "$(nproc)"
"$root/scripts/fuzz.sh"
"$root/scripts/check-windows.sh"
