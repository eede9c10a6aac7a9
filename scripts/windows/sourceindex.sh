# shellcheck shell=bash
# Debian's source index beside its binary index, so that `apt-get source`
# finds the toolkit's pinned sources. Sourced by scripts/windows/toolkit.sh;
# uses its `toolkit_say`.
#
# apt lists its sources in one of two layouts: deb822 stanzas in
# /etc/apt/sources.list.d/*.sources (Debian's container images) or one-line
# entries in /etc/apt/sources.list and sources.list.d/*.list (Debian's
# installer, mmdebstrap). The release's own entries (its codename, and
# codename-updates, codename-security, ...) are copied with the type deb-src,
# in the layout that holds them, options such as signed-by kept: apt refuses a
# deb-src entry whose key option differs from its deb entry's.

source_index_dir=/etc/apt/sources.list.d

# The codename's source indexes that apt has fetched.
source_index_fetched() {
  local releases
  # shellcheck disable=SC2016 # apt's own format fields
  releases=$(apt-get indextargets --format '$(RELEASE)' 'Created-By: Sources')
  grep -qE "^$1(-[a-z]+)?$" <<<"$releases"
}

# deb822 stanzas of the codename's suites whose types hold deb, as deb-src.
source_index_deb822() {
  local files=("$source_index_dir"/*.sources)
  [ -e "${files[0]}" ] || return 0
  awk -v codename="$1" '
    BEGIN { RS = ""; FS = "\n"; pattern = "^" codename "(-[a-z]+)?$" }
    {
      types = ""; suites = ""; enabled = 1; kept = ""
      for (i = 1; i <= NF; i++) {
        if ($i ~ /^#/) continue
        key = tolower($i); sub(/:.*/, "", key)
        value = $i; sub(/^[^:]*:[ \t]*/, "", value)
        if (key == "types") { types = " " value " "; continue }
        if (key == "suites") suites = value
        if (key == "enabled" && tolower(value) == "no") enabled = 0
        kept = kept $i "\n"
      }
      if (!enabled || types !~ /[ \t]deb[ \t]/ || suites == "") next
      n = split(suites, names, /[ \t]+/)
      for (i = 1; i <= n; i++) if (names[i] != "" && names[i] !~ pattern) next
      printf "%sTypes: deb-src\n%s", (printed++ ? "\n" : ""), kept
    }' "${files[@]}"
}

# One-line entries of the codename's suites of type deb, as deb-src.
source_index_one_line() {
  local files=() file
  for file in /etc/apt/sources.list "$source_index_dir"/*.list; do
    [ -e "$file" ] && files+=("$file")
  done
  [ ${#files[@]} -gt 0 ] || return 0
  awk -v codename="$1" '
    BEGIN { pattern = "^" codename "(-[a-z]+)?$" }
    $1 == "deb" {
      line = $0; sub(/#.*/, "", line); sub(/^[ \t]*deb[ \t]+/, "", line)
      options = ""
      if (line ~ /^\[/) { options = substr(line, 1, index(line, "]")) " "; line = substr(line, index(line, "]") + 1) }
      split(line, fields, " ")
      if (fields[2] ~ pattern) print "deb-src " options line
    }' "${files[@]}" | sed 's/[[:space:]]\+/ /g; s/ $//'
}

toolkit_add_source_index() {
  local codename sudo="" entries
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
  # An entry may be there with its index not fetched yet: apt's own view after an update.
  $sudo apt-get update -q -o DPkg::Lock::Timeout=600 >/dev/null
  source_index_fetched "$codename" && return 0
  entries=$(source_index_deb822 "$codename")
  if [ -n "$entries" ]; then
    toolkit_say "adding Debian's source index ($source_index_dir/debian-src.sources)"
    $sudo tee "$source_index_dir/debian-src.sources" >/dev/null <<<"$entries"
  fi
  entries=$(source_index_one_line "$codename")
  if [ -n "$entries" ]; then
    toolkit_say "adding Debian's source index ($source_index_dir/debian-src.list)"
    $sudo tee "$source_index_dir/debian-src.list" >/dev/null <<<"$entries"
  fi
  $sudo apt-get update -q -o DPkg::Lock::Timeout=600 >/dev/null
  source_index_fetched "$codename" || {
    toolkit_say "apt's sources have no entry of Debian's $codename to add a source index for"
    return 1
  }
}
