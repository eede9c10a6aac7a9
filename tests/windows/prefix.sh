#!/usr/bin/env bash
# Makes the wine prefix that each Windows end-to-end test copies: created once
# under a private X server, as wine wants a display when it sets a prefix up.
# Usage: prefix.sh FOLDER
set -euo pipefail
template=$1
rm -rf "$template"
mkdir -p "$(dirname "$template")"
work=$(mktemp -d "${TMPDIR:-/tmp}/orvelle-wineboot.XXXXXX")
cleanup() {
    [[ -z ${xvfb:-} ]] || kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

mkfifo "$work/displayfd"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/displayfd" 2>"$work/xvfb.log" &
xvfb=$!
read -r -t 30 number <"$work/displayfd"
# shellcheck source=tests/windows/wineprefix.sh
source "$(dirname "$0")/wineprefix.sh"
export DISPLAY=:$number WINEPREFIX=$template
started=$SECONDS
timeout 600 "$WINE" wineboot -i
timeout 600 "$WINESERVER" -w
# The copies start servers of their own, each in a folder of its own.
server_folder=$(wine_server_folder) && rm -rf "$server_folder"
rm -f "$template/wineserver"
echo "wine prefix made in $((SECONDS - started)) s: $template"
