#!/usr/bin/env bash
# The Windows installer under wine: a silent install for the user alone, the
# Start-menu shortcut and the "Apps & features" entry, the installed program
# started and closed, then a silent uninstall that leaves nothing behind.
# Usage: installer.sh SETUP.EXE   (with E2E_RUNNER=wine and E2E_WINE_TEMPLATE)
# shellcheck disable=SC2317 # checks called through e2e_poll look unreachable
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/../e2e/lib.sh"

KEY='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\OrvelleArtViewer'
SETUP=$E2E_PROGRAM
# Wine's own temporary folder is left out: the uninstaller runs from a copy
# there, which Windows removes at the next start.
user_files() { (cd "$WINEPREFIX/drive_c" && find . -path ./windows -prune -o -path '*/Temp' -prune -o -print | sort); }
installed() { find "$WINEPREFIX/drive_c/users" -path '*/AppData/Local/Programs/Orvelle Art Viewer' -type d; }
shortcut() { find "$WINEPREFIX/drive_c/users" -path '*/Start Menu/Programs/Orvelle Art Viewer.lnk'; }
registered() { "$E2E_WINE" reg query "$KEY" /v UninstallString >/dev/null 2>&1; }
uninstalled() { [[ -z $(installed) && -z $(shortcut) ]] && ! registered; }

e2e_start_xvfb
"$E2E_WINE" wineboot >/dev/null 2>&1
before=$(user_files)

"$E2E_WINE" "$SETUP" /S >>"$E2E_TMP/viewer.log" 2>&1
e2e_check "the installer ends with exit code 0" "$?" 0
folder=$(installed)
e2e_check_true "the program is installed under the user's AppData\\Local\\Programs" test -n "$folder"
[[ -n $folder ]] || e2e_abort "nothing installed"
for file in orvelle-art-viewer.exe quillfen.nfo k-moor.XM kettro/k-descent.asc LICENSE.txt \
    THIRD-PARTY-NOTICES.txt licenses/qt-lgpl-3.0.txt uninstall.exe; do
    e2e_check_true "installed: $file" test -s "$folder/$file"
done
e2e_check_true "a Start-menu shortcut" test -n "$(shortcut)"
e2e_check "the Apps & features entry names the program" \
    "$("$E2E_WINE" reg query "$KEY" /v DisplayName 2>/dev/null | tr -d '\r' | awk '$1 == "DisplayName" { $1 = $2 = ""; sub(/^ +/, ""); print }')" \
    "Orvelle Art Viewer"

# The installed program starts and closes.
e2e_launch -- "$folder/orvelle-art-viewer.exe"
e2e_close

uninstaller="$folder/uninstall.exe"
"$E2E_WINE" "$uninstaller" /S >>"$E2E_TMP/viewer.log" 2>&1
# The uninstaller hands over to a copy of itself and returns at once.
e2e_check_true "the uninstaller removes the program, its shortcut and its entry" e2e_poll "$E2E_WAIT" uninstalled
"$E2E_WINESERVER" -w 2>/dev/null
e2e_check "nothing is left behind in the user's files" "$(diff <(echo "$before") <(user_files) | tr '\n' ' ')" ""

e2e_finish
