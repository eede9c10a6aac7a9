#!/usr/bin/env bash
# Sets up, builds and starts the viewer from the built pack folder.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build"

"$root/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=Release -DORVELLE_TESTS=OFF -DORVELLE_BENCH=OFF

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: start the viewer under a virtual display (xvfb-run, from the package xvfb) with: xvfb-run -a -s '-screen 0 1024x768x24' $build/pack/orvelle-art-viewer"
  exit 1
fi
exec "$build/pack/orvelle-art-viewer"
