#!/usr/bin/env bash
# The viewer as a screen reader finds it on X11: the accessibility bus
# (AT-SPI) read and driven with pyatspi, the library screen readers use. The
# main window and its controls report what they are; Tab's highlight is
# heard as the focus, and a screen reader's GrabFocus moves it; pressing an artist's
# button answers at once and leaves its menu open; choosing an item shows the
# file, and choosing a colour scheme recolours the art area, checked against
# the screen; the close button ends the program.
# Usage: a11y.sh PROGRAM ART-RENDER
# shellcheck disable=SC2317 # checks called through e2e_poll and the like look unreachable
if [[ -z ${ORVELLE_E2E_PRIVATE_BUS:-} ]]; then
    ORVELLE_E2E_PRIVATE_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
# shellcheck source=tests/e2e/desktoplib.sh
source "$(dirname "$0")/desktoplib.sh"
E2E_ART_RENDER=${2:-}

area_white() { test "$(e2e_count "$1" "${E2E_ART_AREA[@]}" "$E2E_WHITE")" -ge $((515 * 391 / 2)); }
area_gold() { test "$(e2e_count "$1" "${E2E_ART_AREA[@]}" "$E2E_GOLD")" -ge 1000; }

e2e_start_xvfb
e2e_start_a11y
# shellcheck disable=SC2119 # the default settings: the silent sound driver
e2e_launch
e2e_wait_main

e2e_a11y tree

# Keys from the keyboard, the pointer well away from the window.
xdotool mousemove 1020 760
xdotool windowfocus --sync "$E2E_MAIN_ID"
flannock_white() {
    [[ $(e2e_colours "$1" 342 120 68 1) == "$E2E_WHITE" && $(e2e_colours "$1" 342 154 68 1) == "$E2E_WHITE" ]]
}
e2e_a11y focus Tab,Tab Kettro Flannock
e2e_check_true "GrabFocus on Flannock lights its frame lines" e2e_shot_until flannock flannock_white

kettro=$(art_items kettro)
last=${kettro##*,}
e2e_a11y menu Kettro --items "$kettro" --choose "$last"
e2e_shot_until kettro-art e2e_art_matches "$E2E_PACK/kettro/$last.asc"
case $? in
0) e2e_pass "the art area shows $last.asc, chosen through AT-SPI, as art-render paints it" ;;
*) e2e_fail "the art area shows $last.asc, chosen through AT-SPI, as art-render paints it" ;;
esac

e2e_a11y menu "Art area" --checked Gold/Black --choose Black/White
e2e_check_true "Black/White chosen through AT-SPI turns the art area white" e2e_shot_until white area_white
e2e_a11y menu "Art area" --checked Black/White --choose Gold/Black
e2e_check_true "Gold/Black chosen through AT-SPI brings the gold text back" e2e_shot_until gold area_gold

e2e_a11y press Close
e2e_wait_exit || e2e_fail "pressing Close through AT-SPI ends the program"
e2e_check "exit code after Close through AT-SPI" "$E2E_EXIT" 0

e2e_finish
