#!/usr/bin/env bash
# Start-up against the floor, in one run: process start to the first visible
# window, for the viewer (its 362 x 173 splash) and for minimal-window, a Qt
# Widgets program that shows one window of the same size and nothing else.
# Both run in one private Xvfb, timed by the X server's MapNotify events;
# the two alternate, the one that goes first changing every round. Prints
# every round, the medians and the ratio.
# Usage: bash bench/startup/startup-vs-qt.sh PROGRAM MINIMAL_WINDOW [ROUNDS]
#        (use a Release build: build-dir/pack/orvelle-art-viewer and
#        build-dir/bench/peers/minimal-window; ROUNDS defaults to 11)
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/../../tests/e2e/lib.sh"
PEER=$(readlink -f "$2")
ROUNDS=${3:-11}
[[ -x $PEER ]] || e2e_abort "no minimal window program: $2"

# Every window created or mapped on the screen, one line per event with the
# time it arrived (seconds, microseconds).
start_event_log() {
    EVENTS=$E2E_TMP/events.log
    xev -root -event substructure -event property 2>/dev/null |
        while IFS= read -r line; do printf '%s %s\n' "$EPOCHREALTIME" "$line"; done >"$EVENTS" &
    until grep -q _ORVELLE_BENCH "$EVENTS" 2>/dev/null; do
        xprop -root -f _ORVELLE_BENCH 8s -set _ORVELLE_BENCH ready
        sleep 0.05
    done
}

# map_time SINCE: when the first 362 x 173 window created after line SINCE
# of the event log was mapped; fails if it has not been yet.
map_time() {
    tail -n +"$1" "$EVENTS" | awk -v size="width 362, height 173" '
        /CreateNotify/ { creating = 1; next }
        creating && index($0, size) { split($0, f, "window "); split(f[2], g, ","); wanted = g[1] }
        { creating = 0 }
        /MapNotify/ { mapping = 1; next }
        mapping && wanted != "" && index($0, "window " wanted ",") { print $1; found = 1; exit }
        { mapping = 0 }
        END { exit !found }'
}

# time_to_window PROGRAM: sets MS to the milliseconds from launch to its
# window mapped, then ends the program (not in $(...): the script waits for it).
time_to_window() {
    local since launched mapped
    since=$(($(wc -l <"$EVENTS") + 1))
    launched=$EPOCHREALTIME
    e2e_launch -- "$1"
    until mapped=$(map_time "$since"); do
        (($(e2e_now) < ${launched%.*} * 1000 + E2E_WAIT * 1000)) || e2e_abort "no window from $1"
        sleep 0.005
    done
    e2e_stop_viewer
    MS=$(awk -v a="$launched" -v b="$mapped" 'BEGIN { printf "%.1f", (b - a) * 1000 }')
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

e2e_start_xvfb
start_event_log
# One start each first, untimed, so both find their libraries in the page cache.
time_to_window "$E2E_PROGRAM"
time_to_window "$PEER"
results=$E2E_TMP/results
printf '%-6s %10s %10s\n' round viewer_ms floor_ms
for ((round = 1; round <= ROUNDS; round++)); do
    if ((round % 2)); then
        time_to_window "$E2E_PROGRAM" && viewer=$MS
        time_to_window "$PEER" && floor=$MS
    else
        time_to_window "$PEER" && floor=$MS
        time_to_window "$E2E_PROGRAM" && viewer=$MS
    fi
    printf '%-6s %10s %10s\n' "$round" "$viewer" "$floor" | tee -a "$results"
done
viewer=$(awk '{ print $2 }' "$results" | median)
floor=$(awk '{ print $3 }' "$results" | median)
printf '%-6s %10s %10s\n' median "$viewer" "$floor"
awk -v v="$viewer" -v f="$floor" 'BEGIN { printf "ratio  %.2fx (aim <= 1.1x)\n", v / f }'
e2e_finish
