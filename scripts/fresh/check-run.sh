#!/usr/bin/env bash
# Checks the README's run command as a new user meets it. First without a
# display: ./scripts/run.sh sets up (the run packages only) and builds, then
# says how to start the viewer and ends with exit code 1. Then on a virtual
# display that this check installs for itself (scripts/setup.sh display):
# ./scripts/run.sh starts the viewer, its main window shows its skin, and its
# close hotspot ends it with exit code 0. It installs packages, so it is meant
# for a fresh system:
#   scripts/fresh.sh ./scripts/fresh/check-run.sh
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
# shellcheck source=../timing.sh
source "$root/scripts/timing.sh"

log=$(mktemp)
status=0
env -u DISPLAY -u WAYLAND_DISPLAY "$root/scripts/run.sh" 2>&1 | tee "$log" || status=$?
if [ $status -ne 1 ]; then
  echo "check-run: FAIL: without a display run.sh ended with $status, not with 1 after saying how to start the viewer"
  exit 1
fi
if ! grep -q '^No display found: start the viewer under a virtual display' "$log"; then
  echo "check-run: FAIL: without a display run.sh did not say how to start the viewer"
  exit 1
fi
if "$root/scripts/setup.sh" --check display >/dev/null; then
  echo "check-run: FAIL: run.sh installed the virtual display's packages, which are no run package"
  exit 1
fi
echo "check-run: ok    without a display, run.sh set up, built and said how to start the viewer"
rm -f "$log"

"$root/scripts/setup.sh" display
# The end-to-end helpers check their own steps; they do not run under -e.
set +e
# shellcheck source=../../tests/e2e/lib.sh
source "$root/tests/e2e/lib.sh" "$root/build/pack/orvelle-art-viewer"
# shellcheck disable=SC2317 # called through timed
see_the_viewer() {
  e2e_start_xvfb
  e2e_launch -- "$root/scripts/run.sh"
  e2e_wait_main
  e2e_pass "run.sh started the viewer: its main window shows"
  e2e_close
}
timed tests see_the_viewer
e2e_finish
