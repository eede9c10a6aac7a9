#!/usr/bin/env bash
# The viewer on a Wayland desktop: weston without a screen (headless backend,
# desktop shell), the viewer started with WAYLAND_DISPLAY set and no
# QT_QPA_PLATFORM, once with XWayland offered (the viewer takes it) and once
# without (the viewer is a native Wayland client). On each path the window
# shows its skin, Kettro's button pressed through AT-SPI opens its menu with
# the artist's files, the item chosen through AT-SPI shows in the art area,
# and Close ends the program.
# What a headless weston cannot show: it has no input devices, so pointer
# drags cannot be driven (tst_dragging checks what the viewer decides on
# Wayland), and a pop-up opened without any input event becomes a window of
# its own that the shell places; weston's X window manager places XWayland
# windows without telling the X clients where. So where the menu shows is
# logged, not checked.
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
    local settings=(XDG_RUNTIME_DIR="$E2E_RUNTIME" WAYLAND_DISPLAY="$WAYLAND_DISPLAY" SDL_AUDIODRIVER=nosuchdriver)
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

menu_shows() { e2e_changed_corner "$@" >/dev/null; }
area_painted() { (($(e2e_count "$1" "${E2E_ART_AREA[@]}" "$E2E_GOLD") >= 5000)); }

run_path xwayland --xwayland
run_path wayland

e2e_finish
