# shellcheck shell=bash disable=SC2034 # WINE and WINESERVER are for the sourcing scripts
# Debian's wine64 package puts its programs here, not on PATH.
WINE=/usr/lib/wine/wine64
WINESERVER=/usr/lib/wine/wineserver
# What every Windows test sets for wine: of its own messages only its errors
# in the log (a failed test shows them), and no .NET or HTML engine, which
# nothing here needs, so that a new prefix does not offer to install them.
export WINEDEBUG=fixme-all WINEDLLOVERRIDES="mscoree,mshtml="

# wine_prefix_copy TEMPLATE PREFIX: a private wine prefix, a whole copy of the
# template that tests/windows/prefix.sh made, so that no test can change a
# file another test reads.
wine_prefix_copy() {
    cp -a "$1" "$2"
}

# Debian's wine keeps a prefix's server socket in a folder that it makes in
# the temporary folder when the prefix first starts a server, and names it in
# the prefix's file "wineserver". The template leaves that file out, so that
# no two prefixes share the folder: within it a socket is known by its
# prefix's inode, which a prefix made later can be given again.
wine_server_folder() {
    local name
    name=$(cat "$WINEPREFIX/wineserver" 2>/dev/null) || return 1
    [[ $name =~ ^wine-[A-Za-z0-9]+$ ]] && echo "${TMPDIR:-/tmp}/$name"
}

# wine_prefix_end: ends every program of $WINEPREFIX and its server, waits for
# them, and removes the server's folder, which nothing uses any more.
wine_prefix_end() {
    local folder
    "$WINESERVER" -k 2>/dev/null
    "$WINESERVER" -w 2>/dev/null
    if folder=$(wine_server_folder); then rm -rf "$folder"; fi
    return 0
}
