#!/usr/bin/env bash
# Writes docs/screenshot.png: the real main window showing the pack's
# information, taken from the program in a private Xvfb so that the README's
# picture stays true to the program. With a DPI, the display has that scale
# and the picture is docs/screenshot-DPIdpi.png.
# Usage: scripts/make-screenshot.sh [BUILD_DIR [DPI]]
# Without a build folder it sets up and builds into build/, as run.sh does.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-}"
# Xvfb, xdotool and ImageMagick, as the end-to-end tests use them.
"$root/scripts/setup.sh" test
if [[ -z $build ]]; then
  build="$root/build"
  "$root/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=Release -DORVELLE_TESTS=OFF -DORVELLE_BENCH=OFF
fi
dpi="${2:-}"
output="$root/docs/screenshot${dpi:+-${dpi}dpi}.png"

# The end-to-end helpers check their own steps; they do not run under -e.
set +e
# shellcheck source=tests/e2e/lib.sh
source "$root/tests/e2e/lib.sh" "$build/pack/orvelle-art-viewer"
E2E_ART_RENDER="$build/tools/art-render"

e2e_start_xvfb
if [[ -n $dpi ]]; then
  e2e_set_dpi "$dpi"
  E2E_ART_RENDER_OPTIONS=(--dpi "$dpi")
fi
# The pointer waits in the screen's corner, away from every hotspot.
xdotool mousemove 1023 767
# shellcheck disable=SC2119 # the default settings: the silent sound driver
e2e_launch
e2e_wait_main
e2e_shot_until window e2e_art_matches "$E2E_PACK/quillfen.nfo" ||
    e2e_abort "the art area did not show the pack's information text"
mkdir -p "$(dirname "$output")"
# -strip leaves out the time stamps, so an unchanged window gives the same file.
convert "$E2E_SHOT" -crop "${E2E_W}x${E2E_H}+${E2E_X}+${E2E_Y}" +repage -strip "$output" ||
    e2e_abort "could not write $output"
e2e_log "wrote $output ($(identify -format '%wx%h' "$output"))"
e2e_close
e2e_finish
