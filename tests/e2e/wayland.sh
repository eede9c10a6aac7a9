#!/usr/bin/env bash
# The viewer on a Wayland desktop: weston without a screen (headless backend,
# desktop shell), the viewer started with WAYLAND_DISPLAY set and no
# QT_QPA_PLATFORM, once with XWayland offered (the viewer takes it) and once
# without (the viewer is a native Wayland client). On each path the window
# shows its skin, Kettro's button pressed through AT-SPI opens its menu with
# the artist's files, the item chosen through AT-SPI shows in the art area,
# and Close ends the program.
# What a headless weston cannot show: it has no input devices, so pointer
# drags cannot be driven, and a pop-up opened without any input event becomes
# a window of its own that the shell places; weston's X window manager places
# XWayland windows without telling the X clients where. So there, where the
# menu shows is logged, not checked; the native path is then run once more
# with weston shown in a private Xvfb, whose pointer it takes, to check the
# menu's place and the drag with real pointer events (tst_dragging checks
# the decision behind the drag).
# An output whose scale is 2 (a high-density screen): the compositor draws the
# native window at twice its size; halved again, it shows whole, skin and art
# area, as at scale 1.
# Usage: wayland.sh PROGRAM ART-RENDER
# shellcheck disable=SC2317 # checks called through e2e_poll and the like look unreachable
if [[ -z ${ORVELLE_E2E_PRIVATE_BUS:-} ]]; then
    ORVELLE_E2E_PRIVATE_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
# shellcheck source=tests/e2e/desktoplib.sh
source "$(dirname "$0")/desktoplib.sh"
E2E_ART_RENDER=${2:-}

KETTRO_MENU=(157 155)

unset DISPLAY QT_QPA_PLATFORM
e2e_start_a11y

# run_path NAME [--xwayland]
run_path() {
    local path=$1 before
    e2e_start_weston "$path" "${2:-}"
    # Without a sound device nothing animates: only the menu changes the screen.
    # The session says it is Wayland, as GNOME's and KDE's do.
    local settings=(XDG_RUNTIME_DIR="$E2E_RUNTIME" WAYLAND_DISPLAY="$WAYLAND_DISPLAY" XDG_SESSION_TYPE=wayland
        SDL_AUDIODRIVER=nosuchdriver)
    [[ -z $E2E_XWAYLAND_DISPLAY ]] || settings+=(DISPLAY="$E2E_XWAYLAND_DISPLAY")
    e2e_launch "${settings[@]}"

    e2e_weston_shot_until "$path-start" e2e_shot_shows_skin || e2e_abort "$path: the window's skin does not show"
    e2e_pass "$path: the main window shows its skin (placed by the compositor at $E2E_X,$E2E_Y)"
    if [[ -n $E2E_XWAYLAND_DISPLAY ]]; then
        local id
        id=$(DISPLAY=$E2E_XWAYLAND_DISPLAY e2e_poll "$E2E_WAIT" xdotool search --onlyvisible --name "$E2E_TITLE" &&
            DISPLAY=$E2E_XWAYLAND_DISPLAY xdotool search --onlyvisible --name "$E2E_TITLE" | head -n 1)
        if e2e_check_true "$path: the viewer took XWayland (its window is an X11 window)" test -n "$id"; then
            local X Y
            eval "$(DISPLAY=$E2E_XWAYLAND_DISPLAY xdotool getwindowgeometry --shell "$id" | grep -E '^[XY]=')"
            e2e_log "      the X server has the window at $X,$Y, the compositor shows it at $E2E_X,$E2E_Y"
        fi
    else
        e2e_check "$path: the viewer is a native Wayland client (no X display)" "${DISPLAY:-}" ""
    fi

    # The whole window is painted before the press.
    e2e_weston_shot_until "$path-painted" area_painted || e2e_fail "$path: the art area shows the information text"
    before=$E2E_SHOT
    local first pause=$E2E_TMP/$path-menu
    first=$(art_items kettro | cut -d, -f1)
    # The menu stays open while the screen is looked at, then the item is chosen.
    e2e_a11y menu Kettro --items "$(art_items kettro)" --pause "$pause" --choose "$first" &
    local chooser=$!
    if e2e_poll "$E2E_WAIT" test -e "$pause.open" &&
        e2e_weston_shot_until "$path-menu" menu_shows "$before"; then
        e2e_pass "$path: Kettro's menu shows on the screen"
        # Where it shows is not checked here: see the file's head.
        local menu_x menu_y
        read -r menu_x menu_y < <(e2e_changed_corner "$before" "$E2E_SHOT")
        e2e_log "      the menu shows at $((menu_x - E2E_X)),$((menu_y - E2E_Y)) in the window" \
            "(the layout puts it at ${KETTRO_MENU[0]},${KETTRO_MENU[1]})"
    else
        e2e_fail "$path: Kettro's menu shows on the screen"
    fi
    touch "$pause.go"
    wait "$chooser" || e2e_fail "$path: Kettro's menu through AT-SPI"
    e2e_weston_shot_until "$path-art" e2e_art_matches "$E2E_PACK/kettro/$first.asc" ||
        e2e_fail "$path: the item chosen through AT-SPI shows in the art area"

    e2e_a11y press Close
    e2e_wait_exit || e2e_fail "$path: pressing Close ends the program"
    e2e_check "$path: exit code after Close" "$E2E_EXIT" 0
    e2e_stop_weston
}

# The same native path with a pointer: weston shown as a window on a private
# Xvfb takes the X pointer as its own, so the viewer gets real pointer events
# there. A click on Kettro opens the menu at its corner, an item clicked
# shows in the art area, a drag of the body moves the window with the
# pointer (the compositor moves it), and the close hotspot ends the program.
run_pointer_path() {
    local path=wayland-pointer before
    e2e_start_xvfb
    e2e_start_weston "$path" --x11-window
    e2e_poll "$E2E_WAIT" e2e_window_sized "${E2E_OUTPUT[@]}" >/dev/null || e2e_abort "$path: weston's window did not appear"
    read -r _ OUTPUT_X OUTPUT_Y _ _ < <(e2e_window_sized "${E2E_OUTPUT[@]}")
    # The X display is weston's alone: the viewer must not see it.
    e2e_launch XDG_RUNTIME_DIR="$E2E_RUNTIME" WAYLAND_DISPLAY="$WAYLAND_DISPLAY" XDG_SESSION_TYPE=wayland DISPLAY= \
        SDL_AUDIODRIVER=nosuchdriver
    park
    output_shot_until "$path-start" e2e_shot_shows_skin || e2e_abort "$path: the window's skin does not show"
    e2e_pass "$path: the main window shows its skin (placed by the compositor at $E2E_X,$E2E_Y)"
    e2e_check "$path: the viewer is a native Wayland client (no window on the X display)" \
        "$(xdotool search --name "$E2E_TITLE" 2>/dev/null | wc -l)" 0
    output_shot_until "$path-painted" area_painted || e2e_fail "$path: the art area shows the information text"
    before=$E2E_SHOT

    # The pointer reaches the viewer once the hotspot lights up under it. Its
    # light follows pointer moves, and entering the window is not one.
    pointer_move "${KETTRO_CENTRE[@]}"
    xdotool mousemove_relative -- 1 0
    output_shot_until "$path-hover" kettro_lit || e2e_fail "$path: Kettro lights up under the pointer"
    xdotool click 1
    park
    if output_shot_until "$path-menu" menu_in_band "$before"; then
        e2e_check "$path: Kettro's menu opens 1 px below the lower line, 3 px left of its start" \
            "$(band_corner "$before" "$E2E_SHOT")" "${KETTRO_MENU[*]}"
        local first
        first=$(art_items kettro | cut -d, -f1)
        pointer_click $((KETTRO_MENU[0] + 30)) $((KETTRO_MENU[1] + 8))
        park
        output_shot_until "$path-art" e2e_art_matches "$E2E_PACK/kettro/$first.asc" ||
            e2e_fail "$path: the item clicked shows in the art area"
    else
        e2e_fail "$path: a click on Kettro opens its menu"
    fi

    local from_x=$E2E_X from_y=$E2E_Y
    pointer_move "${BODY[@]}"
    xdotool mousedown 1
    xdotool mousemove_relative -- 20 15
    xdotool mousemove_relative -- 20 15
    xdotool mouseup 1
    park
    output_shot_until "$path-dragged" moved_to $((from_x + 40)) $((from_y + 30)) || true
    e2e_check "$path: dragging the body by 40,30 moves the window by it" \
        "$((E2E_X - from_x)),$((E2E_Y - from_y))" "40,30"

    pointer_click 460 31
    e2e_wait_exit || e2e_fail "$path: the close hotspot ends the program"
    e2e_check "$path: exit code after the close hotspot" "$E2E_EXIT" 0
    e2e_stop_weston
}

# The native path on an output of scale 2.
run_scaled_output() {
    local path=wayland-scale2
    e2e_start_weston "$path" --scale=2
    e2e_launch XDG_RUNTIME_DIR="$E2E_RUNTIME" WAYLAND_DISPLAY="$WAYLAND_DISPLAY" XDG_SESSION_TYPE=wayland DISPLAY= \
        SDL_AUDIODRIVER=nosuchdriver
    e2e_shots_until halved_shot "$path-start" e2e_shot_shows_skin ||
        e2e_abort "$path: the window's skin does not show at half the output's size"
    e2e_pass "$path: the compositor draws the window at twice its size (at $E2E_X,$E2E_Y in logical pixels)"
    e2e_check_true "$path: the window shows whole, to its bottom-right corner" \
        e2e_shots_until halved_shot "$path-whole" skin_corner_at $((E2E_X + 497)) $((E2E_Y + 566))
    e2e_check_true "$path: the art area shows the information text" e2e_shots_until halved_shot "$path-art" area_painted
    e2e_a11y press Close
    e2e_wait_exit || e2e_fail "$path: pressing Close ends the program"
    e2e_stop_weston
}

# The compositor's output halved, in logical pixels.
halved_shot() {
    local file
    file=$(e2e_weston_shot "$1-full") || return 1
    convert "$file" -filter point -resize 50% "$E2E_TMP/$1.png" || return 1
    echo "$E2E_TMP/$1.png"
}

# skin_corner_at X Y SHOT: the skin's bottom-right corner, below the art
# area, shows at X Y.
skin_corner_at() { [[ $(compare -metric AE "$3[40x16+$1+$2]" "${E2E_SKIN}[40x16+497+566]" null: 2>&1) == 0 ]]; }

KETTRO_CENTRE=(192 137)
BODY=(300 60)
# Rows between the artist row and the art area, where Kettro's menu opens
# and nothing else changes.
MENU_BAND=(100 155 300 16)

# The compositor's output as the X display shows it, in output coordinates.
output_shot() {
    local file=$E2E_TMP/$1.png
    import -window root -crop "${E2E_OUTPUT[0]}x${E2E_OUTPUT[1]}+$OUTPUT_X+$OUTPUT_Y" +repage -depth 8 "$file" || return 1
    echo "$file"
}
output_shot_until() { e2e_shots_until output_shot "$@"; }
pointer_move() { xdotool mousemove $((OUTPUT_X + E2E_X + $1)) $((OUTPUT_Y + E2E_Y + $2)); }
pointer_click() { pointer_move "$1" "$2" && xdotool click 1; }
# The pointer leaves the output through its far corner, off the window, where
# the compositor goes on drawing it and it changes nothing. Coming back, it
# enters the compositor's window anew, which the compositor needs to take it.
park() {
    xdotool mousemove $((OUTPUT_X + E2E_OUTPUT[0] - 4)) $((OUTPUT_Y + E2E_OUTPUT[1] - 4))
    xdotool mousemove $((OUTPUT_X + E2E_OUTPUT[0] + 20)) $((OUTPUT_Y + E2E_OUTPUT[1] + 20))
}
# band_corner BEFORE AFTER: "x y" in the window of what changed in the band.
band_corner() {
    local x y
    read -r x y < <(e2e_changed_corner "$1" "$2" "${MENU_BAND[2]}" "${MENU_BAND[3]}" \
        $((E2E_X + MENU_BAND[0])) $((E2E_Y + MENU_BAND[1])))
    [[ -n $x ]] || return 1
    echo "$((x - E2E_X)) $((y - E2E_Y))"
}
menu_in_band() { band_corner "$@" >/dev/null; }
# The upper frame line: the pointer drawn on the hotspot hides part of the lower.
kettro_lit() { [[ $(e2e_colours "$1" 160 120 61 1) == "$E2E_WHITE" ]]; }
# moved_to X Y SHOT: the window shows there now.
moved_to() { e2e_shot_shows_skin "$3" && [[ $E2E_X == "$1" && $E2E_Y == "$2" ]]; }

menu_shows() { e2e_changed_corner "$@" >/dev/null; }
area_painted() { (($(e2e_count "$1" "${E2E_ART_AREA[@]}" "$E2E_GOLD") >= 5000)); }

run_path xwayland --xwayland
run_path wayland
run_scaled_output
run_pointer_path

e2e_finish
