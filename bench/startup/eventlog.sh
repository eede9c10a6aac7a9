# shellcheck shell=bash
# The X server's window events, timed: sourced by the start-up benchmarks
# after tests/e2e/lib.sh, inside their private Xvfb.

# Every window created, mapped or unmapped on the screen, one line per event
# with the time it arrived (seconds, microseconds), in $EVENTS.
start_event_log() {
    EVENTS=$E2E_TMP/events.log
    xev -root -event substructure -event property 2>/dev/null |
        while IFS= read -r line; do printf '%s %s\n' "$EPOCHREALTIME" "$line"; done >"$EVENTS" &
    # Ready once a property change on the root comes through.
    until grep -q _ORVELLE_BENCH "$EVENTS" 2>/dev/null; do
        xprop -root -f _ORVELLE_BENCH 8s -set _ORVELLE_BENCH ready
        sleep 0.05
    done
}

# map_time SINCE WIDTH HEIGHT: when the first window of that size created
# after line SINCE of the event log was mapped; fails if it has not been.
map_time() {
    tail -n +"$1" "$EVENTS" | awk -v size="width $2, height $3" '
        /CreateNotify/ { creating = 1; next }
        creating && index($0, size) { split($0, f, "window "); split(f[2], g, ","); wanted = g[1] }
        { creating = 0 }
        /MapNotify/ { mapping = 1; next }
        mapping && wanted != "" && index($0, "window " wanted ",") { print $1; found = 1; exit }
        { mapping = 0 }
        END { exit !found }'
}
