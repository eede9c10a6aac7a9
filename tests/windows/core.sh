#!/usr/bin/env bash
# Runs the Qt-free core's test program under wine in a private copy of the
# wine prefix. Usage: core.sh TST_WINDOWSCORE.EXE K-MOOR.XM
set -euo pipefail
program=$1 module=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/orvelle-core.XXXXXX")
export WINEPREFIX=$work/wineprefix
# shellcheck source=tests/windows/wineprefix.sh
source "$(dirname "$0")/wineprefix.sh"
trap 'wine_prefix_end; rm -rf "$work"' EXIT
wine_prefix_copy "$E2E_WINE_TEMPLATE" "$WINEPREFIX"
"$WINE" "$program" "Z:$module" | tr -d '\r'
