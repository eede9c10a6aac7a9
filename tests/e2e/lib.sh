#!/usr/bin/env bash
# shellcheck disable=SC2034 # the variables set here are read by the scripts
# Shared helpers for the end-to-end tests: a private Xvfb, the viewer started
# in it, windows found with xdotool and pixels read with ImageMagick.
# Sourced by each test script; the script's first argument is the program.

set -u -o pipefail

# The tools the tests use are checked once, by the configure (scripts/setup.sh
# lists them).

# Every X server here, and XWayland under weston, puts its socket in this
# folder. An X server makes it when it is missing; weston's XWayland does not,
# and a system whose boot made no temporary files (a container, a chroot) and
# that ran no X server yet lacks it. Made as an X server makes it.
if [[ ! -d /tmp/.X11-unix ]]; then
    mkdir -m 1777 /tmp/.X11-unix 2>/dev/null || [[ -d /tmp/.X11-unix ]] || {
        echo "FAIL: cannot make the X socket folder /tmp/.X11-unix" >&2
        exit 1
    }
fi

E2E_PROGRAM=$(readlink -f "$1")
E2E_PACK=$(dirname "$E2E_PROGRAM")
# The window's skin as the source holds it; absolute, as a test may change folder.
E2E_SKIN=$(readlink -f "$(dirname "${BASH_SOURCE[0]}")/../../assets/skin/skin.png")
E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/orvelle-e2e.XXXXXX")
E2E_FAILURES=0
# What starts the program: nothing for a native program; for a Windows program
# (E2E_RUNNER=wine) wine, with a private prefix (tests/windows/wine.sh).
E2E_RUNNER=${E2E_RUNNER:-native}
E2E_LAUNCHER=()
E2E_XVFB_PID=
E2E_PID=
E2E_TITLE='^Quillfen Art Pack 01$'
# Polling limits, generous enough for a sanitizer build on a busy machine.
E2E_WAIT=${E2E_WAIT:-60}

# Art area, artist hotspots and colours of the main window, in pixels.
E2E_ART_AREA=(11 171 515 391)
# A part of the skin that no control covers, lights up or animates.
E2E_SKIN_PART=(0 0 120 60)
E2E_GOLD='#DA954A'
E2E_WHITE='#FFFFFF'
E2E_AMBER='#C27927'
E2E_BLACK='#000000'
E2E_RED='#FF0000'

e2e_cleanup() {
    [[ -z $E2E_PID ]] || e2e_stop_viewer
    e2e_runner_cleanup
    if [[ -n $E2E_XVFB_PID ]]; then
        kill "$E2E_XVFB_PID" 2>/dev/null
        wait "$E2E_XVFB_PID" 2>/dev/null
    fi
    rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

# ---------------------------------------------------------------- reporting

e2e_log() { printf '%s\n' "$*" >&2; }

e2e_pass() { e2e_log "ok    $*"; }

e2e_fail() {
    e2e_log "FAIL  $*"
    E2E_FAILURES=$((E2E_FAILURES + 1))
}

# Stops the script: a step that later steps depend on went wrong.
e2e_abort() {
    e2e_fail "$*"
    e2e_diagnose >&2
    exit 1
}

# What an aborted test shows: the viewer's last output, whether it still
# runs, the display's windows, and what its runner adds.
e2e_diagnose() {
    tail -n 40 "$E2E_TMP/viewer.log" 2>/dev/null
    if [[ -n $E2E_PID ]]; then
        if e2e_ended; then echo "the viewer has ended"; else echo "the viewer still runs"; fi
    fi
    if [[ -n ${DISPLAY:-} ]]; then
        echo "the display's windows:"
        xwininfo -root -tree 2>&1 | head -n 40
    fi
    e2e_runner_diagnose
}

# e2e_check DESCRIPTION ACTUAL EXPECTED
e2e_check() {
    if [[ $2 == "$3" ]]; then
        e2e_pass "$1"
    else
        e2e_fail "$1: got '$2', expected '$3'"
    fi
}

# e2e_check_true DESCRIPTION COMMAND...: passes when the command succeeds.
e2e_check_true() {
    local what=$1
    shift
    if "$@"; then e2e_pass "$what"; else e2e_fail "$what"; fi
}

e2e_finish() {
    e2e_runner_finish
    # A sanitizer build reports faults on the viewer's error output.
    if grep -q -E 'ERROR: AddressSanitizer|runtime error:' "$E2E_TMP/viewer.log" 2>/dev/null; then
        e2e_fail "the viewer reported a fault:"
        cat "$E2E_TMP/viewer.log" >&2
    fi
    if ((E2E_FAILURES > 0)); then
        e2e_log "$E2E_FAILURES check(s) failed"
        exit 1
    fi
    e2e_log "all checks passed"
    exit 0
}

# Milliseconds since the epoch.
e2e_now() { echo $(($(date +%s%N) / 1000000)); }

# e2e_poll SECONDS COMMAND...: runs the command until it succeeds; fails
# after the time limit.
e2e_poll() {
    local limit=$(($(e2e_now) + $1 * 1000))
    shift
    until "$@"; do
        (($(e2e_now) < limit)) || return 1
        sleep 0.05
    done
}

# ----------------------------------------------------------- display, program

# The display's scale as the program reads it: X resources for a native
# program. e2e_set_dpi DPI; e2e_dpi prints the scale now set.
e2e_set_dpi() { echo "Xft.dpi: $1" | xrdb -merge; }
e2e_dpi() { xrdb -query | awk '$1 == "Xft.dpi:" { print $2 }'; }

# Hooks of the runner: a native program needs none of them.
e2e_runner_cleanup() { :; }
e2e_runner_finish() { :; }
e2e_runner_diagnose() { :; }

if [[ $E2E_RUNNER == wine ]]; then
    # shellcheck source=tests/windows/wine.sh
    source "$(dirname "${BASH_SOURCE[0]}")/../windows/wine.sh"
fi

# Starts a private Xvfb on a free display and points DISPLAY at it. It never
# resets, so resources loaded with xrdb stay while clients come and go.
e2e_start_xvfb() {
    local fifo=$E2E_TMP/displayfd number
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$fifo" 2>"$E2E_TMP/xvfb.log" &
    E2E_XVFB_PID=$!
    read -r -t 30 number <"$fifo" || e2e_abort "Xvfb did not start: $(cat "$E2E_TMP/xvfb.log")"
    export DISPLAY=:$number
    E2E_ROOT=$(($(xwininfo -root | awk '/Window id:/ {print $4}')))
}

# Copies the pack folder (program and files) to a private folder and prints it.
e2e_copy_pack() {
    local copy=$E2E_TMP/pack
    cp -r "$E2E_PACK" "$copy"
    echo "$copy/$(basename "$E2E_PROGRAM")"
}

# e2e_launch [NAME=VALUE...] [-- PROGRAM]: starts the viewer in the
# background; E2E_PID is its process and E2E_LAUNCHED its start time (ms).
# Without a sound driver named the silent one is used.
e2e_launch() {
    local program=$E2E_PROGRAM
    local settings=(ASAN_OPTIONS=detect_leaks=0 XDG_RUNTIME_DIR="$E2E_TMP" SDL_AUDIODRIVER=dummy)
    while (($# > 0)); do
        if [[ $1 == -- ]]; then
            program=$2
            break
        fi
        settings+=("$1")
        shift
    done
    E2E_LAUNCHED=$(e2e_now)
    env "${settings[@]}" "${E2E_LAUNCHER[@]}" "$program" >>"$E2E_TMP/viewer.log" 2>&1 &
    E2E_PID=$!
}

# Waits for the viewer to end and sets E2E_EXIT to its exit code; fails and
# sets it to "running" after the time limit. Never call it in $(...): a
# subshell cannot wait for the script's child and bash then reports -1.
e2e_wait_exit() {
    E2E_EXIT=running
    e2e_poll "$E2E_WAIT" e2e_ended || return 1
    E2E_EXIT=0
    wait "$E2E_PID" 2>/dev/null || E2E_EXIT=$?
    E2E_PID=
}

# Ends the viewer with SIGTERM, then SIGKILL: a signal it ignores must not
# hang the script. E2E_EXIT is the exit status.
e2e_stop_viewer() {
    kill "$E2E_PID" 2>/dev/null
    e2e_poll 5 e2e_ended || kill -KILL "$E2E_PID" 2>/dev/null
    E2E_EXIT=0
    wait "$E2E_PID" 2>/dev/null || E2E_EXIT=$?
    E2E_PID=
}

e2e_ended() { ! kill -0 "$E2E_PID" 2>/dev/null; }

# -------------------------------------------------------------------- windows

# One line "id x y width height" for each visible top-level window. Wine
# maps a 1 x 1 helper window that nobody sees; it is left out.
e2e_windows() {
    xdotool search --onlyvisible --maxdepth 1 --name '' getwindowgeometry --shell %@ 2>/dev/null |
        awk -F= -v root="$E2E_ROOT" '
            $1 == "WINDOW" { id = $2 } $1 == "X" { x = $2 } $1 == "Y" { y = $2 }
            $1 == "WIDTH" { w = $2 }
            $1 == "HEIGHT" { if (id != root && (w > 1 || $2 > 1)) print id, x, y, w, $2 }'
}

# e2e_window_sized W H: prints the first visible window of that size.
e2e_window_sized() {
    e2e_windows | awk -v w="$1" -v h="$2" '$4 == w && $5 == h { print; found = 1; exit } END { exit !found }'
}

# Prints "id x y width height" of the visible main window; fails without one.
e2e_main_window() {
    local id
    id=$(xdotool search --onlyvisible --name "$E2E_TITLE" 2>/dev/null | head -n 1)
    [[ -n $id ]] || return 1
    e2e_windows | awk -v id="$id" '$1 == id { print; found = 1 } END { exit !found }'
}

# Waits for the main window and sets E2E_MAIN_ID, E2E_X, E2E_Y, E2E_W and
# E2E_H, then waits until it is painted: a window is mapped before its first
# paint, and a busy machine can show the gap. The place is read again while
# waiting, as a window can be moved after it is mapped (wine does so).
e2e_wait_main() {
    e2e_poll "$E2E_WAIT" e2e_main_window >/dev/null || e2e_abort "main window did not appear"
    e2e_poll "$E2E_WAIT" e2e_main_painted || {
        [[ -z ${E2E_KEEP_SHOTS:-} ]] || cp "$(e2e_shot unpainted)" "$E2E_KEEP_SHOTS/unpainted-$$.png"
        e2e_abort "the main window was not painted: its skin does not show"
    }
}

e2e_main_painted() {
    read -r E2E_MAIN_ID E2E_X E2E_Y E2E_W E2E_H < <(e2e_main_window) && e2e_painted
}

# The window shows its skin where no control lies.
e2e_painted() {
    local part
    printf -v part '%sx%s+%s+%s' "${E2E_SKIN_PART[2]}" "${E2E_SKIN_PART[3]}" "${E2E_SKIN_PART[0]}" "${E2E_SKIN_PART[1]}"
    [[ $(e2e_grab "${E2E_SKIN_PART[@]}" png:- | compare -metric AE png:- "${E2E_SKIN}[$part]" null: 2>&1) == 0 ]]
}

# A visible window that was not there in the list given as $1.
e2e_new_window() {
    e2e_windows | awk -v before="$1" 'BEGIN { n = split(before, ids, " "); for (i = 1; i <= n; i++) old[ids[i]] = 1 }
        !($1 in old) { print; found = 1; exit } END { exit !found }'
}

e2e_window_ids() { e2e_windows | awk '{ printf "%s ", $1 }'; }

# Frameless: no border and hints that tell a window manager to draw no frame
# (Motif decorations off, or a splash / override window type).
e2e_frameless() {
    local id=$1
    xwininfo -id "$id" | grep -q 'Border width: 0$' || return 1
    local hints flags decorations
    hints=$(xprop -id "$id" _MOTIF_WM_HINTS)
    if [[ $hints =~ =\ (0x[0-9a-f]+),\ 0x[0-9a-f]+,\ (0x[0-9a-f]+) ]]; then
        flags=${BASH_REMATCH[1]} decorations=${BASH_REMATCH[2]}
        ((flags & 2 && decorations == 0)) && return 0
    fi
    xprop -id "$id" _NET_WM_WINDOW_TYPE | grep -q -E '_NET_WM_WINDOW_TYPE_SPLASH|_KDE_NET_WM_WINDOW_TYPE_OVERRIDE'
}

# -------------------------------------------------------------------- keyboard

# e2e_keys_to WINDOW KEY...: real key events to the window that has the
# keyboard; under wine, which takes them sent to its window where there is
# no window manager, to WINDOW.
e2e_keys_to() {
    local window=$1
    shift
    if [[ $E2E_RUNNER == wine ]]; then
        xdotool key --delay 100 --window "$window" "$@"
    else
        xdotool key --delay 100 "$@"
    fi
}

# e2e_type_to WINDOW TEXT: the text typed, as e2e_keys_to sends keys. Typing
# to a window prints a warning per key about the focus, which is wine's
# own window: those lines are left out.
e2e_type_to() {
    if [[ $E2E_RUNNER == wine ]]; then
        xdotool type --delay 50 --window "$1" "$2" 2> >(grep -v '^XGetInputFocus returned' >&2)
    else
        xdotool type --delay 50 "$2"
    fi
}

# --------------------------------------------------------------------- pointer

# Pointer actions at a place in the main window.
e2e_move() { xdotool mousemove $((E2E_X + $1)) $((E2E_Y + $2)); }
e2e_click_at() { e2e_move "$1" "$2" && xdotool click 1; }

# --------------------------------------------------------------------- pixels

# e2e_shot NAME: a screenshot of the whole screen; prints its file.
e2e_shot() {
    local file=$E2E_TMP/$1.png
    import -window root "$file"
    echo "$file"
}

# e2e_grab X Y W H FORMAT: only that rect of the window, read from the
# server and written as FORMAT (png:-, rgb:-, txt:-): far cheaper than a
# screenshot, so fit to poll often.
e2e_grab() {
    import -window root -crop "$3x$4+$((E2E_X + $1))+$((E2E_Y + $2))" -depth 8 "$5"
}

# e2e_region_look X Y W H: a checksum of the rect's pixels as they are now.
e2e_region_look() { e2e_grab "$1" "$2" "$3" "$4" rgb:- | md5sum | cut -c1-8; }

# e2e_region_count X Y W H COLOUR: how many pixels of the rect have the
# colour now.
e2e_region_count() {
    e2e_grab "$1" "$2" "$3" "$4" txt:- | awk -v c="$5" 'NR > 1 && toupper($3) == c { n++ } END { print n + 0 }'
}

# e2e_pixels FILE X Y W H: one line "x,y #RRGGBB" for each pixel of the rect
# (window-relative coordinates, reported relative to the window too).
e2e_pixels() {
    local file=$1 x=$(($2 + E2E_X)) y=$(($3 + E2E_Y))
    convert "$file" -crop "$4x$5+$x+$y" +repage -depth 8 txt:- |
        awk -v dx="$2" -v dy="$3" 'NR > 1 { split($1, p, /[,:]/); print p[1] + dx "," p[2] + dy, $3 }'
}

# e2e_count FILE X Y W H COLOUR: how many pixels of the rect have the colour.
e2e_count() {
    e2e_pixels "$1" "$2" "$3" "$4" "$5" | awk -v c="$6" 'toupper($2) == c { n++ } END { print n + 0 }'
}

# e2e_colours FILE X Y W H: the distinct colours of the rect, space separated.
e2e_colours() {
    e2e_pixels "$@" | awk '{ print toupper($2) }' | sort -u | tr '\n' ' ' | sed 's/ $//'
}

# e2e_changed FILE1 FILE2: the window-relative pixels ("x,y") that differ
# between two screenshots, within the main window.
e2e_changed() {
    local x=$E2E_X y=$E2E_Y
    convert "$1" "$2" -compose difference -composite -crop "${E2E_W}x${E2E_H}+$x+$y" +repage \
        -depth 8 txt:- |
        awk 'NR > 1 && toupper($3) != "#000000" { split($1, p, /[,:]/); print p[1] "," p[2] }'
}

# e2e_hotspot_lines X1 X2: the pixels of an artist hotspot's two frame lines.
e2e_hotspot_lines() {
    local x
    for ((x = $1; x <= $2; x++)); do
        echo "$x,120"
        echo "$x,154"
    done
}

# e2e_art_matches FILE SHOT: the art area shows FILE as the art-render tool
# paints it (its top-left part that the art area has room for), with the
# options in E2E_ART_RENDER_OPTIONS (an array: the dpi, the zoom).
E2E_ART_RENDER_OPTIONS=()
e2e_art_matches() {
    local name part area=$E2E_TMP/area.png
    local tool=${E2E_ART_RENDER:-}
    [[ -x $tool ]] || return 2
    # Rendered once per file and options: the poll that calls this repeats
    # only the capture.
    name=$(md5sum <<<"$1 ${E2E_ART_RENDER_OPTIONS[*]}" | cut -c1-8)
    part=$E2E_TMP/render-$name.png
    if [[ ! -s $part ]]; then
        "$tool" "$1" "$E2E_TMP/render.png" "${E2E_ART_RENDER_OPTIONS[@]}" >/dev/null || return 1
        convert "$E2E_TMP/render.png" -crop 470x340+0+0 +repage "$part"
    fi
    local w h
    read -r w h < <(identify -format '%w %h' "$part")
    # The text sits a border's width inside the area: search a small margin.
    convert "$2" -crop "$((w + 8))x$((h + 8))+$((E2E_X + E2E_ART_AREA[0]))+$((E2E_Y + E2E_ART_AREA[1]))" +repage "$area"
    local result
    result=$(compare -metric AE -subimage-search "$area" "$part" null: 2>&1)
    e2e_log "      art-render match: $result"
    [[ $result == 0\ @* ]]
}

# e2e_art_unicode ART-TEXT FILE: the file as the art area shows it, in
# Unicode (UTF-8), as Ctrl+C copies it: from the code page table that the
# font is drawn from (tools/cp437.py), through the art-text tool.
e2e_art_unicode() {
    "$1" "$2" | /usr/bin/python3 -c '
import sys
sys.path.insert(0, sys.argv[1])
from cp437 import TABLE
text = sys.stdin.buffer.read().replace(b"\r\n", b"\n")
out = "".join("\n" if b == 10 else " " if b == 0 else TABLE[b] for b in text)
sys.stdout.buffer.write(out.encode("utf-8"))' "$(readlink -f "$(dirname "${BASH_SOURCE[0]}")/../../tools")"
}

# e2e_shots_until SHOOTER NAME TEST [ARGS...]: takes screenshots with SHOOTER
# NAME (which prints the file it wrote) until TEST SHOT ARGS... succeeds;
# E2E_SHOT is the last one. Fails after the time limit.
e2e_shots_until() {
    local shooter=$1 name=$2
    shift 2
    local limit=$(($(e2e_now) + E2E_WAIT * 1000))
    while :; do
        E2E_SHOT=$("$shooter" "$name") && "$@" "$E2E_SHOT" && return 0
        (($(e2e_now) < limit)) || return 1
        sleep 0.05
    done
}

# e2e_shot_until NAME TEST [ARGS...]: as e2e_shots_until, with screenshots
# of the X screen.
e2e_shot_until() { e2e_shots_until e2e_shot "$@"; }

# e2e_wait_popup IDS: waits for a window not in IDS (a list from
# e2e_window_ids) and sets E2E_POPUP to "id x y width height".
e2e_wait_popup() {
    E2E_POPUP=
    e2e_poll "$E2E_WAIT" e2e_new_window "$1" >/dev/null || return 1
    E2E_POPUP=$(e2e_new_window "$1")
}

# e2e_dismiss_popup POPUP: closes the pop-up ("id x y width height") with
# Escape and waits until it is gone. Escape goes again while it stays: a key
# that comes before the menu has taken the keyboard goes to another window.
e2e_dismiss_popup() {
    local limit=$(($(e2e_now) + E2E_WAIT * 1000))
    until xdotool key Escape && e2e_poll 2 e2e_gone "${1%% *}"; do
        (($(e2e_now) < limit)) || return 1
    done
}

# e2e_near ACTUAL EXPECTED TOLERANCE
e2e_near() { (($1 - $2 <= $3 && $2 - $1 <= $3)); }

# e2e_gone ID: the window is no longer visible.
e2e_gone() { ! e2e_windows | awk -v id="$1" '$1 == id { found = 1 } END { exit !found }'; }

# Ends the viewer with its close hotspot; stops it if that does not work.
e2e_close() {
    e2e_wait_main
    e2e_click_at 460 31
    if ! e2e_wait_exit; then
        e2e_fail "the close hotspot ends the program"
        e2e_stop_viewer
    fi
    e2e_check "exit code after clicking close" "$E2E_EXIT" 0
}
