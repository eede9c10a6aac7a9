#!/usr/bin/env bash
# The music indicator: the disc turns while music plays, a red cross covers it
# when there is no sound device or no music module.
# Usage: music.sh PROGRAM
# shellcheck disable=SC2317 # checks called through e2e_poll and the like look unreachable
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

CROSS=(512 19 22 22)
DISC=(516 22 16 16)

red_pixels() { e2e_region_count "${CROSS[@]}" "$E2E_RED"; }
cross_shows() { (($(red_pixels) >= 40)); }

# disc_looks CHANGES: the disc's look, one checksum per line, polled from its
# own pixels until it has changed CHANGES times or the time limit passes. A
# busy machine slows the turning down; it cannot hide it.
disc_looks() {
    local limit=$(($(e2e_now) + E2E_WAIT * 1000)) changes=-1 last='' look
    while ((changes < $1)) && (($(e2e_now) < limit)); do
        look=$(e2e_region_look "${DISC[@]}")
        echo "$look"
        [[ $look == "$last" ]] || changes=$((changes + 1))
        last=$look
        sleep 0.02
    done
}

# cross_after_waiting: the red pixels over the disc once the cross shows or
# the time limit passes.
cross_after_waiting() {
    e2e_poll "$E2E_WAIT" cross_shows
    red_pixels
}

# Some sample of the file is not zero.
not_silent() { [[ $(tr -d '\0' <"$1" | head -c 1 | wc -c) == 1 ]]; }

e2e_start_xvfb

# A working sound device (SDL's disk writer): the disc turns, no cross.
e2e_launch SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$E2E_TMP/sound.raw"
e2e_wait_main
looks=$(disc_looks 3)
distinct=$(sort -u <<<"$looks" | wc -l)
changes=$(($(uniq <<<"$looks" | wc -l) - 1))
e2e_log "      disc: $(wc -l <<<"$looks") captures, $distinct looks, $changes changes"
e2e_check "the disc shows two frames" "$distinct" 2
e2e_check_true "the disc keeps alternating (>= 3 changes)" test "$changes" -ge 3
# Checked once the disc is seen turning, so the window has surely been painted.
e2e_check "with a sound device the red cross is hidden" "$(red_pixels)" 0
e2e_check_true "sound is written to the device" test -s "$E2E_TMP/sound.raw"
e2e_check_true "the sound written is not silence" not_silent "$E2E_TMP/sound.raw"
e2e_close

# No sound device: the cross stays.
e2e_launch SDL_AUDIODRIVER=nosuchdriver
e2e_wait_main
red=$(cross_after_waiting)
e2e_check_true "without a sound device the red cross shows ($red red pixels)" test "$red" -ge 40
e2e_close

# No music module in the pack folder: the cross stays.
program=$(e2e_copy_pack)
rm "$(dirname "$program")/k-moor.XM"
e2e_launch -- "$program"
e2e_wait_main
red=$(cross_after_waiting)
e2e_check_true "without k-moor.XM the red cross shows ($red red pixels)" test "$red" -ge 40
e2e_close

e2e_finish
