#!/usr/bin/env bash
# Installs what is missing, then configures and builds into a folder.
# Usage: scripts/build.sh BUILD_DIR [CMAKE_OPTION...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$1"
shift

"$root/scripts/setup.sh"
cmake -S "$root" -B "$build" "$@"
cmake --build "$build" --parallel "$(nproc)"
