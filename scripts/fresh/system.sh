# shellcheck shell=bash disable=SC2154 # `here` comes from scripts/fresh.sh
# The fresh system's life, for scripts/fresh.sh (which sets `here`, `say`,
# `fail` and `fresh_ns`): the kept tarball, a copy unpacked for one run, the
# command run in it through namespace.sh, its end and its removal.

# The machine's own Debian 12 entries, one-line ("deb URI SUITE COMPONENT..."),
# as apt reads them from either layout of its sources. Only the release's own
# suites (bookworm, bookworm-updates, bookworm-security, ...): nothing of the
# machine's other sources reaches the fresh system.
fresh_sources() {
  # shellcheck disable=SC2016 # apt's own format fields, not shell expansions
  apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' 'Target-Of: deb' 'Identifier: Packages' 2>/dev/null |
    awk '$2 ~ /^bookworm(-[a-z]+)?$/ {
           key = $1 " " $2
           if (!(key in components)) order[++n] = key
           if (index(components[key] " ", " " $3 " ") == 0) components[key] = components[key] " " $3
         }
         END { for (i = 1; i <= n; i++) print "deb " order[i] components[order[i]] }'
}

# fresh_tarball CACHE: the minimal system as a tarball in CACHE, made when it
# is missing, made from other sources or older than a week (a new machine
# starts from Debian's packages of the day; apt brings the lists up to date
# anyway). Two runs at once make it once.
fresh_tarball() {
  local cache=$1 sources lock entries
  local tarball=$cache/debian12-apt.tar
  sources=$(fresh_sources)
  [ -n "$sources" ] || fail "this machine's apt sources (/etc/apt/sources.list, /etc/apt/sources.list.d/) have no Debian 12 (bookworm) entry to make the fresh system from"
  exec {lock}>"$cache/tarball.lock"
  flock "$lock"
  if [ -s "$tarball" ] && [ "$(cat "$tarball.sources" 2>/dev/null)" = "$sources" ] &&
    [ -n "$(find "$tarball" -mtime -7)" ]; then
    say "reusing the minimal system $tarball"
  else
    mapfile -t entries <<<"$sources"
    say "making a minimal Debian 12 system (mmdebstrap, variant apt) from:"
    printf '    %s\n' "${entries[@]}"
    rm -f "$tarball.sources"
    mmdebstrap --quiet --variant=apt --format=tar bookworm "$tarball.new" "${entries[@]}" ||
      fail "mmdebstrap could not make the system"
    mv "$tarball.new" "$tarball"
    echo "$sources" >"$tarball.sources"
  fi
  exec {lock}>&-
  fresh_image=$tarball
}

# fresh_unpack SYSTEM: a new copy of the minimal system, with this machine's
# resolver so that apt can reach the archive.
fresh_unpack() {
  mkdir "$1"
  tar -x --numeric-owner -f "$fresh_image" -C "$1"
  cp -L /etc/resolv.conf "$1/etc/resolv.conf"
}

# fresh_run SYSTEM RUN COMMAND...: runs the command in the system, in its own
# mount, PID and IPC namespaces (namespace.sh); returns its exit code. In the
# background so that a signal to this script is handled at once; as a
# background job it would ignore SIGINT and SIGQUIT, so they are reset.
fresh_run() {
  local system=$1 run=$2 status=0
  shift 2
  local toolkit="${XDG_CACHE_HOME:-$HOME/.cache}/orvelle-art-viewer"
  mkdir -p "$toolkit" "$run/apt/upper" "$run/apt/work"
  env --default-signal=INT,QUIT unshare --mount --pid --ipc --fork --kill-child --mount-proc \
    bash "$here/fresh/namespace.sh" "$system" "$run/apt" "$toolkit" "$@" &
  fresh_ns=$!
  wait "$fresh_ns" || status=$?
  fresh_ns=""
  return "$status"
}

# The processes whose parent is $1.
fresh_children() {
  local stat line fields
  for stat in /proc/[0-9]*/stat; do
    read -r line 2>/dev/null <"$stat" || continue
    # After the command's name (which may hold spaces): state, parent, ...
    read -ra fields <<<"${line##*) }"
    [ "${fields[1]}" != "$1" ] || basename "$(dirname "$stat")"
  done
}

# Ends a running fresh system. Its first process (namespace.sh) ends on
# SIGTERM, and with it the kernel ends every process of its PID namespace;
# unshare returns once they have all gone. SIGKILL if it has not in 10 s.
fresh_end() {
  [ -n "$fresh_ns" ] || return 0
  local first deadline=$((SECONDS + 10))
  first=$(fresh_children "$fresh_ns")
  if [ -n "$first" ]; then
    kill -TERM "$first" 2>/dev/null
    while kill -0 "$first" 2>/dev/null && [ $SECONDS -lt $deadline ]; do sleep 0.2; done
    ! kill -0 "$first" 2>/dev/null || kill -KILL "$first"
  else
    # Not forked yet: unshare's end stops its child (--kill-child).
    kill -KILL "$fresh_ns" 2>/dev/null
  fi
  wait "$fresh_ns" 2>/dev/null
  fresh_ns=""
}

# fresh_remove RUN: removes the run's folder. Its mounts (the caches shared
# in) lived in the ended mount namespace only; were one still to show here,
# removing would reach through it into a cache, so the folder is left.
fresh_remove() {
  if grep -qF " $1/" /proc/self/mountinfo; then
    say "left $1 in place: something is still mounted under it"
    return 1
  fi
  say "removing the fresh system"
  rm -rf "$1"
}

# fresh_report TIMES MADE RAN: how long each part took, from the phases the
# scripts wrote into TIMES (scripts/timing.sh), the seconds it took to make the
# system and the seconds the command ran.
fresh_report() {
  local times=$1
  [ -f "$times" ] || times=/dev/null
  awk -v made="$2" -v ran="$3" '
    function t(s) { return sprintf("%d:%02d", s / 60, s % 60) }
    { seconds[$1] += $2; counted += $2 }
    END {
      printf "times: the fresh system %s; set-up %s, build %s, Windows toolkit %s, tests %s, the rest %s; the command %s, in all %s\n",
        t(made), t(seconds["set-up"]), t(seconds["build"]), t(seconds["windows-toolkit"]), t(seconds["tests"]),
        t(ran - counted), t(ran), t(made + ran)
    }' "$times" | while IFS= read -r line; do say "$line"; done
}
