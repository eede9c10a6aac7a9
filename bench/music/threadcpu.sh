# shellcheck shell=bash
# CPU time by thread, for the playing benchmarks. Sourced after
# tests/e2e/lib.sh; brings median (bench/median.sh) too.

# shellcheck source=bench/median.sh
source "$(dirname "${BASH_SOURCE[0]}")/../median.sh"

# thread_cpu PID: "name nanoseconds" for each thread of the process, the time
# it has run on a CPU (schedstat; utime + stime in /proc/PID/stat count the
# same in clock ticks, too coarse for a thread that runs a few ms a second).
thread_cpu() {
    local task
    for task in /proc/"$1"/task/*; do
        echo "$(tr ' ' _ <"$task/comm") $(cut -d' ' -f1 "$task/schedstat")"
    done 2>/dev/null
}

# cpu_split BEFORE AFTER SECONDS: "total main audio" between two thread_cpu
# readings, each the share of one core in percent over SECONDS; audio counts
# SDL's audio thread, main the program's own thread.
cpu_split() {
    awk -v s="$3" '
        NR == FNR { b[$1] += $2; next }
        { a[$1] += $2; names[$1] = 1 }
        END {
            for (n in names) {
                d = a[n] - b[n]; total += d
                if (n ~ /^SDLAudio/) audio += d; else if (n ~ /^orvelle/) main += d
            }
            pc = 100 / 1e9 / s
            printf "%.3f %.3f %.3f\n", total * pc, main * pc, audio * pc
        }' <(echo "$1") <(echo "$2")
}
