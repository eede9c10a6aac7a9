# shellcheck shell=bash disable=SC2154 # `here` and `caches` come from scripts/fresh.sh
# The fresh system's life, for scripts/fresh.sh (which sets `here`, `caches`
# (the machine's cache folder), `say`, `fail`, `fresh_ns` and `fresh_slirp`):
# the kept tarball, a copy unpacked for one run, the command run in it through
# namespace.sh, its end and its removal. One lock in the cache (cache.lock)
# keeps two runs at once from making the tarball twice or removing each
# other's folders.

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
  exec {lock}>"$cache/cache.lock"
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

# fresh_new_run CACHE: a new run's folder in CACHE, as fresh_folder, locked for
# as long as this script and what it starts live. A run killed outright
# (SIGKILL, a machine stopped) cannot remove its own: the folders of runs
# whose lock nobody holds are removed here first.
fresh_new_run() {
  local cache=$1 lock folder
  exec {lock}>"$cache/cache.lock"
  flock "$lock"
  for folder in "$cache"/run.*/; do
    folder=${folder%/}
    [ -d "$folder" ] || continue
    if (exec {held}>>"$folder/lock" && flock -n "$held"); then
      say "removing $folder, left by a run that was killed"
      fresh_remove_folder "$folder" || true
    fi
  done
  fresh_folder="$(mktemp -d "$cache/run.XXXXXX")"
  exec {fresh_folder_lock}>"$fresh_folder/lock"
  flock "$fresh_folder_lock"
  exec {lock}>&-
}

# fresh_unpack SYSTEM: a new copy of the minimal system, whose names are
# resolved by the DNS forwarder of its network (slirp4netns).
fresh_unpack() {
  mkdir "$1"
  tar -x --numeric-owner -f "$fresh_image" -C "$1"
  echo "nameserver 10.0.2.3" >"$1/etc/resolv.conf"
}

# fresh_run SYSTEM RUN COMMAND...: runs the command in the system, in its own
# mount, PID, IPC and network namespaces (namespace.sh); returns its exit
# code. In the background so that a signal to this script is handled at once;
# as a background job it would ignore SIGINT and SIGQUIT, so they are reset.
fresh_run() {
  local system=$1 run=$2 status=0
  shift 2
  mkdir -p "$caches/orvelle-art-viewer" "$run/apt/upper" "$run/apt/work"
  env --default-signal=INT,QUIT unshare --net --mount --pid --ipc --fork --kill-child --mount-proc \
    bash "$here/fresh/namespace.sh" "$system" "$run" "$caches" "$@" &
  fresh_ns=$!
  fresh_network "$run" || return 1
  wait "$fresh_ns" || status=$?
  fresh_ns=""
  fresh_network_end
  return "$status"
}

# fresh_network RUN: the outside world for the system's network namespace, as
# a user-mode NAT (slirp4netns) that cannot reach the machine's loopback
# services. The namespace is what keeps the system's X displays apart from the
# machine's: an X server also listens on an abstract socket, which only a
# network namespace makes private (weston's XWayland takes display :0 even
# when the machine's :0 holds that name, and its clients then reach the
# machine's server). namespace.sh waits for RUN/network before it goes on.
fresh_network() {
  local run=$1 first="" ready="" deadline=$((SECONDS + 30))
  while [ -z "$first" ] && [ $SECONDS -lt $deadline ]; do
    sleep 0.1
    first=$(fresh_children "$fresh_ns")
  done
  # Never the machine's own network: slirp4netns would configure that.
  if [ -z "$first" ] || [ "$(readlink "/proc/$first/ns/net")" = "$(readlink /proc/self/ns/net)" ]; then
    say "the fresh system's network namespace did not start"
    return 1
  fi
  mkfifo "$run/ready"
  slirp4netns --configure --mtu=65520 --disable-host-loopback --ready-fd=3 "$first" tap0 \
    3>"$run/ready" >"$run/slirp4netns.log" 2>&1 &
  fresh_slirp=$!
  read -r -t 30 ready <"$run/ready"
  if [ "$ready" != 1 ]; then
    say "slirp4netns could not give the fresh system a network: $(cat "$run/slirp4netns.log")"
    return 1
  fi
  touch "$run/network"
}

fresh_network_end() {
  [ -n "$fresh_slirp" ] || return 0
  kill "$fresh_slirp" 2>/dev/null
  wait "$fresh_slirp" 2>/dev/null
  fresh_slirp=""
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
  fresh_network_end
}

# fresh_remove RUN: removes the run's folder, saying so.
fresh_remove() {
  say "removing the fresh system"
  fresh_remove_folder "$1"
}

# fresh_remove_folder RUN: removes a run's folder. Its mounts (the caches
# shared in) lived in the ended mount namespace only; were one still to show
# here, removing would reach through it into a cache, so the folder is left.
fresh_remove_folder() {
  if grep -qF " $1/" /proc/self/mountinfo; then
    say "left $1 in place: something is still mounted under it"
    return 1
  fi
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
