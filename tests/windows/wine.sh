# shellcheck shell=bash disable=SC2034 # sourced by tests/e2e/lib.sh; sets its variables
# The end-to-end scripts run against the Windows program under wine: each
# test gets its own wine prefix, a copy of the template that the fixture
# tests/windows/prefix.sh made, and its own copy of the pack in a folder
# whose name is not ASCII. The program is the .exe in the pack folder.

# shellcheck source=tests/windows/wineprefix.sh
source "$(dirname "${BASH_SOURCE[0]}")/wineprefix.sh"
E2E_WINE=$WINE
E2E_WINESERVER=$WINESERVER
[[ -d ${E2E_WINE_TEMPLATE:-} ]] || e2e_abort "no wine prefix template (E2E_WINE_TEMPLATE, made by tests/windows/prefix.sh)"
export WINEPREFIX=$E2E_TMP/wineprefix
wine_prefix_copy "$E2E_WINE_TEMPLATE" "$WINEPREFIX"
E2E_LAUNCHER=("$E2E_WINE")

E2E_NON_ASCII_FOLDER="$E2E_TMP/Kunst ärt 画廊"
mkdir -p "$E2E_NON_ASCII_FOLDER"
cp -r "$E2E_PACK" "$E2E_NON_ASCII_FOLDER/pack"
E2E_PACK="$E2E_NON_ASCII_FOLDER/pack"
E2E_PROGRAM="$E2E_PACK/$(basename "$E2E_PROGRAM")"

# Wine's display scale is the LogPixels setting of the prefix; wine reads it
# when its server starts, so the server is ended (no program may be running).
e2e_set_dpi() {
    "$E2E_WINE" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
    "$E2E_WINESERVER" -k 2>/dev/null
    "$E2E_WINESERVER" -w 2>/dev/null
}

e2e_dpi() {
    local value
    value=$("$E2E_WINE" reg query 'HKCU\Control Panel\Desktop' /v LogPixels 2>/dev/null |
        tr -d '\r' | awk '$1 == "LogPixels" { print $3 }')
    echo $((value))
}

e2e_runner_cleanup() { wine_prefix_end; }

# Wine shows a dialog when a program fails (an unhandled exception, a missing
# DLL): none may have appeared.
e2e_runner_finish() {
    local dialogs
    dialogs=$(xdotool search --onlyvisible --name 'Program Error|Wine' 2>/dev/null | wc -l)
    e2e_check "wine showed no error dialog" "$dialogs" 0
}

# What an aborted test shows besides the viewer's: every process of this
# test's wine prefix.
e2e_runner_diagnose() {
    local environ
    echo "processes of the wine prefix $WINEPREFIX:"
    for environ in /proc/[0-9]*/environ; do
        { tr '\0' '\n' <"$environ"; } 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" || continue
        ps -o pid=,stat=,etime=,args= -p "$(basename "$(dirname "$environ")")"
    done
}
