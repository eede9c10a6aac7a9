# shellcheck shell=bash
# timed PHASE COMMAND...: runs the command and, when ORVELLE_TIMES names a file
# (scripts/fresh.sh sets it), appends "PHASE SECONDS" to it, so that a whole
# run can say how long its set-up, its builds and its tests took. Under
# `set -e` a failing command ends the script as it would without the wrapper.
timed() {
  local phase=$1 started=$SECONDS status
  shift
  "$@"
  status=$?
  [ -z "${ORVELLE_TIMES:-}" ] || echo "$phase $((SECONDS - started))" >>"$ORVELLE_TIMES"
  return "$status"
}
