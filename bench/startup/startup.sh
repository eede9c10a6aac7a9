#!/usr/bin/env bash
# Whole-process start-up of the viewer in a private Xvfb, timed by the X
# server's events: launch to the splash window mapped, launch to the main
# window mapped, and from the main thread's CPU time an estimate of the work
# right after the splash shows (the main window's load handler) beside the
# splash animation's steady cost. bench_startup times the handlers exactly.
# Usage: bash bench/startup/startup.sh PROGRAM [RUNS]   (use a Release build)
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/../../tests/e2e/lib.sh"
RUNS=${2:-10}

# shellcheck source=bench/startup/eventlog.sh
source "$(dirname "$0")/eventlog.sh"

# Nanoseconds the viewer's main thread has run on a CPU.
main_thread_cpu() { cut -d' ' -f1 "/proc/$E2E_PID/task/$E2E_PID/schedstat"; }

ms() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", (b - a) * 1000 }'; }

# From "time cpu" samples: the main thread's CPU in the 200 ms after the
# splash was mapped less what the animation alone takes in 200 ms (its rate
# from one second after the splash to the hand-over), then that rate per
# second. Both in ms.
load_estimate() {
    awk -v splash="$1" -v main="$2" '
        { t[NR] = $1; c[NR] = $2 / 1e6 }
        END {
            for (i = 1; i <= NR; i++) {
                if (t[i] >= splash && a == "") a = i
                if (t[i] >= splash + 0.2 && b == "") b = i
                if (t[i] >= splash + 1 && r == "") r = i
                if (t[i] < main) z = i
            }
            rate = (c[z] - c[r]) / (t[z] - t[r])
            printf "%.1f %.1f", c[b] - c[a] - rate * (t[b] - t[a]), rate
        }' "$3"
}

e2e_start_xvfb
start_event_log
printf '%-4s %10s %10s %14s %18s\n' run splash_ms main_ms load_cpu_ms splash_anim_ms/s
for ((run = 1; run <= RUNS; run++)); do
    since=$(($(wc -l <"$EVENTS") + 1))
    samples=$E2E_TMP/cpu-$run
    launched=$EPOCHREALTIME
    e2e_launch
    # Sample the main thread's CPU time until the main window is mapped.
    until main=$(map_time "$since" 537 582); do
        echo "$EPOCHREALTIME $(main_thread_cpu)" >>"$samples"
        (($(e2e_now) < ${launched%.*} * 1000 + E2E_WAIT * 1000)) || e2e_abort "no main window"
        sleep 0.01
    done
    splash=$(map_time "$since" 362 173) || e2e_abort "no splash window"
    read -r load rate < <(load_estimate "$splash" "$main" "$samples")
    printf '%-4s %10s %10s %14s %18s\n' "$run" "$(ms "$launched" "$splash")" "$(ms "$launched" "$main")" "$load" "$rate"
    e2e_close 2>/dev/null
done
e2e_finish
