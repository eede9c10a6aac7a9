#!/usr/bin/env bash
# SIGTERM, SIGINT and SIGHUP (the terminal closed) close the viewer as the
# desktop's close request does:
# exit code 0, during the splash, with the main window shown, and while an
# artist's pop-up menu or the "No art found" box runs its own event loop.
# How long each end took is reported; the one-second goal is not asserted
# here (a sanitizer build on a busy machine is slower).
# Usage: signals.sh PROGRAM
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

SPLASH_W=362 SPLASH_H=173
KETTRO_CENTRE=(192 137)

# end_with WHAT SIGNAL: sends the signal and checks that the viewer ends with
# exit code 0.
end_with() {
    local what=$1 signal=$2 sent ended code=0
    sent=$(e2e_now)
    kill -s "$signal" "$E2E_PID"
    if ! e2e_poll "$E2E_WAIT" e2e_ended; then
        e2e_fail "$what: still running ${E2E_WAIT} s after $signal"
        kill -KILL "$E2E_PID"
        wait "$E2E_PID" 2>/dev/null
        E2E_PID=
        return
    fi
    ended=$(e2e_now)
    wait "$E2E_PID" || code=$?
    E2E_PID=
    e2e_log "      $what: ended $((ended - sent)) ms after $signal"
    e2e_check "$what: exit code" "$code" 0
}

# open_kettro: clicks Kettro's hotspot and waits for the window it opens.
open_kettro() {
    local before
    before=$(e2e_window_ids)
    e2e_click_at "${KETTRO_CENTRE[@]}"
    e2e_wait_popup "$before"
}

e2e_start_xvfb

e2e_launch
e2e_poll "$E2E_WAIT" e2e_window_sized $SPLASH_W $SPLASH_H >/dev/null || e2e_abort "the splash window did not appear"
if e2e_main_window >/dev/null; then e2e_fail "the main window is already there: not the splash alone"; fi
end_with "SIGTERM during the splash" TERM

e2e_launch
e2e_wait_main
end_with "SIGTERM with the main window shown" TERM

e2e_launch
e2e_wait_main
end_with "SIGINT with the main window shown" INT

e2e_launch
e2e_wait_main
end_with "SIGHUP with the main window shown" HUP

e2e_launch
e2e_wait_main
if open_kettro; then
    end_with "SIGTERM with Kettro's pop-up menu open" TERM
else
    e2e_fail "a click on Kettro opens a menu"
fi

# Kettro's folder emptied: the click opens the "No art found" box instead.
program=$(e2e_copy_pack)
rm -f "$(dirname "$program")"/kettro/*
e2e_launch -- "$program"
e2e_wait_main
if open_kettro; then
    e2e_log "      the box: $E2E_POPUP"
    end_with "SIGTERM with the \"No art found\" box open" TERM
else
    e2e_fail "a click on Kettro with no art opens the message box"
fi

e2e_finish
