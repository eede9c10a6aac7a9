#!/usr/bin/env bash
# The display's scale changes while the viewer runs: 96 -> 144 -> 96 dpi.
# After each change the window's pixels equal those of a viewer started at
# that scale with the same choices (an art file shown, scrolled, a colour
# scheme), and it keeps its place and size.
# On X11 the desktop's XSETTINGS value Xft/DPI changes (xsettingsd serves
# it). Under wine (E2E_RUNNER=wine) the helper DPICHANGE_EXE sends the window
# Windows' messages of a move to a monitor of another scale; a start at a
# scale is wine's LogPixels setting.
# Usage: scalechange.sh PROGRAM [DPICHANGE_EXE]
# shellcheck disable=SC2317 # checks called through e2e_poll and the like look unreachable
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
DPICHANGE=${2:-}
if [[ $E2E_RUNNER == wine ]]; then
    [[ -f $DPICHANGE ]] || e2e_abort "no scale-change helper given"
fi

KETTRO=(192 137)
ART=(250 350)
SETTINGS=$E2E_TMP/xsettings
XSETTINGSD_PID=

stop_xsettingsd() {
    [[ -z $XSETTINGSD_PID ]] || kill "$XSETTINGSD_PID" 2>/dev/null
    wait "$XSETTINGSD_PID" 2>/dev/null
    XSETTINGSD_PID=
}
trap 'stop_xsettingsd; e2e_cleanup' EXIT

# The desktop's scale as XSETTINGS carries it (dots per inch x 1024); a
# running daemon reads its file again on SIGHUP and tells every client.
set_xsettings_scale() {
    echo "Xft/DPI $(($1 * 1024))" >"$SETTINGS"
    if [[ -z $XSETTINGSD_PID ]]; then
        xsettingsd -c "$SETTINGS" 2>>"$E2E_TMP/xsettingsd.log" &
        XSETTINGSD_PID=$!
        # It owns the settings selection before any client starts.
        e2e_poll 10 grep -q 'Took ownership' "$E2E_TMP/xsettingsd.log" ||
            e2e_abort "xsettingsd did not start: $(tail -n 1 "$E2E_TMP/xsettingsd.log")"
    else
        kill -HUP "$XSETTINGSD_PID"
    fi
}

SCALE_NOW=
# start_scale DPI: the scale a viewer started now finds.
start_scale() {
    if [[ $E2E_RUNNER == wine ]]; then e2e_set_dpi "$1"; else set_xsettings_scale "$1"; fi
    SCALE_NOW=$1
}

# change_scale DPI: the scale changes under the running viewer.
change_scale() {
    if [[ $E2E_RUNNER == wine ]]; then
        e2e_log "      window after the messages: $("$E2E_WINE" "$DPICHANGE" "$1" "$SCALE_NOW" 2>&1 | tr -d '\r')"
    else
        set_xsettings_scale "$1"
    fi
    SCALE_NOW=$1
}

# A menu's first item, once the menu opened by the click at X Y is there.
choose_first_item() {
    local before
    before=$(e2e_window_ids)
    e2e_click_at "$1" "$2"
    e2e_wait_popup "$before" || e2e_abort "a click at $1,$2 opens a menu"
    read -r _ menu_x menu_y _ _ <<<"$E2E_POPUP"
    xdotool mousemove $((menu_x + 30)) $((menu_y + 8)) click 1
    e2e_poll "$E2E_WAIT" e2e_gone "${E2E_POPUP%% *}" || e2e_abort "the menu closes after a choice"
}

# The user's choices: Kettro's first art file, scrolled down 4 wheel steps,
# the first colour scheme; the pointer then rests outside the window.
make_choices() {
    choose_first_item "${KETTRO[@]}"
    e2e_move "${ART[@]}"
    xdotool click --repeat 4 --delay 50 5
    choose_first_item "${ART[@]}"
    e2e_move "${ART[@]}"
    xdotool mousemove 1020 760
}

# window_shot NAME: the main window's pixels alone, as a PNG; prints its file.
window_shot() {
    local file=$E2E_TMP/$1.png
    import -window root -crop "${E2E_W}x${E2E_H}+${E2E_X}+${E2E_Y}" +repage "$file"
    echo "$file"
}

same_picture() { [[ $(compare -metric AE "$1" "$2" null: 2>&1) == 0 ]]; }
# The window holds still: two pictures in a row are equal.
settled() { sleep 0.3 && same_picture "$1" "$(window_shot settle)"; }

# reference DPI: a viewer started at that scale, with the choices made.
reference() {
    start_scale "$1"
    e2e_launch SDL_AUDIODRIVER=nosuchdriver
    e2e_wait_main
    make_choices
    e2e_shots_until window_shot "ref$1-now" settled || e2e_abort "a viewer started at $1 dpi settles"
    cp "$E2E_SHOT" "$E2E_TMP/ref$1.png"
    e2e_close
}

e2e_start_xvfb
reference 144
reference 96
e2e_check_true "the two scales look different (the glyphs are larger at 144 dpi)" \
    test "$(compare -metric AE "$E2E_TMP/ref96.png" "$E2E_TMP/ref144.png" null: 2>&1)" != 0

e2e_launch SDL_AUDIODRIVER=nosuchdriver
e2e_wait_main
make_choices
place="$E2E_X $E2E_Y $E2E_W $E2E_H"
e2e_check_true "at 96 dpi the running viewer looks as one started at 96 dpi" \
    e2e_shots_until window_shot run96 same_picture "$E2E_TMP/ref96.png"
for dpi in 144 96; do
    change_scale "$dpi"
    e2e_check_true "after a change to $dpi dpi the window looks as one started at $dpi dpi" \
        e2e_shots_until window_shot "run$dpi-changed" same_picture "$E2E_TMP/ref$dpi.png"
    e2e_main_window >/dev/null && read -r _ x y w h < <(e2e_main_window)
    e2e_check "after a change to $dpi dpi the window keeps its place and size" "$x $y $w $h" "$place"
done
e2e_close
e2e_finish
