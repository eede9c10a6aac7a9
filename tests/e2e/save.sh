#!/usr/bin/env bash
# Saving the shown art from the keyboard alone, with real key events: an art
# file with a SAUCE record is chosen (Tab, Enter, Enter), then Ctrl+S opens
# the save dialog in the user's pictures folder three times: a name typed and
# Enter saves the PNG picture, equal to art-render's; Tab and Down choose the
# text type (what Ctrl+C copies, in UTF-8, with the platform's line ends) and
# then the original file (its bytes, SAUCE included). A name that is taken is
# asked about first and Escape keeps the file. No settings are written.
# Under wine (E2E_RUNNER=wine) Windows' own dialog does the same.
# Usage: save.sh PROGRAM ART-RENDER ART-TEXT
# shellcheck disable=SC2317 # checks called through e2e_poll and the like look unreachable
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
ART_RENDER=${2:-}
ART_TEXT=${3:-}
FIXTURE=$(readlink -f "$(dirname "$0")/../fixtures/art/sauced.asc")

# keys KEY...: to the window that has the keyboard (keys_to).
KEYS_TO=
keys() { e2e_keys_to "$KEYS_TO" "$@"; }

# keys_to WINDOW: the keyboard to that window, as a window manager gives it
# back to the window below when a dialog closes.
keys_to() {
    KEYS_TO=$1
    [[ $E2E_RUNNER == wine ]] || xdotool windowfocus --sync "$1"
}

# The art as the text type saves it: as Ctrl+C copies it, with a final line
# end, each line end the platform's.
expected_text() {
    { e2e_art_unicode "$ART_TEXT" "$1" && echo; } | if [[ $E2E_RUNNER == wine ]]; then sed 's/$/\r/'; else cat; fi
}

# A home of the test's own: its pictures folder is where the dialog opens,
# and its settings folder must stay empty. Under wine the dialog opens in
# the prefix's pictures folder, which wine links to the user's home: here a
# folder of the test's own instead.
HOME_DIR=$E2E_TMP/home
mkdir -p "$HOME_DIR/Pictures" "$HOME_DIR/.config"
if [[ $E2E_RUNNER == wine ]]; then
    PICTURES=$WINEPREFIX/drive_c/users/$(id -un)/Pictures
    rm -f "$PICTURES"
    mkdir -p "$PICTURES"
else
    PICTURES=$HOME_DIR/Pictures
fi

e2e_start_xvfb
# The fixture first in Kettro's menu, so Enter on the menu shows it; in a
# copy of the pack (wine's runner has made one already).
if [[ $E2E_RUNNER != wine ]]; then
    E2E_PROGRAM=$(e2e_copy_pack)
    E2E_PACK=$(dirname "$E2E_PROGRAM")
fi
ART=$E2E_PACK/kettro/a-sauced.asc
cp "$FIXTURE" "$ART"
e2e_launch HOME="$HOME_DIR" XDG_CONFIG_HOME="$HOME_DIR/.config" -- "$E2E_PROGRAM"
e2e_wait_main
xdotool mousemove 1020 760
keys_to "$E2E_MAIN_ID"
keys Tab Tab
before=$(e2e_window_ids)
keys Return
e2e_wait_popup "$before" || e2e_abort "Enter on Kettro opens its menu"
keys Return
e2e_poll "$E2E_WAIT" e2e_gone "${E2E_POPUP%% *}" || e2e_abort "Enter chooses the first art item"

# save_as DOWNS NAME: Ctrl+S, the type DOWNS places below the picture, the
# name typed, Enter. Sets DIALOG to the dialog's window, and BEFORE_ENTER to
# the windows there were before Enter.
save_as() {
    local downs=$1 name=$2 down
    keys_to "$E2E_MAIN_ID"
    before=$(e2e_window_ids)
    keys ctrl+s
    e2e_wait_popup "$before" || e2e_abort "Ctrl+S opens the save dialog"
    DIALOG=${E2E_POPUP%% *}
    keys_to "$DIALOG"
    # Tab from the name to the types; back to the name, whose text the
    # keyboard's return selects, so that typing replaces it.
    keys Tab
    for ((down = 0; down < downs; down++)); do keys Down; done
    keys shift+Tab
    e2e_type_to "$KEYS_TO" "$name"
    BEFORE_ENTER=$(e2e_window_ids)
    keys Return
}

saved() { [[ -s $1 ]] && e2e_gone "$DIALOG"; }

# --- the PNG picture, the default type
"$ART_RENDER" "$ART" "$E2E_TMP/art-render.png" || e2e_abort "art-render paints the fixture"
save_as 0 saved-art
if e2e_poll "$E2E_WAIT" saved "$PICTURES/saved-art.png"; then
    e2e_check_true "Ctrl+S, a name and Enter save the PNG picture art-render paints, in the pictures folder" \
        cmp -s "$E2E_TMP/art-render.png" "$PICTURES/saved-art.png"
else
    e2e_fail "Ctrl+S, a name and Enter save saved-art.png in the pictures folder"
fi

# --- the text, one type down
expected_text "$ART" >"$E2E_TMP/expected.txt"
save_as 1 saved-art
if e2e_poll "$E2E_WAIT" saved "$PICTURES/saved-art.txt"; then
    e2e_check_true "the text type saves what Ctrl+C copies, in UTF-8 with the platform's line ends" \
        cmp -s "$E2E_TMP/expected.txt" "$PICTURES/saved-art.txt"
else
    e2e_fail "the text type saves saved-art.txt"
fi

# --- the original file, two types down
save_as 2 saved-art
if e2e_poll "$E2E_WAIT" saved "$PICTURES/saved-art.asc"; then
    e2e_check_true "the original type saves the file's own bytes, SAUCE record included" \
        cmp -s "$ART" "$PICTURES/saved-art.asc"
else
    e2e_fail "the original type saves saved-art.asc"
fi

# --- a name that is taken: the dialog asks, Escape keeps the file
cp "$PICTURES/saved-art.txt" "$E2E_TMP/kept.txt"
save_as 1 saved-art
if e2e_wait_popup "$BEFORE_ENTER"; then
    e2e_pass "saving over saved-art.txt asks first"
    keys_to "${E2E_POPUP%% *}"
    keys Escape
    e2e_poll "$E2E_WAIT" e2e_gone "${E2E_POPUP%% *}" || e2e_fail "Escape answers the question"
    keys_to "$DIALOG"
    keys Escape
    e2e_check_true "Escape closes the dialog" e2e_poll "$E2E_WAIT" e2e_gone "$DIALOG"
else
    e2e_fail "saving over saved-art.txt asks first"
fi
keys_to "$E2E_MAIN_ID"
e2e_check_true "the file asked about is kept as it was" cmp -s "$E2E_TMP/kept.txt" "$PICTURES/saved-art.txt"
e2e_check "the pictures folder holds the three files saved" \
    "$(find "$PICTURES" -type f -printf '%f\n' | LC_ALL=C sort | tr '\n' ' ')" "saved-art.asc saved-art.png saved-art.txt "

if [[ $E2E_RUNNER == wine ]]; then
    e2e_check_true "no settings in the registry" \
        bash -c '! "$1" reg query "HKCU\\Software\\QtProject" >/dev/null 2>&1' _ "$E2E_WINE"
    xdotool key --window "$E2E_MAIN_ID" alt+F4
else
    e2e_check "no settings in the user's settings folder" "$(find "$HOME_DIR/.config" -type f)" ""
    # From Kettro back round the front to the close hotspot.
    keys shift+Tab shift+Tab Return
fi
e2e_wait_exit || { e2e_fail "the viewer ends"; e2e_stop_viewer; }
e2e_check "exit code" "$E2E_EXIT" 0
e2e_finish
