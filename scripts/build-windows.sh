#!/usr/bin/env bash
# Builds the viewer for 64-bit Windows on Debian with MinGW-w64: the program
# beside the pack in OUT/pack/, a zip and an installer in OUT/dist/.
# Usage: scripts/build-windows.sh [OUT]   (default OUT: build-windows/)
# Qt, SDL2 and libopenmpt are built once from Debian's source packages into a
# cache outside the clone (${XDG_CACHE_HOME:-~/.cache}/orvelle-art-viewer/).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$(realpath -m "${1:-$root/build-windows}")"

# shellcheck source=windows/toolkit.sh
source "$root/scripts/windows/toolkit.sh"

cold_notice="the Windows toolkit (Qt, SDL2, libopenmpt) is not built yet: this run builds it once, 17 minutes on a quiet 2-core machine, up to 57 on a busy one"
# Without the cross compiler the toolkit cannot have been built: say so first.
told=no
if ! command -v x86_64-w64-mingw32-g++-posix >/dev/null; then
  toolkit_say "$cold_notice"
  told=yes
fi
"$root/scripts/setup.sh" windows
# shellcheck source=timing.sh
source "$root/scripts/timing.sh"
toolkit_prepare
if ! toolkit_is_complete && [ $told = no ]; then
  toolkit_say "$cold_notice, into $toolkit_cache"
fi
timed windows-toolkit toolkit_build

# shellcheck source=windows/package.sh
source "$root/scripts/windows/package.sh"
timed build windows_build_viewer
windows_check_imports "$out/pack/orvelle-art-viewer.exe"
timed build windows_make_zip
timed build windows_make_installer
toolkit_say "done: $out/pack/orvelle-art-viewer.exe, $out/dist/$(basename "$zip"), $out/dist/$(basename "$installer")"
