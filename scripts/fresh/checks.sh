# shellcheck shell=bash
# The reporting of the fresh system's check scripts: one line per check, and
# a last line and exit code for the whole.

checks_failed=0

# check DESCRIPTION ACTUAL EXPECTED
check() {
  if [ "$2" = "$3" ]; then
    echo "ok    $1"
  else
    echo "FAIL  $1: got '$2', expected '$3'"
    checks_failed=$((checks_failed + 1))
  fi
}

# checks_end NAME: ends the script, failing when a check failed.
checks_end() {
  if [ $checks_failed -gt 0 ]; then
    echo "$1: $checks_failed check(s) failed"
    exit 1
  fi
  echo "$1: all checks passed"
  exit 0
}
