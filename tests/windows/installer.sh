#!/usr/bin/env bash
# The Windows installer under wine, installed again and again: an older
# version first (made here from the same lists, with one more file and
# folder), the current version over it, the current version over itself;
# then the installer and the uninstaller while the viewer runs (silently
# they end with exit code 3 and change nothing); then a silent uninstall
# that removes everything any version installed and leaves a file the user
# put into the folder, with the folder.
# Usage: installer.sh SETUP.EXE PRODUCT.NSH   (with E2E_RUNNER=wine and E2E_WINE_TEMPLATE)
# shellcheck disable=SC2317 # checks called through e2e_poll look unreachable
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/../e2e/lib.sh"

UNINSTALL='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall'
KEY="$UNINSTALL\\OrvelleArtViewer"
SETUP=$E2E_PROGRAM
LISTS=$(dirname "$SETUP")
# The Windows build's product.nsh, which names the product for the installer script.
NAMES=$(readlink -f "$2")
SOURCE=$(readlink -f "$(dirname "$0")/../..")
EXIT_VIEWER_RUNNING=3
# Wine's own temporary folder is left out: the uninstaller runs from a copy
# there, which Windows removes at the next start.
user_files() { (cd "$WINEPREFIX/drive_c" && find . -path ./windows -prune -o -path '*/Temp' -prune -o -print | sort); }
# Every file with its size and time, to see that nothing changed.
user_files_in_detail() {
    (cd "$WINEPREFIX/drive_c" && find . -path ./windows -prune -o -path '*/Temp' -prune -o -printf '%p %s %T@\n' | sort)
}
installed() { find "$WINEPREFIX/drive_c/users" -path '*/AppData/Local/Programs/Orvelle Art Viewer' -type d; }
shortcut() { find "$WINEPREFIX/drive_c/users" -path '*/Start Menu/Programs/Orvelle Art Viewer.lnk'; }
registered() { "$E2E_WINE" reg query "$KEY" /v UninstallString >/dev/null 2>&1; }
uninstalled() { [[ -z $(shortcut) ]] && ! registered && [[ ! -e $folder/uninstall.exe ]]; }
reg_value() { "$E2E_WINE" reg query "$KEY" /v "$1" 2>/dev/null | tr -d '\r' | awk -v v="$1" '$1 == v { $1 = $2 = ""; sub(/^ +/, ""); print }'; }
# The "Apps & features" entries that name the program.
entries() { "$E2E_WINE" reg query "$UNINSTALL" /s 2>/dev/null | tr -d '\r' | grep -c 'DisplayName.*Orvelle Art Viewer$'; }

# An older version's installer: the same script and files, version 0.9,
# with one more file beside the program and one in a folder of its own.
make_old_setup() {
    local old=$E2E_TMP/old
    mkdir -p "$old"
    echo "only in the older version" >"$old/old-readme.txt"
    echo "only in the older version" >"$old/old-art.asc"
    { cat "$LISTS/install-files.nsh"
      echo "SetOutPath \"\$INSTDIR\""; echo "File \"$old/old-readme.txt\""
      echo "SetOutPath \"\$INSTDIR\\oldextras\""; echo "File \"$old/old-art.asc\""
    } >"$old/install-files.nsh"
    { echo "Delete \"\$INSTDIR\\old-readme.txt\""; echo "Delete \"\$INSTDIR\\oldextras\\old-art.asc\""
      echo "RMDir \"\$INSTDIR\\oldextras\""; cat "$LISTS/uninstall-files.nsh"
    } >"$old/uninstall-files.nsh"
    makensis -V2 -INPUTCHARSET UTF8 -DVERSION=0.9 -DOUTFILE="$old/old-setup.exe" -DLISTS="$old" -DNAMES="$NAMES" \
        -DICON="$SOURCE/assets/icon/orvelle.ico" "$SOURCE/dist/windows/installer.nsi" >"$old/makensis.log" 2>&1 ||
        e2e_abort "the older installer builds: $(cat "$old/makensis.log")"
    OLD_SETUP=$old/old-setup.exe
}

# install NAME SETUP: runs an installer silently; sets E2E_EXIT.
install() {
    E2E_EXIT=0
    "$E2E_WINE" "$2" /S >>"$E2E_TMP/viewer.log" 2>&1 || E2E_EXIT=$?
    e2e_log "      $1: exit code $E2E_EXIT"
}

windows_path() { "$E2E_WINE" winepath -w "$1" 2>/dev/null | tr -d '\r'; }

# The uninstaller in place, silently; sets E2E_EXIT. Its "_?=FOLDER" must
# reach it unquoted, which wine's own command line does not do: a batch file
# passes it on as written.
uninstall_in_place() {
    local batch=$E2E_TMP/inplace.bat folder_w
    folder_w=$(windows_path "$folder")
    printf '@"%s\\uninstall.exe" /S _?=%s\r\n@exit /b %%errorlevel%%\r\n' "$folder_w" "$folder_w" >"$batch"
    E2E_EXIT=0
    "$E2E_WINE" cmd /c "$(windows_path "$batch")" >>"$E2E_TMP/viewer.log" 2>&1 || E2E_EXIT=$?
}

check_current_installed() {
    local file
    for file in orvelle-art-viewer.exe quillfen.nfo k-moor.XM kettro/k-descent.asc LICENSE.txt \
        THIRD-PARTY-NOTICES.txt licenses/qt-lgpl-3.0.txt uninstall.exe; do
        e2e_check_true "$1: installed $file" test -s "$folder/$file"
    done
    e2e_check_true "$1: the installed program is the current one" cmp -s "$folder/orvelle-art-viewer.exe" "$LISTS/stage/"*/orvelle-art-viewer.exe
    e2e_check_true "$1: a Start-menu shortcut" test -n "$(shortcut)"
    e2e_check "$1: one Apps & features entry" "$(entries)" 1
    e2e_check "$1: the entry names the program" "$(reg_value DisplayName)" "Orvelle Art Viewer"
}

e2e_start_xvfb
"$E2E_WINE" wineboot >/dev/null 2>&1
before=$(user_files)
make_old_setup

install "the older version" "$OLD_SETUP"
e2e_check "the older installer ends with exit code 0" "$E2E_EXIT" 0
folder=$(installed)
e2e_check_true "the program is installed under the user's AppData\\Local\\Programs" test -n "$folder"
[[ -n $folder ]] || e2e_abort "nothing installed"
e2e_check_true "the older version installed its own files" test -s "$folder/oldextras/old-art.asc"
e2e_check "the older version's entry" "$(reg_value DisplayVersion)" 0.9
echo "my own notes" >"$folder/my notes.txt"

install "the current version over the older one" "$SETUP"
e2e_check "the installer over an older version ends with exit code 0" "$E2E_EXIT" 0
check_current_installed "over the older version"
e2e_check_true "the older version's own files are gone" test ! -e "$folder/old-readme.txt" -a ! -e "$folder/oldextras"
e2e_check_true "the user's file stays" test -s "$folder/my notes.txt"
e2e_check_true "the entry gives the current version" test "$(reg_value DisplayVersion)" != 0.9

install "the current version again" "$SETUP"
e2e_check "the installer over the same version ends with exit code 0" "$E2E_EXIT" 0
check_current_installed "over the same version"
e2e_check_true "the user's file stays" test -s "$folder/my notes.txt"

# While the viewer runs, neither the installer nor the uninstaller touches
# a file. The uninstaller runs in place so that its own exit code is seen.
e2e_launch -- "$folder/orvelle-art-viewer.exe"
e2e_wait_main
files_then=$(user_files_in_detail)
install "the installer while the viewer runs" "$SETUP"
e2e_check "the installer while the viewer runs ends with exit code $EXIT_VIEWER_RUNNING" "$E2E_EXIT" "$EXIT_VIEWER_RUNNING"
uninstall_in_place
e2e_check "the uninstaller while the viewer runs ends with exit code $EXIT_VIEWER_RUNNING" "$E2E_EXIT" "$EXIT_VIEWER_RUNNING"
e2e_check "while the viewer runs nothing changes" "$(diff <(echo "$files_then") <(user_files_in_detail) | tr '\n' ' ')" ""
e2e_check_true "the program is still registered" registered
e2e_close

"$E2E_WINE" "$folder/uninstall.exe" /S >>"$E2E_TMP/viewer.log" 2>&1
# The uninstaller hands over to a copy of itself and returns at once.
e2e_check_true "the uninstaller removes the program, its shortcut and its entry" e2e_poll "$E2E_WAIT" uninstalled
"$E2E_WINESERVER" -w 2>/dev/null
e2e_check "no Apps & features entry is left" "$(entries)" 0
e2e_check "the folder holds the user's file alone" "$(cd "$folder" 2>/dev/null && find . -mindepth 1 | tr '\n' ' ')" "./my notes.txt "
# With the user's file gone, the folders the installer made go too.
rm -f "$folder/my notes.txt" && rmdir "$folder"
grep -q '/AppData/Local/Programs$' <<<"$before" || rmdir "$(dirname "$folder")"
e2e_check "nothing else is left behind in the user's files" "$(diff <(echo "$before") <(user_files) | tr '\n' ' ')" ""

e2e_finish
