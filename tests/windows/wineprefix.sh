# shellcheck shell=bash
# wine_prefix_copy TEMPLATE PREFIX: a private wine prefix from the template
# that tests/windows/prefix.sh made. Its 700 MB are shared as hard links;
# only the registry, which wine rewrites, is copied.
wine_prefix_copy() {
    cp -al "$1" "$2"
    local registry
    for registry in "$2"/*.reg; do
        cp --remove-destination "$1/$(basename "$registry")" "$registry"
    done
}
