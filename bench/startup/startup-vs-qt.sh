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

# shellcheck source=bench/startup/eventlog.sh
source "$(dirname "$0")/eventlog.sh"
# shellcheck source=bench/median.sh
source "$(dirname "$0")/../median.sh"

# time_to_window PROGRAM: sets MS to the milliseconds from launch to its
# window mapped, then ends the program (not in $(...): the script waits for it).
time_to_window() {
    local since launched mapped
    since=$(($(wc -l <"$EVENTS") + 1))
    launched=$EPOCHREALTIME
    e2e_launch -- "$1"
    until mapped=$(map_time "$since" 362 173); do
        (($(e2e_now) < ${launched%.*} * 1000 + E2E_WAIT * 1000)) || e2e_abort "no window from $1"
        sleep 0.005
    done
    e2e_stop_viewer
    MS=$(awk -v a="$launched" -v b="$mapped" 'BEGIN { printf "%.1f", (b - a) * 1000 }')
}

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
awk -v v="$viewer" -v f="$floor" 'BEGIN { printf "ratio  %.2fx (limit 1.3x)\n", v / f }'
e2e_finish
