# shellcheck shell=bash
# The first process of a fresh system's namespaces, started by scripts/fresh.sh
# through unshare: gives the system its /proc, /dev, /sys and a private /tmp,
# shares in the two caches, and runs the command in it, chrooted, as root with
# a new login's environment. Every mount made here belongs to this mount
# namespace alone and goes with it; every process started here ends with this
# one, so nothing can meet the machine's own X displays, wine servers or buses,
# neither through their files nor through their abstract sockets (the network
# namespace, connected by fresh.sh).
# Usage: namespace.sh SYSTEM RUN CACHE COMMAND [ARG...]
#   RUN: the run's folder, with the apt cache's layer (RUN/apt) and the mark
#   RUN/network that fresh.sh makes once the network namespace is connected.
#   CACHE: the machine's cache folder, which holds the toolkit's.
set -euo pipefail
system=$1 run=$2 cache=$3
shift 3
apt_layer=$run/apt

for ((wait = 0; wait < 600; wait++)); do
  [ ! -e "$run/network" ] || break
  sleep 0.1
done
[ -e "$run/network" ] || { echo "namespace.sh: the network did not come up" >&2; exit 1; }

mount -t proc proc "$system/proc"
mount --rbind /dev "$system/dev"
# Terminals, shared memory and temporary files of its own.
mount -t devpts -o newinstance,ptmxmode=0666,mode=0620 devpts "$system/dev/pts"
mount --bind "$system/dev/pts/ptmx" "$system/dev/ptmx"
mount -t tmpfs -o nosuid,nodev,mode=1777 shm "$system/dev/shm"
mount -t sysfs sysfs "$system/sys"
mount -t tmpfs -o nosuid,nodev,mode=1777 tmp "$system/tmp"

# Shared in, 1: the machine's apt package cache, read through a layer of this
# run's own. It only saves downloads: apt still installs every package, and
# what it downloads or deletes stays in the layer, which goes with the run.
mount -t overlay overlay -o "lowerdir=/var/cache/apt/archives,upperdir=$apt_layer/upper,workdir=$apt_layer/work" \
  "$system/var/cache/apt/archives"
# Shared in, 2: the Windows toolkit (Qt, SDL2 and libopenmpt for MinGW), about
# 40 minutes of building on 2 cores. scripts/windows/toolkit.sh builds it from
# pinned Debian sources into a folder keyed by everything that shapes it, so a
# warm cache holds exactly what a build here would make; a cold one is built in
# here, which proves the toolkit's own build dependencies. It keeps its path
# (XDG_CACHE_HOME below), as the toolkit's files name their folder.
mkdir -p "$system$cache/orvelle-art-viewer"
mount --bind "$cache/orvelle-art-viewer" "$system$cache/orvelle-art-viewer"

# Nothing of the caller's environment but the project's own settings; the
# command learns that it runs in a fresh system (ORVELLE_FRESH_SYSTEM), and
# where the scripts note the time of each phase (scripts/timing.sh).
login=()
while IFS= read -r -d '' setting; do
  [[ $setting != ORVELLE_* ]] || login+=("$setting")
done < <(env -0)
login+=(HOME=/root USER=root LOGNAME=root SHELL=/bin/bash LANG=C.UTF-8 TERM="${TERM:-dumb}"
  PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
  XDG_CACHE_HOME="$cache" ORVELLE_TIMES=/var/tmp/orvelle-times ORVELLE_FRESH_SYSTEM=1)
# SIGTERM from fresh.sh ends this process, and the kernel then every other of
# the namespace. The command runs in the background so that the signal is
# handled at once; SIGINT and SIGQUIT, which a background job ignores, reset.
trap 'exit 143' TERM
status=0
# shellcheck disable=SC2016 # expanded by the shell in the system
env --default-signal=INT,QUIT chroot "$system" /usr/bin/env -i "${login[@]}" \
  /bin/bash -c 'cd /root/orvelle-art-viewer && exec "$@"' fresh "$@" &
wait "$!" || status=$?
exit "$status"
