#!/usr/bin/env bash
# Runs a command of the clone in a fresh, minimal Debian 12 system, as on a new
# machine, and returns its exit code. The system is made by mmdebstrap (variant
# apt, from this machine's Debian sources) and kept as a tarball; every run
# unpacks a new copy, puts the committed tree into it (git archive HEAD: an
# uncommitted file cannot make a run pass), runs the command there as root in
# its own mount, PID, IPC and network namespaces, and removes the copy afterwards. At
# the end it prints how long the set-up, the builds and the tests took.
# Usage: scripts/fresh.sh COMMAND [ARG...]
#   scripts/fresh.sh ./scripts/test.sh         the test command
#   scripts/fresh.sh ./scripts/fresh/check-run.sh   the run command, its viewer seen on a virtual display
# Needs root (it mounts and chroots), mmdebstrap and slirp4netns. Kept under
# ${XDG_CACHE_HOME:-~/.cache}/orvelle-art-viewer-fresh/.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
clone="$(cd "$here/.." && pwd)"
usage="Usage: scripts/fresh.sh COMMAND [ARG...]   (a command of the clone, e.g. ./scripts/test.sh)"
case "${1:-}" in
  "") echo "$usage" >&2; exit 2 ;;
  -h | --help) echo "$usage"; exit 0 ;;
esac

started=$SECONDS
say() {
  local elapsed=$((SECONDS - started))
  printf '[fresh %02d:%02d] %s\n' $((elapsed / 60)) $((elapsed % 60)) "$*"
}
fail() {
  echo "fresh.sh: $*" >&2
  exit 1
}

[ "$(id -u)" -eq 0 ] || fail "needs root: it mounts and chroots into the system it makes (run it with sudo)"
missing=()
for tool in mmdebstrap slirp4netns; do
  command -v "$tool" >/dev/null || missing+=("$tool")
done
[ ${#missing[@]} -eq 0 ] || fail "${missing[*]} not installed (as root: apt-get install ${missing[*]})"
git -C "$clone" rev-parse --verify -q HEAD >/dev/null || fail "$clone is not a git clone with a commit: the fresh system gets the committed tree"

# shellcheck source=fresh/system.sh
source "$here/fresh/system.sh"

caches="${XDG_CACHE_HOME:-$HOME/.cache}"
cache="$caches/orvelle-art-viewer-fresh"
mkdir -p "$cache"
fresh_tarball "$cache"

fresh_new_run "$cache"
run=$fresh_folder
system="$run/system"
fresh_ns="" fresh_slirp=""
trap 'set +e; fresh_end; fresh_remove "$run"' EXIT
trap 'say "interrupted: ending the fresh system"; exit 130' INT
trap 'say "terminated: ending the fresh system"; exit 143' TERM

say "unpacking a fresh system into $system"
fresh_unpack "$system"
[ -z "$(git -C "$clone" status --porcelain)" ] ||
  say "the clone has uncommitted changes: the fresh system gets the committed tree only"
git -C "$clone" archive --format=tar --prefix=orvelle-art-viewer/ HEAD | tar -x -C "$system/root"
made=$((SECONDS - started))

say "running $* in it"
status=0
fresh_run "$system" "$run" "$@" || status=$?
ran=$((SECONDS - started - made))
fresh_report "$system/var/tmp/orvelle-times" "$made" "$ran"
say "$* ended with exit code $status"
exit "$status"
