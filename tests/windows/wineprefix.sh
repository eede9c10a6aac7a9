# shellcheck shell=bash disable=SC2034 # WINE and WINESERVER are for the sourcing scripts
# Debian's wine64 package puts its programs here, not on PATH.
WINE=/usr/lib/wine/wine64
WINESERVER=/usr/lib/wine/wineserver
# What every Windows test sets for wine: its own messages off the log, and no
# .NET or HTML engine, which nothing here needs, so that a new prefix does
# not offer to install them.
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

# wine_prefix_copy TEMPLATE PREFIX: a private wine prefix, a whole copy of the
# template that tests/windows/prefix.sh made, so that no test can change a
# file another test reads.
wine_prefix_copy() {
    cp -a "$1" "$2"
}
