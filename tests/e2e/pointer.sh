#!/usr/bin/env bash
# The pointer on the main window: dragging the window, hover and press
# highlighting of an artist hotspot, the artist menu and its art, the colour
# menu.
# Usage: pointer.sh PROGRAM [ART-RENDER]
# shellcheck disable=SC2317 # checks called through e2e_poll and the like look unreachable
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
E2E_ART_RENDER=${2:-}

# Kettro's hotspot, its frame lines from x 160 to 220.
KETTRO_CENTRE=(192 137)
KETTRO_FIRST=160 KETTRO_LAST=220
BODY=(300 60)

# kettro_lines COLOUR SHOT: both frame lines are wholly that colour.
kettro_lines() {
    local width=$((KETTRO_LAST - KETTRO_FIRST + 1))
    [[ $(e2e_colours "$2" "$KETTRO_FIRST" 120 "$width" 1) == "$1" &&
        $(e2e_colours "$2" "$KETTRO_FIRST" 154 "$width" 1) == "$1" ]]
}

# art_differs BEFORE SHOT: the art area is not as it was.
art_differs() {
    local x=$((E2E_X + E2E_ART_AREA[0])) y=$((E2E_Y + E2E_ART_AREA[1])) geometry
    geometry="${E2E_ART_AREA[2]}x${E2E_ART_AREA[3]}+$x+$y"
    [[ $(compare -metric AE "$1[$geometry]" "$2[$geometry]" null: 2>&1) != 0 ]]
}

main_at() { e2e_main_window | awk -v x="$1" -v y="$2" '$2 == x && $3 == y { ok = 1 } END { exit !ok }'; }

# What changed from the resting screen is exactly the two frame lines.
check_only_lines_changed() {
    e2e_check "$1: the changed pixels are exactly Kettro's two frame lines" \
        "$(e2e_changed "$REST" "$E2E_SHOT" | sort | tr '\n' ' ')" \
        "$(e2e_hotspot_lines $KETTRO_FIRST $KETTRO_LAST | sort | tr '\n' ' ')"
}

# Without a sound device nothing on the window animates, so screenshots
# differ only where the pointer changed something.
e2e_start_xvfb
e2e_launch SDL_AUDIODRIVER=nosuchdriver
e2e_wait_main

# --- dragging the window body moves the window by the pointer's movement
drag() {
    local from_x=$E2E_X from_y=$E2E_Y
    e2e_move "${BODY[@]}"
    xdotool mousedown 1
    xdotool mousemove_relative -- $(($1 / 2)) $(($2 / 2))
    xdotool mousemove_relative -- $(($1 - $1 / 2)) $(($2 - $2 / 2))
    xdotool mouseup 1
    e2e_poll "$E2E_WAIT" main_at $((from_x + $1)) $((from_y + $2))
    e2e_wait_main
    e2e_check "dragging by $1,$2 moves the window by it" "$((E2E_X - from_x)),$((E2E_Y - from_y))" "$1,$2"
}
drag 40 30
drag -15 -10

# --- hover and press highlighting
e2e_move "${BODY[@]}"
e2e_shot_until rest kettro_lines "$E2E_BLACK" || e2e_fail "frame lines are black at rest"
REST=$E2E_SHOT

e2e_move "${KETTRO_CENTRE[@]}"
e2e_check_true "hover turns Kettro's frame lines white" e2e_shot_until hover kettro_lines "$E2E_WHITE"
check_only_lines_changed hover

e2e_move "${BODY[@]}"
e2e_check_true "moving onto the body turns them back to black" e2e_shot_until body kettro_lines "$E2E_BLACK"
e2e_check "back on the body the window looks as at rest" "$(e2e_changed "$REST" "$E2E_SHOT" | wc -l)" 0

e2e_move "${KETTRO_CENTRE[@]}"
xdotool mousedown 1
e2e_check_true "pressing on the hotspot turns the lines amber" e2e_shot_until press kettro_lines "$E2E_AMBER"
check_only_lines_changed press

# --- the artist menu: releasing the button is a click
before=$(e2e_window_ids)
xdotool mouseup 1
if e2e_wait_popup "$before"; then
    read -r _ menu_x menu_y _ _ <<<"$E2E_POPUP"
    e2e_log "      Kettro's menu at $menu_x,$menu_y"
    e2e_check_true "Kettro's menu opens 3-4 px left of the lower line's start ($menu_x)" \
        e2e_near "$menu_x" $((E2E_X + KETTRO_FIRST - 3)) 1
    e2e_check "Kettro's menu opens 1 px below the lower line" "$menu_y" $((E2E_Y + 155))
    # The first item: the folder's first file by name.
    before_art=$(e2e_shot before-art)
    xdotool mousemove $((menu_x + 30)) $((menu_y + 8)) click 1
    e2e_poll "$E2E_WAIT" e2e_gone "${E2E_POPUP%% *}" || e2e_fail "the menu closes after a choice"
    e2e_shot_until art-shown art_differs "$before_art" || e2e_fail "choosing k-descent.asc changes the art area"
    e2e_art_matches "$E2E_PACK/kettro/k-descent.asc" "$E2E_SHOT"
    case $? in
    0) e2e_pass "the art area shows k-descent.asc as art-render paints it" ;;
    2) e2e_check_true "the art area shows gold art" test "$(e2e_count "$E2E_SHOT" "${E2E_ART_AREA[@]}" "$E2E_GOLD")" -gt 1000 ;;
    *) e2e_fail "the art area shows k-descent.asc as art-render paints it" ;;
    esac
else
    e2e_fail "a click on Kettro opens a menu"
fi

e2e_move "${BODY[@]}"
e2e_check_true "after the menu the body restores the lines" e2e_shot_until body2 kettro_lines "$E2E_BLACK"

# --- the colour menu at the pointer; Black/White paints on white
area_white() { test "$(e2e_count "$1" "${E2E_ART_AREA[@]}" "$E2E_WHITE")" -ge $((515 * 391 / 2)); }
if area_white "$E2E_SHOT"; then e2e_fail "the art area is not white before Black/White"; fi
before=$(e2e_window_ids)
e2e_click_at 250 350
if e2e_wait_popup "$before"; then
    read -r _ menu_x menu_y _ _ <<<"$E2E_POPUP"
    e2e_check "the colour menu opens at the pointer" "$menu_x,$menu_y" "$((E2E_X + 250)),$((E2E_Y + 350))"
    xdotool mousemove $((menu_x + 30)) $((menu_y + 8)) click 1
    e2e_check_true "Black/White turns the art area's background white" e2e_shot_until white area_white
else
    e2e_fail "a click in the art area opens the colour menu"
fi

# --- after the colour menu the window stays put under the pointer: the
# click that opened the menu is not the start of a drag
e2e_move "${BODY[@]}"
e2e_move $((BODY[0] + 20)) $((BODY[1] + 10))
e2e_move "${KETTRO_CENTRE[@]}"
e2e_shot_until settled kettro_lines "$E2E_WHITE" ||
    e2e_log "      (Kettro's lines did not light up: the window is no longer under the pointer)"
e2e_check "the window stays put when the pointer crosses the body after the colour menu" \
    "$(e2e_main_window | cut -d' ' -f2,3)" "$E2E_X $E2E_Y"

e2e_finish
