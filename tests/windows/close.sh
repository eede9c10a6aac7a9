#!/usr/bin/env bash
# The desktop's close requests on Windows end the viewer through its unload
# handler: Alt+F4 on the main window (exit code 0), and the end of the
# session (wine sends the log-off messages to every window).
# Usage: close.sh PROGRAM   (with E2E_RUNNER=wine and E2E_WINE_TEMPLATE)
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/../e2e/lib.sh"

e2e_start_xvfb

# shellcheck disable=SC2119 # the default settings: the silent sound driver
e2e_launch
e2e_wait_main
xdotool key --window "$E2E_MAIN_ID" alt+F4
e2e_wait_exit || e2e_stop_viewer
e2e_check "Alt+F4 ends the program with exit code 0" "$E2E_EXIT" 0

# The program closes when the session asks whether it may end; wineboot
# then ends every process that is still there, as Windows does, so the exit
# code tells only whether the program was gone before that.
# shellcheck disable=SC2119 # the default settings: the silent sound driver
e2e_launch
e2e_wait_main
"$E2E_WINE" wineboot --end-session >/dev/null 2>&1
if e2e_wait_exit; then
    e2e_pass "the end of the session ends the program (exit code $E2E_EXIT)"
else
    e2e_fail "the end of the session ends the program"
    e2e_stop_viewer
fi

e2e_finish
