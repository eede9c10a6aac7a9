#!/usr/bin/env bash
# A display of more than 96 dpi: the main window keeps its pixel size, the
# artist hotspots light up the same pixels as at 96 dpi, and the art area
# draws the information text as art-render does at that dpi: whole-pixel
# cells with glyphs drawn for them.
# Usage: highdpi.sh PROGRAM DPI ART-RENDER
# shellcheck disable=SC2317 # checks called through e2e_poll and the like look unreachable
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
DPI=$2
E2E_ART_RENDER=${3:-}

# Middles of the five artist hotspots: Zorrid-, Kettro, vEnDrak, Flannock, qvt.
HOTSPOTS=("112 137" "192 137" "282 137" "376 137" "440 137")
KETTRO=(192 137)
BODY=(300 60)

gold_text() { (($(e2e_count "$1" "${E2E_ART_AREA[@]}" "$E2E_GOLD") >= 5000)); }

# The rows of the frame lines hold no white while nothing is lit.
lines_lit() { [[ $(e2e_count "$1" 55 120 420 1 "$E2E_WHITE") != 0 || $(e2e_count "$1" 55 154 420 1 "$E2E_WHITE") != 0 ]]; }
lines_unlit() { ! lines_lit "$1"; }

# measure DPI: starts the viewer and writes to $E2E_TMP/dpiDPI.* the window
# size, the pixels each hotspot lights and the height of Kettro's menu.
measure() {
    local name=dpi$1 rest hotspot
    # The pointer waits away from the window, which opens at the screen's
    # top-left corner: at the screen's middle it would rest on the art area's
    # scroll bar, whose hover look could go only after the shot at rest.
    xdotool mousemove 1020 760
    e2e_launch SDL_AUDIODRIVER=nosuchdriver
    e2e_wait_main
    echo "${E2E_W}x${E2E_H}" >"$E2E_TMP/$name.size"
    e2e_shot_until "$name-art" gold_text || e2e_fail "$name: the information text shows"
    e2e_pixels "$E2E_SHOT" "${E2E_ART_AREA[@]}" | md5sum >"$E2E_TMP/$name.art"
    E2E_ART_RENDER_OPTIONS=(--dpi "$1")
    e2e_check_true "at $1 dpi the art area shows the information as art-render --dpi $1 paints it" \
        e2e_art_matches "$E2E_PACK/quillfen.nfo" "$E2E_SHOT"
    e2e_move "${BODY[@]}"
    e2e_shot_until "$name-rest" lines_unlit || e2e_fail "$name: frame lines unlit at rest"
    rest=$E2E_SHOT
    for hotspot in "${HOTSPOTS[@]}"; do
        e2e_move "${hotspot% *}" "${hotspot#* }"
        e2e_shot_until "$name-hover" lines_lit || e2e_fail "$name: hotspot at $hotspot lights up"
        echo "hotspot at $hotspot: $(e2e_changed "$rest" "$E2E_SHOT" | sort | tr '\n' ' ')"
        e2e_move "${BODY[@]}"
        e2e_shot_until "$name-rest2" lines_unlit || e2e_fail "$name: hotspot at $hotspot goes out"
    done >"$E2E_TMP/$name.lines"
    local before
    before=$(e2e_window_ids)
    e2e_click_at "${KETTRO[@]}"
    e2e_wait_popup "$before" || e2e_fail "$name: Kettro's menu opens"
    echo "$E2E_POPUP" | cut -d' ' -f5 >"$E2E_TMP/$name.menu"
    [[ -z $E2E_POPUP ]] || e2e_dismiss_popup "$E2E_POPUP" || e2e_fail "$name: Escape closes Kettro's menu"
    e2e_close
}

e2e_start_xvfb
measure 96
e2e_set_dpi "$DPI"
e2e_check "the desktop reports the new scale" "$(e2e_dpi)" "$DPI"
measure "$DPI"

e2e_check "main window size at $DPI dpi" "$(cat "$E2E_TMP/dpi$DPI.size")" 537x582
# The art area's font keeps its size in points, so at a higher scale the same
# text covers more pixels and the area looks different.
e2e_check_true "the program sees $DPI dpi: the art area's text is drawn larger" \
    test "$(cat "$E2E_TMP/dpi$DPI.art")" != "$(cat "$E2E_TMP/dpi96.art")"
# Wine draws menus with a substitute font of a fixed pixel size; the menu
# text grows only on a native desktop.
[[ $E2E_RUNNER == wine ]] || e2e_check_true "the program sees $DPI dpi: its menu text is taller ($(cat "$E2E_TMP/dpi96.menu") -> $(cat "$E2E_TMP/dpi$DPI.menu") px)" \
    test "$(cat "$E2E_TMP/dpi$DPI.menu")" -gt "$(cat "$E2E_TMP/dpi96.menu")"
while read -r line96 && read -r lineDpi <&3; do
    e2e_check "at $DPI dpi the ${line96%%:*} lights the same pixels as at 96 dpi" "$lineDpi" "$line96"
done <"$E2E_TMP/dpi96.lines" 3<"$E2E_TMP/dpi$DPI.lines"
e2e_check_true "each hotspot lit two lines at 96 dpi" \
    test "$(grep -c ',120 .*,154 ' "$E2E_TMP/dpi96.lines")" -eq 5

e2e_finish
