#!/usr/bin/env bash
# The main window without a pointer, with real key events: Tab's highlight
# on Kettro, Enter opens its menu where a click opens it, Down and Enter
# show a file as art-render paints it; Page Down scrolls; Shift+F10 opens
# the colour menu at the art area's corner and Enter chooses a scheme;
# Ctrl+C leaves the art on the clipboard as Unicode; Escape takes the
# highlight away; Enter on the close hotspot ends the program. Under wine
# (E2E_RUNNER=wine) the short way through: Tab, Enter, a file shown, Alt+F4.
# Usage: keyboard.sh PROGRAM ART-RENDER ART-TEXT
# shellcheck disable=SC2317 # checks called through e2e_poll and the like look unreachable
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
E2E_ART_RENDER=${2:-}
ART_TEXT=${3:-}

KETTRO_FIRST=160 KETTRO_LAST=220

# kettro_lines COLOUR SHOT: both of Kettro's frame lines are wholly that colour.
kettro_lines() {
    local width=$((KETTRO_LAST - KETTRO_FIRST + 1))
    [[ $(e2e_colours "$2" "$KETTRO_FIRST" 120 "$width" 1) == "$1" &&
        $(e2e_colours "$2" "$KETTRO_FIRST" 154 "$width" 1) == "$1" ]]
}

# keys KEY...: to the window that has the keyboard (a pop-up menu grabs it).
keys() { e2e_keys_to "$E2E_MAIN_ID" "$@"; }

# menu_by_key KEY...: the keys open a pop-up menu; sets E2E_POPUP.
menu_by_key() {
    local before
    before=$(e2e_window_ids)
    keys "$@"
    e2e_wait_popup "$before"
}

# art_shows FILE: the art area shows the file as art-render paints it.
art_shows() {
    e2e_shot_until "art-$(basename "$1")" e2e_art_matches "$1"
    case $? in
    0) e2e_pass "the art area shows $(basename "$1") as art-render paints it" ;;
    *) e2e_fail "the art area shows $(basename "$1") as art-render paints it" ;;
    esac
}

art_differs() {
    local x=$((E2E_X + E2E_ART_AREA[0])) y=$((E2E_Y + E2E_ART_AREA[1])) geometry
    geometry="${E2E_ART_AREA[2]}x${E2E_ART_AREA[3]}+$x+$y"
    [[ $(compare -metric AE "$1[$geometry]" "$2[$geometry]" null: 2>&1) != 0 ]]
}

area_white() { test "$(e2e_count "$1" "${E2E_ART_AREA[@]}" "$E2E_WHITE")" -ge $((515 * 391 / 2)); }

# Without a sound device nothing animates and the music switch is not
# offered: Tab goes from the artists to the information.
e2e_start_xvfb
e2e_launch SDL_AUDIODRIVER=nosuchdriver
e2e_wait_main
# The pointer well away from the window, so no hover takes the highlight.
xdotool mousemove 1020 760
[[ $E2E_RUNNER == wine ]] || xdotool windowfocus --sync "$E2E_MAIN_ID"

mapfile -t KETTRO < <(find "$E2E_PACK/kettro" -maxdepth 1 -name '*.asc' -printf '%f\n' | LC_ALL=C sort)

# --- Tab to Kettro, Enter: its menu at the click's corner, first item active
keys Tab Tab
e2e_check_true "two Tabs light Kettro's frame lines" e2e_shot_until tabbed kettro_lines "$E2E_WHITE"
if menu_by_key Return; then
    read -r _ menu_x menu_y _ _ <<<"$E2E_POPUP"
    e2e_check_true "Kettro's menu opens 3-4 px left of the lower line's start ($menu_x)" \
        e2e_near "$menu_x" $((E2E_X + KETTRO_FIRST - 3)) 1
    e2e_check "Kettro's menu opens 1 px below the lower line" "$menu_y" $((E2E_Y + 155))
    # The first item is active, so Down chooses the second.
    keys Down Return
    e2e_poll "$E2E_WAIT" e2e_gone "${E2E_POPUP%% *}" || e2e_fail "Enter closes the menu"
    art_shows "$E2E_PACK/kettro/${KETTRO[1]}"
else
    e2e_fail "Enter on Kettro opens its menu"
fi

if [[ $E2E_RUNNER == wine ]]; then
    xdotool key --window "$E2E_MAIN_ID" alt+F4
    e2e_wait_exit || e2e_stop_viewer
    e2e_check "Alt+F4 ends the program with exit code 0" "$E2E_EXIT" 0
    e2e_finish
fi

# --- Enter again: the first item, the long file; Page Down scrolls it
if menu_by_key Return; then
    keys Return
    art_shows "$E2E_PACK/kettro/${KETTRO[0]}"
    top=$E2E_SHOT
    keys Next
    e2e_check_true "Page Down scrolls the art area" e2e_shot_until scrolled art_differs "$top"
    keys Home
    e2e_check_true "Home scrolls back to the top" e2e_shot_until top e2e_art_matches "$E2E_PACK/kettro/${KETTRO[0]}"
else
    e2e_fail "Enter on Kettro opens its menu again"
fi

# --- Ctrl+C: the art on the X clipboard as Unicode
keys ctrl+c
e2e_art_unicode "$ART_TEXT" "$E2E_PACK/kettro/${KETTRO[0]}" >"$E2E_TMP/expected.txt"
copied() {
    timeout 10 xclip -selection clipboard -o >"$E2E_TMP/copied.txt" 2>"$E2E_TMP/xclip.log" &&
        cmp -s "$E2E_TMP/expected.txt" "$E2E_TMP/copied.txt"
}
COPIED="Ctrl+C leaves ${KETTRO[0]} on the clipboard as Unicode ($(wc -c <"$E2E_TMP/expected.txt") bytes of UTF-8)"
if e2e_poll "$E2E_WAIT" copied; then
    e2e_pass "$COPIED"
else
    # What xclip said (an empty clipboard, or xclip missing) or what it read.
    e2e_fail "$COPIED: $(tail -n 1 "$E2E_TMP/xclip.log") (read $(wc -c <"$E2E_TMP/copied.txt") bytes)"
fi

# --- Shift+F10: the colour menu at the art area's corner; Enter chooses Black/White
if menu_by_key shift+F10; then
    read -r _ menu_x menu_y _ _ <<<"$E2E_POPUP"
    e2e_check "Shift+F10 opens the colour menu at the art area's top-left corner" "$menu_x,$menu_y" \
        "$((E2E_X + E2E_ART_AREA[0])),$((E2E_Y + E2E_ART_AREA[1]))"
    keys Return
    e2e_check_true "Enter on its first item, Black/White, turns the art area white" e2e_shot_until white area_white
else
    e2e_fail "Shift+F10 opens the colour menu"
fi

# --- Escape takes the highlight away
keys Escape
e2e_check_true "Escape turns Kettro's lines back to black" e2e_shot_until escaped kettro_lines "$E2E_BLACK"

# --- Shift+Tab round the front to the close hotspot; Enter ends the program
keys shift+Tab shift+Tab Return
e2e_wait_exit || { e2e_fail "Enter on the close hotspot ends the program"; e2e_stop_viewer; }
e2e_check "exit code after Enter on the close hotspot" "$E2E_EXIT" 0

e2e_finish
