#!/usr/bin/env bash
# shellcheck disable=SC2317 # the layouts' functions are called through the table
# Checks that the Windows toolkit's source index (scripts/windows/sourceindex.sh)
# is added, or found, in each layout of apt's sources: one-line and deb822,
# with and without deb-src entries, with a key option that the deb-src entries
# must carry; and that only the release's own suites are copied. Rewrites
# /etc/apt, so it runs only in a fresh system:
#   scripts/fresh.sh ./scripts/fresh/check-source-index.sh
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
if [ "${ORVELLE_FRESH_SYSTEM:-}" != 1 ]; then
  echo "check-source-index: rewrites /etc/apt; run it in a fresh system: scripts/fresh.sh $0" >&2
  exit 2
fi
# shellcheck source=../windows/toolkit.sh
source "$root/scripts/windows/toolkit.sh"

# shellcheck source=checks.sh
source "$root/scripts/fresh/checks.sh"

# The fresh system's own sources, restored before each case.
original=$(mktemp -d)
cp -a /etc/apt/sources.list /etc/apt/sources.list.d "$original/"
read -r -a main < <(grep -m1 '^deb .* bookworm ' /etc/apt/sources.list)
mirror=${main[1]}
keyring=/usr/share/keyrings/debian-archive-keyring.gpg

restore() {
  rm -rf /etc/apt/sources.list.d /etc/apt/sources.list
  cp -a "$original/sources.list" "$original/sources.list.d" /etc/apt/
}

# Each layout as a function that writes apt's sources.
one_line() { echo "deb $mirror bookworm main" >/etc/apt/sources.list; }
one_line_with_src() {
  printf 'deb %s bookworm main\ndeb-src %s bookworm main\n' "$mirror" "$mirror" >/etc/apt/sources.list
}
one_line_signed() { echo "deb [ signed-by=$keyring ] $mirror bookworm main" >/etc/apt/sources.list; }
deb822() {
  rm /etc/apt/sources.list
  printf 'Types: deb\nURIs: %s\nSuites: bookworm bookworm-updates\nComponents: main\nSigned-By: %s\n' \
    "$mirror" "$keyring" >/etc/apt/sources.list.d/debian.sources
}
deb822_with_src() {
  rm /etc/apt/sources.list
  printf 'Types: deb deb-src\nURIs: %s\nSuites: bookworm\nComponents: main\nSigned-By: %s\n' \
    "$mirror" "$keyring" >/etc/apt/sources.list.d/debian.sources
}

# layout, then the file the index is added in ("none": the entries were there).
cases=(
  one_line debian-src.list
  one_line_with_src none
  one_line_signed debian-src.list
  deb822 debian-src.sources
  deb822_with_src none
)
for ((i = 0; i < ${#cases[@]}; i += 2)); do
  layout=${cases[i]} expected=${cases[i + 1]}
  restore
  "$layout"
  rm -rf /var/lib/apt/lists/*_Sources*
  (set -e; toolkit_add_source_index) >"$original/log" 2>&1
  status=$?
  check "$layout: toolkit_add_source_index succeeds" "$status" 0
  [ $status -eq 0 ] || { tail -n 5 "$original/log"; continue; }
  added=$(cd /etc/apt/sources.list.d && ls debian-src.* 2>/dev/null || echo none)
  check "$layout: the source index is in" "$added" "$expected"
  uris=$(apt-get source --print-uris -q "$qt_source" 2>&1 | grep -c "\.dsc'")
  check "$layout: apt-get source finds $qt_source" "$uris" 1
done

# Only the release's own suites are copied: another source's entry is not.
restore
printf 'deb %s bookworm main\ndeb [arch=amd64] https://example.org/repo nodistro main\n' "$mirror" >/etc/apt/sources.list
check "one-line: only the release's suites" "$(source_index_one_line bookworm)" "deb-src $mirror bookworm main"
rm /etc/apt/sources.list
printf 'Types: deb\nURIs: %s\nSuites: bookworm\nComponents: main\n\nTypes: deb\nURIs: https://example.org/repo\nSuites: nodistro\nComponents: main\n' \
  "$mirror" >/etc/apt/sources.list.d/mixed.sources
check "deb822: only the release's suites" "$(source_index_deb822 bookworm)" \
  "$(printf 'Types: deb-src\nURIs: %s\nSuites: bookworm\nComponents: main' "$mirror")"
restore
checks_end check-source-index
