#!/usr/bin/env bash
# What the viewer costs while its music plays: the real program in a private
# Xvfb with SDL's dummy audio driver (which asks for each buffer at the pace
# of a real device), its CPU time over SECONDS with the music on and again
# after a click on the music switch has turned it off, ROUNDS times each,
# split by thread: the main thread (the disc animation's repaint, 4 a
# second) and the audio thread (SDL's wake-ups, one per buffer of
# OpenMptSdlEngine::bufferFrames, and the decoding in its callback). Beside
# it, when its program is given, the decoding cost alone from
# bench_songrender: in a tight loop, and at the callback's pace; and how
# long the viewer takes to end after SIGTERM.
# Usage: bash bench/music/playing-cpu.sh PROGRAM [SECONDS] [ROUNDS] [BENCH_SONGRENDER]
#        (use a Release build; other work on the machine adds noise, so
#        compare medians)
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/../../tests/e2e/lib.sh"
# shellcheck source=bench/music/threadcpu.sh
source "$(dirname "$0")/threadcpu.sh"
SECONDS_MEASURED=${2:-20}
ROUNDS=${3:-3}
SONGRENDER=${4:-}
SND_SWITCH=(505 83)
TICKS=$(getconf CLK_TCK)

# Clock ticks (utime + stime) of the whole viewer, the figure top shows.
process_ticks() { awk '{ sub(/^.*\) /, ""); split($0, f, " "); print f[12] + f[13] }' "/proc/$E2E_PID/stat"; }

# Nanoseconds the X server has run: it draws what the viewer repaints.
xvfb_cpu() { cat /proc/"$E2E_XVFB_PID"/task/*/schedstat | awk '{ n += $1 } END { print n }'; }

# measure LABEL: one line "LABEL viewer% main% audio% ticks% xserver%", each
# the share of one core over SECONDS.
measure() {
    local before after t_before t_after x_before x_after
    before=$(thread_cpu "$E2E_PID") t_before=$(process_ticks) x_before=$(xvfb_cpu)
    sleep "$SECONDS_MEASURED"
    after=$(thread_cpu "$E2E_PID") t_after=$(process_ticks) x_after=$(xvfb_cpu)
    echo "$1 $(cpu_split "$before" "$after" "$SECONDS_MEASURED")" \
        "$(awk -v s="$SECONDS_MEASURED" -v hz="$TICKS" -v tb="$t_before" -v ta="$t_after" \
            -v xb="$x_before" -v xa="$x_after" \
            'BEGIN { printf "%.2f %.3f", 100 * (ta - tb) / hz / s, (xa - xb) * 100 / 1e9 / s }')"
}

e2e_start_xvfb
e2e_launch
e2e_wait_main
# The start-up's work is over before the first measurement.
sleep 2
results=$E2E_TMP/results
for ((round = 1; round <= ROUNDS; round++)); do
    measure on >>"$results"
    e2e_click_at "${SND_SWITCH[@]}"
    sleep 1
    measure off >>"$results"
    e2e_click_at "${SND_SWITCH[@]}"
    sleep 1
done
# Ending closes the audio device, which waits for up to three buffers: the
# price of a larger buffer, beside the CPU it saves.
sent=$EPOCHREALTIME
kill -TERM "$E2E_PID"
code=0
wait "$E2E_PID" || code=$?
E2E_PID=
ended=$EPOCHREALTIME

printf '%-6s %-6s %9s %9s %9s %14s %9s   (%% of one core, %s s each)\n' \
    music round viewer main audio utime+stime X-server "$SECONDS_MEASURED"
awk '{ n[$1]++; printf "%-6s %-6s %9s %9s %9s %14s %9s\n", $1, n[$1], $2, $3, $4, $5, $6 }' "$results"
for state in on off; do
    values=()
    for column in 2 3 4 5 6; do
        values+=("$(awk -v s="$state" -v c="$column" '$1 == s { print $c }' "$results" | median)")
    done
    printf '%-6s %-6s %9s %9s %9s %14s %9s\n' "$state" median "${values[@]}"
done

awk -v a="$sent" -v b="$ended" -v c="$code" 'BEGIN { printf "ended %.0f ms after SIGTERM, exit code %d\n", (b - a) * 1000, c }'

if [[ -x $SONGRENDER ]]; then
    # Decoding alone: CPU time for 60 s of music in a tight loop (its share
    # of a core while the music plays), then at the callback's pace for
    # several buffer sizes, where each call finds the caches cold.
    "$SONGRENDER" --benchmark_filter=renderSixtySeconds --benchmark_repetitions=5 \
        --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null |
        awk -F, '/_median/ { printf "decoding, tight loop:      %.3f%% of a core\n", $4 / 600 }'
    "$SONGRENDER" --benchmark_filter=renderAtCallbackPace --benchmark_repetitions=3 \
        --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null |
        awk -F, '/_median/ { split($1, n, "/"); printf "decoding, %5s-frame calls: %.3f%% of a core\n", n[2], $NF }'
fi
e2e_finish
