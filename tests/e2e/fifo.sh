#!/usr/bin/env bash
# A FIFO in place of the information file or of the music module: the viewer
# must not wait for a writer. It treats the FIFO as a file it cannot read,
# reaches its main window and closes normally.
# Usage: fifo.sh PROGRAM
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

CROSS=(512 19 22 22)

gold_in_art_area() { e2e_count "$(e2e_shot art)" "${E2E_ART_AREA[@]}" "$E2E_GOLD"; }
red_in_cross() { e2e_count "$(e2e_shot cross)" "${CROSS[@]}" "$E2E_RED"; }

# with_fifo NAME: the pack copy's file NAME becomes a FIFO nobody writes to.
with_fifo() {
    rm -f "$PACK/quillfen.nfo" "$PACK/k-moor.XM"
    cp "$E2E_PACK/quillfen.nfo" "$E2E_PACK/k-moor.XM" "$PACK/"
    rm "$PACK/$1"
    mkfifo "$PACK/$1"
}

e2e_start_xvfb
program=$(e2e_copy_pack)
PACK=$(dirname "$program")

with_fifo quillfen.nfo
e2e_launch -- "$program"
e2e_wait_main
e2e_pass "the main window appears with a FIFO as quillfen.nfo"
e2e_check "the art area stays empty" "$(gold_in_art_area)" 0
e2e_close

with_fifo k-moor.XM
e2e_launch -- "$program"
e2e_wait_main
e2e_pass "the main window appears with a FIFO as k-moor.XM"
red=$(red_in_cross)
e2e_check_true "the red cross shows: no music ($red red pixels)" test "$red" -ge 40
gold=$(gold_in_art_area)
e2e_check_true "the information text shows ($gold gold pixels)" test "$gold" -gt 0
e2e_close

e2e_finish
