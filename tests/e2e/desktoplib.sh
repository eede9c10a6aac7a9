#!/usr/bin/env bash
# shellcheck disable=SC2034 # the variables set here are read by the scripts
# Helpers for the end-to-end tests with real desktop clients: a private
# session bus with the accessibility bus a screen reader uses (AT-SPI, read
# and driven by a11y.py), and a Wayland compositor without a screen (weston's
# headless backend). Sourced after lib.sh, by a script that runs inside a
# session bus of its own (dbus-run-session); every folder, socket, display
# and bus is the test's own, so the tests run beside the others.

E2E_A11Y="/usr/bin/python3 $(dirname "${BASH_SOURCE[0]}")/a11y.py"
E2E_A11Y_PID=
E2E_WESTON_PID=

e2e_desktop_cleanup() {
    [[ -z $E2E_PID ]] || e2e_stop_viewer
    local pid
    for pid in $E2E_A11Y_PID $E2E_WESTON_PID; do
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    E2E_A11Y_PID='' E2E_WESTON_PID=''
    e2e_cleanup
}
trap e2e_desktop_cleanup EXIT

# The runtime folder of this test's clients: the accessibility bus and the
# compositor put their sockets there.
E2E_RUNTIME=$E2E_TMP/runtime
mkdir -m 700 "$E2E_RUNTIME"

# Starts the accessibility bus on the session bus and turns accessibility on
# as a screen reader does. Settings stay in memory, never in the user's.
e2e_start_a11y() {
    XDG_RUNTIME_DIR=$E2E_RUNTIME GSETTINGS_BACKEND=memory /usr/libexec/at-spi-bus-launcher --launch-immediately \
        >>"$E2E_TMP/a11y.log" 2>&1 &
    E2E_A11Y_PID=$!
    # Asked before the launcher owns its name, the bus would start one of its own.
    e2e_poll "$E2E_WAIT" e2e_a11y_bus_up || e2e_abort "the accessibility bus did not start: $(cat "$E2E_TMP/a11y.log")"
    e2e_poll "$E2E_WAIT" e2e_a11y_turn_on || e2e_abort "the accessibility bus did not start: $(cat "$E2E_TMP/a11y.log")"
}

e2e_a11y_bus_up() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}

e2e_a11y_turn_on() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
        string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null 2>&1 &&
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Get \
            string:org.a11y.Status string:IsEnabled 2>/dev/null | grep -q 'boolean true'
}

# e2e_a11y COMMAND...: runs a11y.py; its checks are counted with this script's.
e2e_a11y() {
    local output code=0
    output=$($E2E_A11Y "$@" 2>&1) || code=$?
    printf '%s\n' "$output" >&2
    E2E_FAILURES=$((E2E_FAILURES + $(grep -c '^FAIL' <<<"$output")))
    ((code == 0 || $(grep -c '^FAIL' <<<"$output") > 0)) || e2e_fail "a11y.py $1 ended with code $code"
    return "$code"
}

# An artist's art files as its menu lists them: by name, without extension.
art_items() {
    find "$E2E_PACK/$1" -maxdepth 1 -type f \( -name '*.asc' -o -name '*.nfo' \) -printf '%f\n' |
        LC_ALL=C sort | sed 's/\.\(asc\|nfo\)$//' | paste -sd,
}

# ---------------------------------------------------------------- weston

# The compositor's one output: a little larger than the main window, which
# the desktop shell places where it likes within it.
E2E_OUTPUT=(640 680)

# e2e_start_weston NAME [--xwayland | --x11-window | --scale=N]: a headless
# weston with its desktop shell, a plain background and no panel; or, with
# --x11-window, the same weston shown as a window on the X display (DISPLAY),
# which gives it the X display's pointer and keyboard; or, with --scale=N, an
# output whose scale is N (its size E2E_OUTPUT in logical pixels, N times that
# in its own). Sets WAYLAND_DISPLAY, and with --xwayland E2E_XWAYLAND_DISPLAY.
e2e_start_weston() {
    local name=$1 backend=headless-backend.so options=()
    case ${2:-} in
    --xwayland) options+=(--xwayland) ;;
    --x11-window) backend=x11-backend.so ;;
    --scale=*) options+=("$2") ;;
    esac
    local config=$E2E_TMP/weston-$name.ini log=$E2E_TMP/weston-$name.log
    printf '[shell]\npanel-position=none\nbackground-color=0xff102030\n' >"$config"
    export WAYLAND_DISPLAY=orvelle-$name-$$
    XDG_RUNTIME_DIR=$E2E_RUNTIME weston --backend="$backend" --use-pixman --debug --config="$config" \
        --socket="$WAYLAND_DISPLAY" --width="${E2E_OUTPUT[0]}" --height="${E2E_OUTPUT[1]}" --idle-time=0 "${options[@]}" >"$log" 2>&1 &
    E2E_WESTON_PID=$!
    e2e_poll "$E2E_WAIT" test -S "$E2E_RUNTIME/$WAYLAND_DISPLAY" || e2e_abort "weston did not start: $(cat "$log")"
    E2E_XWAYLAND_DISPLAY=
    if [[ ${options[*]} == --xwayland ]]; then
        e2e_poll "$E2E_WAIT" grep -q 'xserver listening on display' "$log" || e2e_abort "XWayland did not start: $(cat "$log")"
        E2E_XWAYLAND_DISPLAY=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$log" | head -n 1)
    fi
}

e2e_stop_weston() {
    kill "$E2E_WESTON_PID" 2>/dev/null
    wait "$E2E_WESTON_PID" 2>/dev/null
    E2E_WESTON_PID=
    unset WAYLAND_DISPLAY
}

# e2e_weston_shot NAME: the compositor's output as a PNG; prints its file.
# weston-screenshooter writes into the folder it runs in.
e2e_weston_shot() {
    local folder=$E2E_TMP/shots-$1 file
    rm -rf "$folder"
    mkdir -p "$folder"
    (cd "$folder" && XDG_RUNTIME_DIR=$E2E_RUNTIME timeout 20 weston-screenshooter >/dev/null 2>&1) || return 1
    local shots=("$folder"/*.png)
    file=${shots[0]}
    [[ -f $file ]] || return 1
    # Opaque, as the screen shows it: the checks compare plain colours.
    convert "$file" -alpha off "$E2E_TMP/$1.png" || return 1
    echo "$E2E_TMP/$1.png"
}

# e2e_weston_shot_until NAME TEST [ARGS...]: as e2e_shot_until, with the
# compositor's screenshots.
e2e_weston_shot_until() { e2e_shots_until e2e_weston_shot "$@"; }

# The skin shows on the screen: finds where the compositor placed the main
# window, from a corner of the skin that no control covers, and sets E2E_X
# and E2E_Y to it.
e2e_shot_shows_skin() {
    local corner=40 result
    local search="$((E2E_OUTPUT[0] - 537 + corner))x$((E2E_OUTPUT[1] - 582 + corner))+0+0"
    result=$(compare -metric AE -subimage-search "$1[$search]" "${E2E_SKIN}[${corner}x${corner}+0+0]" null: 2>&1)
    [[ $result =~ ^0\ @\ ([0-9]+),([0-9]+)$ ]] || return 1
    E2E_X=${BASH_REMATCH[1]} E2E_Y=${BASH_REMATCH[2]}
}

# e2e_changed_corner BEFORE AFTER [WIDTH HEIGHT X Y]: "x y", the top-left
# corner of what changed on the screen between two screenshots, within the
# given region if one is given (the corner is still in screen coordinates);
# fails when nothing did.
e2e_changed_corner() {
    local region="" dx=0 dy=0
    if (($# == 6)); then
        region="[$3x$4+$5+$6]" dx=$5 dy=$6
    fi
    convert "$1$region" "$2$region" -compose difference -composite -depth 8 txt:- |
        awk -v dx="$dx" -v dy="$dy" 'NR > 1 && toupper($3) != "#000000" {
            split($1, p, /[,:]/)
            if (!found || p[1] < left) left = p[1]
            if (!found || p[2] < top) top = p[2]
            found = 1 }
            END { if (found) print left + dx, top + dy; exit !found }'
}
