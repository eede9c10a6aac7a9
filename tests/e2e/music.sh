#!/usr/bin/env bash
# The music indicator: the disc turns while music plays, a red cross covers it
# when there is no sound device or no music module.
# Usage: music.sh PROGRAM
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

CROSS=(512 19 22 22)
DISC=(516 22 16 16)

red_pixels() { e2e_count "$(e2e_shot cross)" "${CROSS[@]}" "$E2E_RED"; }

# The disc's look, one checksum per screenshot, over about 1.2 s.
disc_states() {
    local until=$(($(e2e_now) + 1200)) shot
    while (($(e2e_now) < until)); do
        shot=$(e2e_shot disc)
        e2e_pixels "$shot" "${DISC[@]}" | md5sum | cut -c1-8
        sleep 0.04
    done
}

e2e_start_xvfb

# A working sound device (SDL's disk writer): the disc turns, no cross.
e2e_launch SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$E2E_TMP/sound.raw"
e2e_wait_main
e2e_check "with a sound device the red cross is hidden" "$(red_pixels)" 0
states=$(disc_states)
distinct=$(sort -u <<<"$states" | wc -l)
changes=$(uniq <<<"$states" | wc -l)
e2e_log "      disc: $(wc -l <<<"$states") screenshots, $distinct looks, $((changes - 1)) changes"
e2e_check "the disc shows two frames" "$distinct" 2
e2e_check_true "the disc alternates every 250 ms (>= 3 changes in 1.2 s)" test "$changes" -ge 4
e2e_check_true "sound is written to the device" test -s "$E2E_TMP/sound.raw"
e2e_close

# No sound device: the cross stays.
e2e_launch SDL_AUDIODRIVER=nosuchdriver
e2e_wait_main
red=$(red_pixels)
e2e_check_true "without a sound device the red cross shows ($red red pixels)" test "$red" -ge 40
e2e_close

# No music module in the pack folder: the cross stays.
program=$(e2e_copy_pack)
rm "$(dirname "$program")/k-moor.XM"
e2e_launch -- "$program"
e2e_wait_main
red=$(red_pixels)
e2e_check_true "without k-moor.XM the red cross shows ($red red pixels)" test "$red" -ge 40
e2e_close

e2e_finish
