#!/usr/bin/env bash
# The whole viewer's peak memory with a large quillfen.nfo: the real program
# starts in a private Xvfb from a copy of the pack folder, and once its main
# window shows (the file is loaded and indexed by then) its VmHWM is read.
# Usage: bash bench/art/viewer-memory.sh PROGRAM [SIZE_MIB [SHAPE...]]
#   SHAPE: cr (default; "X" then CR bytes), lf, crlf, line, text80.
# Use a Release build; the budget printed is 40 MiB + 3 x the file size.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/../../tests/e2e/lib.sh"
export LC_ALL=C
SIZE_MIB=${2:-100}
SHAPES=("${@:3}")
((${#SHAPES[@]} > 0)) || SHAPES=(cr)

# make_shape SHAPE FILE: SIZE_MIB MiB of that shape.
make_shape() {
    local bytes=$((SIZE_MIB << 20))
    case $1 in
    cr) { printf X; head -c $((bytes - 1)) /dev/zero | tr '\0' '\r'; } ;;
    lf) { printf X; head -c $((bytes - 1)) /dev/zero | tr '\0' '\n'; } ;;
    crlf) { printf X; yes '' | head -c $((bytes - 1)) | sed 's/$/\r/' | head -c $((bytes - 1)); } ;;
    line) head -c "$bytes" /dev/zero | tr '\0' '\261' ;;
    text80) yes "$(printf '%080d' 0 | tr 0 '\333')" | sed 's/$/\r/' | head -c "$bytes" ;;
    *) e2e_abort "unknown shape $1" ;;
    esac >"$2"
    [[ $(stat -c %s "$2") == "$bytes" ]] || e2e_abort "could not write $2"
}

kib_of() { awk -v f="$2:" '$1 == f { print $2 }' "/proc/$1/status"; }

e2e_start_xvfb
program=$(e2e_copy_pack)
info=$(dirname "$program")/quillfen.nfo
printf '%-7s %9s %10s %12s %12s\n' shape size_MiB main_ms peak_MiB budget_MiB
for shape in "${SHAPES[@]}"; do
    make_shape "$shape" "$info"
    e2e_launch -- "$program"
    e2e_wait_main
    took=$(($(e2e_now) - E2E_LAUNCHED))
    peak=$(kib_of "$E2E_PID" VmHWM)
    printf '%-7s %9s %10s %12s %12s\n' "$shape" "$SIZE_MIB" "$took" $((peak >> 10)) $((40 + 3 * SIZE_MIB))
    e2e_close 2>/dev/null
done
rm -f "$info"
e2e_finish
