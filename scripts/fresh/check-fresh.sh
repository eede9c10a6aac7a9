#!/usr/bin/env bash
# Checks scripts/fresh.sh itself, on this machine (as root, with mmdebstrap):
# it refuses, saying why, without root, without mmdebstrap and without Debian
# apt sources; two runs at once see only their own temporary files, and each
# gives its command's exit code back; an interrupted run (SIGINT to its process
# group, as a terminal's Ctrl+C sends it, or SIGTERM to it alone) ends with
# 130 or 143, leaves no process behind (in the system, nor its network
# helper) and removes its system; the system of a run killed outright is
# removed by the next run.
set -uo pipefail
# Each background job in a process group of its own, as in a terminal, so
# that SIGINT reaches it (a script's plain background job ignores SIGINT).
set -m
fresh="$(cd "$(dirname "$0")/.." && pwd)/fresh.sh"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# shellcheck source=checks.sh
source "$(dirname "$0")/checks.sh"

# refuses WHAT MESSAGE COMMAND...: the command ends with 1 and says MESSAGE.
refuses() {
  local what=$1 message=$2 output status=0
  shift 2
  output=$("$@" 2>&1) || status=$?
  check "$what: exit code" "$status" 1
  check "$what: says why" "$(grep -cF "$message" <<<"$output")" 1
}

refuses "without root" "needs root" setpriv --reuid=65534 --regid=65534 --clear-groups bash "$fresh" true
# Every program of /usr/bin but mmdebstrap (/bin is the same folder).
mkdir "$scratch/bin"
for program in /usr/bin/*; do
  [ "${program##*/}" = mmdebstrap ] || ln -s "$program" "$scratch/bin/"
done
refuses "without mmdebstrap" "mmdebstrap not installed" env PATH="$scratch/bin:/usr/sbin" "$fresh" true
printf 'Dir::Etc::sourcelist "%s/none";\nDir::Etc::sourceparts "%s/none.d";\n' "$scratch" "$scratch" >"$scratch/apt.conf"
refuses "without Debian apt sources" "have no Debian 12 (bookworm) entry" env APT_CONFIG="$scratch/apt.conf" "$fresh" true

# Two runs at once: each marks its /tmp and /dev/shm, waits for the other to
# do the same, and counts the marks it sees, and the abstract sockets (the
# names X servers and buses listen on besides their files): none of the
# machine's. Its exit code is its own.
for run in 3 4; do
  # shellcheck disable=SC2016 # expanded in the fresh system
  "$fresh" bash -c 'touch /tmp/mark-$1 /dev/shm/mark-$1; sleep 15; echo "marks seen: $(ls /tmp /dev/shm | grep -c mark-)"
    echo "abstract sockets seen: $(grep -c " @" /proc/net/unix)"; exit "$1"' - "$run" >"$scratch/run-$run.log" 2>&1 &
  eval "pid_$run=$!"
done
for run in 3 4; do
  status=0
  eval "wait \$pid_$run" || status=$?
  check "run $run of two at once: its exit code" "$status" "$run"
  check "run $run of two at once: its own marks only" "$(grep -c '^marks seen: 2$' "$scratch/run-$run.log")" 1
  check "run $run of two at once: no abstract socket of the machine's" \
    "$(grep -c '^abstract sockets seen: 0$' "$scratch/run-$run.log")" 1
done

# The run's folder, from what fresh.sh says when it unpacks.
run_folder() { sed -n 's|.*unpacking a fresh system into \(.*\)/system$|\1|p' "$1"; }

# Processes whose root is inside the folder: the fresh system's.
processes_in() {
  local process
  for process in /proc/[0-9]*; do
    [[ $(readlink "$process/root" 2>/dev/null) != "$1"* ]] || echo "${process#/proc/}"
  done
}

# The network helpers (slirp4netns) of the run in folder $1: their output goes
# to the run's log. Other fresh runs on the machine have their own.
network_helpers_of() {
  local process
  for process in /proc/[0-9]*; do
    [[ $(readlink "$process/exe" 2>/dev/null) == */slirp4netns &&
      $(readlink "$process/fd/1" 2>/dev/null) == "$1"/* ]] && echo "${process#/proc/}"
  done
}

# start_run LOG: starts a run whose command waits long, logging to LOG, and
# returns once that command runs in its system; sets pid (fresh.sh's) and
# folder (the run's).
start_run() {
  local deadline=$((SECONDS + 300))
  "$fresh" bash -c 'sleep 600 & sleep 600' >"$1" 2>&1 &
  pid=$!
  until grep -q "running bash" "$1" && [ -n "$(processes_in "$(run_folder "$1")")" ]; do
    [ $SECONDS -lt $deadline ] || break
    sleep 1
  done
  folder=$(run_folder "$1")
}

# removed FOLDER: says "removed" when the run's folder is known and gone.
removed() { [ -n "$1" ] && [ ! -e "$1" ] && echo removed; }

# interrupted SIGNAL TARGET EXIT_CODE: a run is sent the signal while its
# command runs; TARGET is "group" (Ctrl+C) or "script".
interrupted() {
  local signal=$1 target=$2 expected=$3 status=0
  start_run "$scratch/$signal.log"
  check "$signal to the $target: its network helper ran" "$(network_helpers_of "$folder" | wc -l)" 1
  if [ "$target" = group ]; then kill "-$signal" -- "-$pid"; else kill "-$signal" "$pid"; fi
  wait "$pid" || status=$?
  check "$signal to the $target: exit code" "$status" "$expected"
  check "$signal to the $target: no process left" "$(processes_in "$folder")" ""
  check "$signal to the $target: no network helper left" "$(network_helpers_of "$folder")" ""
  check "$signal to the $target: the system is removed" "$(removed "$folder")" removed
}
interrupted INT group 130
interrupted TERM script 143

# A run killed outright (SIGKILL, as when the machine stops) cannot remove its
# system: the next run does.
start_run "$scratch/KILL.log"
# The shell's "Killed" notice is no news here.
{ kill -KILL "$pid" && wait "$pid"; } 2>/dev/null
# shellcheck disable=SC2046 # one process id a word
kill -KILL $(network_helpers_of "$folder") $(processes_in "$folder") 2>/dev/null
# Until the last of its processes has gone, the run still holds its folder.
deadline=$((SECONDS + 30))
until flock -n "$folder/lock" true || [ $SECONDS -ge $deadline ]; do sleep 0.2; done
"$fresh" true >"$scratch/after-KILL.log" 2>&1
check "a run killed outright: the next run finds its system" \
  "$(grep -c "removing $folder, left by a run that was killed" "$scratch/after-KILL.log")" 1
check "a run killed outright: the next run removes its system" "$(removed "$folder")" removed
checks_end check-fresh
