#!/bin/sh
# Compares loading art files (readArtText and the line index) with plain
# `cat FILE > /dev/null` on the benchmark's generated files, and prints the
# load's extra peak memory for every shape and size.
# Usage: bench/art/compare-cat.sh BUILD_DIR   (a Release build is meaningful)
set -eu
build=${1:?usage: compare-cat.sh BUILD_DIR}
bench="$build/bench/art_read_bench"

"$bench" --benchmark_min_time=1

echo
echo "cat FILE > /dev/null (80-column text), best of 5:"
for size in 1 10 100; do
    file="/tmp/orvelle-art-bench-text80-${size}MiB.asc"
    best=
    for _ in 1 2 3 4 5; do
        start=$(date +%s%N)
        cat "$file" > /dev/null
        ms=$(( ($(date +%s%N) - start) / 1000 ))
        if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
    done
    echo "  ${size} MiB: $((best / 1000)).$(printf %03d $((best % 1000))) ms"
done

echo
"$bench" --peaks
