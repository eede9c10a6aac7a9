# shellcheck shell=bash
# timed PHASE COMMAND...: runs the command and, when ORVELLE_TIMES names a file
# (scripts/fresh.sh sets it), appends "PHASE SECONDS" to it, so that a whole
# run can say how long its set-up, its builds and its tests took. A phase
# timed within another one counts as the outer one, never twice. Under
# `set -e` a failing command ends the script as it would without the wrapper.
timed() {
  local phase=$1 started=$SECONDS status outer=${ORVELLE_TIMED_PHASE:-}
  shift
  ORVELLE_TIMED_PHASE=$phase "$@"
  status=$?
  [ -z "${ORVELLE_TIMES:-}" ] || [ -n "$outer" ] || echo "$phase $((SECONDS - started))" >>"$ORVELLE_TIMES"
  return "$status"
}
