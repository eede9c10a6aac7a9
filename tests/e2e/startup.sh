#!/usr/bin/env bash
# Start-up and ending: the splash window, the hand-over to the main window,
# the pack's information text, and the close hotspot.
# Usage: startup.sh PROGRAM
# shellcheck disable=SC2317 # checks called through e2e_poll and the like look unreachable
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

SPLASH_W=362 SPLASH_H=173

# Watches the windows from launch until the main window is on screen. Each
# poll is timed; the splash and main windows' first sightings are kept with
# the start of the last poll that did not see the splash yet.
watch_start() {
    local limit=$((E2E_LAUNCHED + E2E_WAIT * 1000)) polled seen list
    SPLASH_ABSENT=$E2E_LAUNCHED SPLASH_SEEN='' MAIN_SEEN='' SPLASH_AT_MAIN='' SPLASH_FRAMELESS=no
    while (($(e2e_now) < limit)); do
        polled=$(e2e_now)
        list=$(e2e_windows)
        seen=$(e2e_now)
        if [[ -z $SPLASH_SEEN ]]; then
            SPLASH=$(awk -v w=$SPLASH_W -v h=$SPLASH_H '$4 == w && $5 == h' <<<"$list")
            if [[ -n $SPLASH ]]; then
                SPLASH_SEEN=$seen
                # Looked at at once: the splash lives only a few seconds.
                e2e_frameless "${SPLASH%% *}" && SPLASH_FRAMELESS=yes
            else
                SPLASH_ABSENT=$polled
            fi
        fi
        MAIN=$(awk '$4 == 537 && $5 == 582' <<<"$list")
        if [[ -n $MAIN ]]; then
            MAIN_SEEN=$seen
            SPLASH_AT_MAIN=$(awk -v w=$SPLASH_W -v h=$SPLASH_H '$4 == w && $5 == h' <<<"$list")
            return 0
        fi
        sleep 0.01
    done
    return 1
}

e2e_start_xvfb
# shellcheck disable=SC2119 # the default settings: the silent sound driver
e2e_launch
watch_start || e2e_abort "the main window (537 x 582) did not appear; windows: $(e2e_windows | tr '\n' ';')"
[[ -n $SPLASH_SEEN ]] || e2e_abort "no ${SPLASH_W} x ${SPLASH_H} splash window was seen before the main window"

# The splash window.
read -r _ splash_x splash_y _ _ <<<"$SPLASH"
e2e_log "      splash seen $((SPLASH_SEEN - E2E_LAUNCHED)) ms after launch at $splash_x,$splash_y"
e2e_check "splash is frameless" "$SPLASH_FRAMELESS" yes
e2e_check "splash is centred horizontally (2x + w - 1024, up to 1 px of rounding)" \
    "$(((2 * splash_x + SPLASH_W - 1024) / 2))" 0
e2e_check "splash is centred vertically (2y + h - 768, up to 1 px of rounding)" \
    "$(((2 * splash_y + SPLASH_H - 768) / 2))" 0

# The hand-over. The main window cannot have been mapped later than its first
# sighting nor the splash earlier than the last poll without it, so this is
# the longest the splash can have been alone on screen.
longest=$((MAIN_SEEN - SPLASH_ABSENT))
e2e_log "      main window seen $((MAIN_SEEN - E2E_LAUNCHED)) ms after launch"
e2e_log "      main window seen ${longest} ms (at most) after the splash"
e2e_check_true "main window appears no earlier than 2.5 s after the splash (${longest} ms)" test "$longest" -ge 2500
e2e_check "splash is gone when the main window appears" "$SPLASH_AT_MAIN" ""
e2e_wait_main
e2e_check "main window size" "${E2E_W}x${E2E_H}" "537x582"
e2e_check_true "main window is frameless" e2e_frameless "$E2E_MAIN_ID"
e2e_check "the main window is the only visible window" "$(e2e_windows | wc -l)" 1

# The pack's information text is painted in gold on black at start.
gold_text() { (($(e2e_count "$1" "${E2E_ART_AREA[@]}" "$E2E_GOLD") >= 5000)); }
e2e_shot_until start gold_text
gold=$(e2e_count "$E2E_SHOT" "${E2E_ART_AREA[@]}" "$E2E_GOLD")
black=$(e2e_count "$E2E_SHOT" "${E2E_ART_AREA[@]}" "$E2E_BLACK")
e2e_log "      art area at start: $gold gold, $black black pixels"
e2e_check_true "information text shows in gold (>= 5000 gold pixels)" test "$gold" -ge 5000
e2e_check_true "art area background is black (>= half its pixels)" test "$black" -ge $((515 * 391 / 2))

# A real click on the close hotspot ends the program with exit code 0.
e2e_click_at 460 31
e2e_wait_exit
e2e_check "exit code after clicking close" "$E2E_EXIT" 0

e2e_finish
