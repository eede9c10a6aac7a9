#!/usr/bin/env bash
# The installed viewer: `cmake --install` into a fresh prefix lays out the
# program beside its pack, the launcher link, the menu entry, the metainfo and
# the icons, the manual page and the changelog, and the launcher started from
# another folder shows the pack. The build's Debian package passes lintian
# without an error or a warning.
# Usage: install.sh PROGRAM CMAKE BUILD_DIR SOURCE_DIR ART_RENDER LIBDIR BINDIR DATADIR DATAROOTDIR "ICON_SIZES..." MANDIR CPACK
# (LIBDIR to DATAROOTDIR and MANDIR: the build's GNUInstallDirs folders, relative to the prefix)
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/../e2e/lib.sh"

CMAKE=$2 BUILD=$3 SOURCE=$4
E2E_ART_RENDER=$5
read -ra ICON_SIZES <<<"${10}"
MANDIR=${11} CPACK=${12}
PREFIX=$E2E_TMP/prefix
for dir in "$6" "$7" "$8" "$9"; do
    [[ -n $dir && $dir != /* ]] || e2e_abort "install folders must be relative to the prefix, not '$dir'"
done
FOLDER=$PREFIX/$6/orvelle-art-viewer
LAUNCHER=$PREFIX/$7/orvelle-art-viewer
DATA=$PREFIX/$8
APPLICATIONS=$DATA/applications
DOC=$PREFIX/$9/doc/orvelle-art-viewer

[[ -x $E2E_ART_RENDER ]] || e2e_abort "no art-render tool at '$E2E_ART_RENDER'"

# validates TOOL ARGS...: the validator accepts the file; its report is logged.
# shellcheck disable=SC2317 # called through e2e_check_true
validates() {
    local report code=0
    report=$("$@" 2>&1) || code=$?
    [[ -z $report ]] || e2e_log "$report"
    return "$code"
}

env -u DESTDIR "$CMAKE" --install "$BUILD" --prefix "$PREFIX" >"$E2E_TMP/install.log" 2>&1 ||
    e2e_abort "cmake --install failed: $(tail -n 20 "$E2E_TMP/install.log")"

# The program and its pack, file for file as the source holds it (less the
# build's and the generators' list files).
e2e_check_true "the program is installed and executable" test -x "$FOLDER/orvelle-art-viewer"
e2e_check_true "the pack's files lie beside the program, unchanged" \
    diff -r --exclude=CMakeLists.txt --exclude=artists.tsv --exclude=orvelle-art-viewer \
    "$SOURCE/pack" "$FOLDER"
e2e_check_true "the licence is installed as the copyright file" \
    cmp -s "$SOURCE/LICENSE" "$DOC/copyright"
e2e_check "the five artist folders" \
    "$(find "$FOLDER" -mindepth 1 -maxdepth 1 -type d -printf '%f\n' | sort | tr '\n' ' ')" \
    "flannock kettro qvt vendrak zorrid "

# The documents a packager's tools look for, compressed as Debian's are.
e2e_check_true "the manual page orvelle-art-viewer(1) is installed" \
    gzip -t "$PREFIX/$MANDIR/man1/orvelle-art-viewer.1.gz"
e2e_check_true "the changelog is installed" gzip -t "$DOC/changelog.gz"

# The launcher: a relative link, so the prefix can move.
e2e_check_true "the launcher is a symbolic link" test -L "$LAUNCHER"
e2e_check_true "the launcher's link is relative" test "$(readlink "$LAUNCHER" | cut -c1)" != /
PROGRAM=$(readlink -f "$FOLDER/orvelle-art-viewer")
e2e_check "the launcher resolves to the program" "$(readlink -f "$LAUNCHER")" "$PROGRAM"

# The menu entry starts the launcher and names the installed icon; the
# metainfo, named like it, launches it.
e2e_check "one menu entry" "$(find "$APPLICATIONS" -name '*.desktop' | wc -l)" 1
desktop=$(find "$APPLICATIONS" -name '*.desktop' | head -n 1)
e2e_check_true "the menu entry validates" validates desktop-file-validate "$desktop"
e2e_check "the menu entry starts the launcher" "$(sed -n 's/^Exec=//p' "$desktop")" "$(basename "$LAUNCHER")"
icon=$(sed -n 's/^Icon=//p' "$desktop")
metainfo=$DATA/metainfo/$(basename "$desktop" .desktop).metainfo.xml
e2e_check_true "the metainfo validates" validates appstreamcli validate --no-net "$metainfo"
e2e_check "the metainfo launches the menu entry" \
    "$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")" "$(basename "$desktop")"
((${#ICON_SIZES[@]} > 0)) || e2e_abort "no icon sizes given"
for size in "${ICON_SIZES[@]}"; do
    e2e_check "the ${size} px icon" \
        "$(identify -format '%wx%h' "$DATA/icons/hicolor/${size}x${size}/apps/$icon.png" 2>&1)" "${size}x${size}"
done

# Started from another folder, the installed program finds its pack.
mkdir "$E2E_TMP/elsewhere"
cd "$E2E_TMP/elsewhere" || e2e_abort "no folder to start from"
e2e_start_xvfb
e2e_launch -- "$LAUNCHER"
e2e_wait_main
e2e_check "the running program is the installed one" "$(readlink "/proc/$E2E_PID/exe")" "$PROGRAM"
e2e_check_true "the art area shows the pack's information text" \
    e2e_shot_until info e2e_art_matches "$FOLDER/quillfen.nfo"
e2e_close

# The Debian package of the same build, as a packager's checker sees it.
"$CPACK" -G DEB --config "$BUILD/CPackConfig.cmake" -B "$E2E_TMP/deb" >"$E2E_TMP/cpack.log" 2>&1 ||
    e2e_abort "cpack failed: $(tail -n 20 "$E2E_TMP/cpack.log")"
package=$(find "$E2E_TMP/deb" -maxdepth 1 -name '*.deb' | head -n 1)
e2e_check_true "lintian reports no error and no warning on the package" \
    validates lintian --fail-on error,warning "$package"

e2e_finish
