#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (build-fuzz) and runs each over its
# committed corpus plus ORVELLE_FUZZ_SECONDS (default 20) seconds of new
# inputs. New inputs go to a temporary folder, never into fuzz/corpus/. A
# crash, a sanitizer report or a timeout fails the run; the input that caused
# it is kept in build-fuzz/artifacts/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz"
seconds="${ORVELLE_FUZZ_SECONDS:-20}"
targets=(fuzz_arttext fuzz_xmmodule)

"$root/scripts/setup.sh" test
# shellcheck source=scripts/timing.sh
source "$root/scripts/timing.sh"
found="$(mktemp -d)"
trap 'rm -rf "$found"' EXIT
build_targets() {
  { CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DORVELLE_FUZZ=ON -DORVELLE_WERROR=ON -DORVELLE_TESTS=OFF -DORVELLE_BENCH=OFF &&
    cmake --build "$build" --target "${targets[@]}" --parallel "$(nproc)"; } >"$found/build.log" 2>&1
}
if ! timed build build_targets; then
  cat "$found/build.log"
  echo "fuzz targets: build FAILED"
  exit 1
fi
mkdir -p "$build/artifacts"
# show_input TARGET LOG: the input that failed, as libFuzzer's log names it,
# shown in the output too: a run in a system that is removed afterwards
# (scripts/fresh.sh) keeps no artifacts folder.
show_input() {
  local input
  input=$(sed -n 's/.*Test unit written to //p' "$2" | tail -n 1)
  [ -f "$input" ] || return 0
  echo "${input##*/}, gzipped, in base64 (base64 -d | gunzip >input; build-fuzz/fuzz/$1 input):"
  gzip -9c "$input" | base64 -w 100
}
for target in "${targets[@]}"; do
  mkdir "$found/$target"
  log="$found/$target.log"
  # The first folder receives new inputs; the committed corpus is only read.
  if ! timed tests "$build/fuzz/$target" -timeout=2 -rss_limit_mb=2048 -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix="$build/artifacts/$target-" "$found/$target" "$root/fuzz/corpus/$target" >"$log" 2>&1; then
    tail -n 40 "$log"
    echo "$target: FAILED (input kept in $build/artifacts/)"
    show_input "$target" "$log"
    exit 1
  fi
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")"
  echo "$target: $runs runs in ${seconds} s over its corpus and new inputs, no fault"
done
