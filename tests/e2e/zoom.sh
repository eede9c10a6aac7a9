#!/usr/bin/env bash
# The art's zoom with real keys and the wheel: Ctrl+=, Ctrl++, Ctrl+- and
# Ctrl+0, and Ctrl with the wheel over the art area, each shown as
# art-render paints the same zoom; the window and the art area keep their
# pixels. At 120 dpi, where the display's own size is the 7 x 10 font.
# Usage: zoom.sh PROGRAM ART-RENDER
# shellcheck disable=SC2317 # checks called through e2e_poll and the like look unreachable
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
E2E_ART_RENDER=${2:-}
DPI=120
INFO=$E2E_PACK/quillfen.nfo

# zoomed STEPS WHAT: the art area shows the information at STEPS from the display's size.
zoomed() {
    E2E_ART_RENDER_OPTIONS=(--dpi "$DPI" --zoom "$1")
    e2e_check_true "$2: the art shows as art-render --zoom $1 paints it" \
        e2e_shot_until "zoom$1" e2e_art_matches "$INFO"
}

e2e_start_xvfb
e2e_set_dpi "$DPI"
e2e_launch SDL_AUDIODRIVER=nosuchdriver
e2e_wait_main
xdotool mousemove 1020 760
xdotool windowfocus --sync "$E2E_MAIN_ID"
zoomed 0 "at start"
xdotool key ctrl+equal
zoomed 1 "Ctrl+="
xdotool key ctrl+plus
zoomed 2 "Ctrl++"
xdotool key ctrl+minus
zoomed 1 "Ctrl+-"
xdotool key ctrl+0
zoomed 0 "Ctrl+0"
# Held: each repeat a step, the smallest size the end.
xdotool key --delay 30 ctrl+minus ctrl+minus ctrl+minus ctrl+minus
zoomed -1 "Ctrl+- held past the smallest size"
e2e_move $((E2E_ART_AREA[0] + 100)) $((E2E_ART_AREA[1] + 100))
xdotool keydown ctrl click 4 click 4 keyup ctrl
zoomed 1 "Ctrl with the wheel turned up twice"
read -r _ _ _ width height < <(e2e_main_window)
e2e_check "the window keeps its size" "${width}x${height}" "${E2E_W}x${E2E_H}"
e2e_close
e2e_finish
