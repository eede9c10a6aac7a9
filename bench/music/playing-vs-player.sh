#!/usr/bin/env bash
# CPU while the music plays, against the floor, in one run: the whole viewer
# playing pack/k-moor.XM (private Xvfb, SDL's dummy audio driver, which asks
# for each buffer at a real device's pace) beside openmpt123, the dedicated
# player, playing the same module in real time into paced-reader, which
# takes 192,000 bytes a second (48 kHz, 16-bit stereo) as a sound device
# would. Both run throughout; each round measures the viewer for SECONDS,
# then the player for SECONDS, the one that goes first changing every round.
# Prints every round (the viewer split into its main and audio threads),
# the medians and the ratio, then how long the viewer takes to end after
# SIGTERM.
# Usage: bash bench/music/playing-vs-player.sh PROGRAM PACED_READER [SECONDS] [ROUNDS]
#        (use a Release build: build-dir/pack/orvelle-art-viewer and
#        build-dir/bench/peers/paced-reader; defaults 20 s and 3 rounds)
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/../../tests/e2e/lib.sh"
# shellcheck source=bench/music/threadcpu.sh
source "$(dirname "$0")/threadcpu.sh"
READER=$(readlink -f "$2")
SECONDS_MEASURED=${3:-20}
ROUNDS=${4:-3}
MODULE=$E2E_PACK/k-moor.XM
BYTES_PER_SECOND=192000
PLAYER_PID=
READER_PID=

if ! command -v openmpt123 >/dev/null; then
    apt-get install -y -o DPkg::Lock::Timeout=600 openmpt123 >/dev/null || e2e_abort "cannot install openmpt123"
fi
[[ -x $READER ]] || e2e_abort "no paced reader: $2"

stop_player() {
    [[ -z $PLAYER_PID ]] || kill "$PLAYER_PID" "$READER_PID" 2>/dev/null
    wait "$PLAYER_PID" "$READER_PID" 2>/dev/null
    PLAYER_PID=
}
trap 'stop_player; e2e_cleanup' EXIT

# measure PID: "total main audio", each the share of one core in percent
# over SECONDS.
measure() {
    local before after
    before=$(thread_cpu "$1")
    sleep "$SECONDS_MEASURED"
    after=$(thread_cpu "$1")
    cpu_split "$before" "$after" "$SECONDS_MEASURED"
}

e2e_start_xvfb
e2e_launch
e2e_wait_main
mkfifo "$E2E_TMP/pcm"
"$READER" "$BYTES_PER_SECOND" <"$E2E_TMP/pcm" &
READER_PID=$!
openmpt123 --batch --stdout --no-float --samplerate 48000 --repeat -1 --quiet "$MODULE" >"$E2E_TMP/pcm" 2>/dev/null &
PLAYER_PID=$!
# Start-up work of both is over before the first measurement.
sleep 2
results=$E2E_TMP/results
printf '%-6s %9s %9s %9s %11s   (%% of one core, %s s each)\n' round viewer main audio openmpt123 "$SECONDS_MEASURED"
for ((round = 1; round <= ROUNDS; round++)); do
    if ((round % 2)); then
        read -r viewer main audio < <(measure "$E2E_PID")
        read -r player _ < <(measure "$PLAYER_PID")
    else
        read -r player _ < <(measure "$PLAYER_PID")
        read -r viewer main audio < <(measure "$E2E_PID")
    fi
    kill -0 "$PLAYER_PID" 2>/dev/null || e2e_abort "openmpt123 stopped"
    printf '%-6s %9s %9s %9s %11s\n' "$round" "$viewer" "$main" "$audio" "$player" | tee -a "$results"
done
values=()
for column in 2 3 4 5; do
    values+=("$(awk -v c="$column" '{ print $c }' "$results" | median)")
done
printf '%-6s %9s %9s %9s %11s\n' median "${values[@]}"
awk -v v="${values[0]}" -v p="${values[3]}" 'BEGIN { printf "ratio  %.2fx (aim <= 1.0x)\n", v / p }'

# Closing must stay quick: the window is gone soon after SIGTERM (aim
# < 250 ms); the process ends once the audio device has closed.
window=$(xdotool search --onlyvisible --name "$E2E_TITLE" | head -n 1)
sent=$EPOCHREALTIME
kill -TERM "$E2E_PID"
while xwininfo -id "$window" 2>/dev/null | grep -q 'IsViewable'; do sleep 0.002; done
gone=$EPOCHREALTIME
code=0
wait "$E2E_PID" || code=$?
E2E_PID=
ended=$EPOCHREALTIME
awk -v a="$sent" -v g="$gone" -v b="$ended" -v c="$code" 'BEGIN {
    printf "viewer window gone %.0f ms after SIGTERM, process ended after %.0f ms, exit code %d\n",
        (g - a) * 1000, (b - a) * 1000, c }'
e2e_finish
