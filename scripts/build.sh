#!/usr/bin/env bash
# Installs what building needs if missing, then configures and builds into a folder.
set -euo pipefail
usage="Usage: scripts/build.sh BUILD_DIR [CMAKE_OPTION...]
Installs what building needs if missing (scripts/setup.sh run), then configures and builds into BUILD_DIR,
for example: scripts/build.sh build -DCMAKE_BUILD_TYPE=Release"
case "${1:-}" in
  "") echo "$usage" >&2; exit 2 ;;
  -h | --help) echo "$usage"; exit 0 ;;
esac
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$1"
shift
# shellcheck source=scripts/timing.sh
source "$root/scripts/timing.sh"

"$root/scripts/setup.sh" run
timed build cmake -S "$root" -B "$build" "$@"
timed build cmake --build "$build" --parallel "$(nproc)"
