# shellcheck shell=bash
# wine_prefix_copy TEMPLATE PREFIX: a private wine prefix, a whole copy of the
# template that tests/windows/prefix.sh made, so that no test can change a
# file another test reads.
wine_prefix_copy() {
    cp -a "$1" "$2"
}
