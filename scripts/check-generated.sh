#!/usr/bin/env bash
# Reruns every generator in tools/ into a scratch folder and compares what it
# writes, byte for byte, with the files under assets/ and pack/. Fails naming
# each file that differs, that a generator writes but the repository lacks, or
# that the repository holds but no generator writes; fails too when a generator
# fails. The generators need Debian's python3 with PIL (python3-pil) and
# xfonts-base's 6x9 font, which `scripts/setup.sh test` installs.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
python=/usr/bin/python3
export PYTHONDONTWRITEBYTECODE=1  # leave no __pycache__ in tools/
generators=(make_artwork.py make_font.py make_music.py make_pack_art.py)
# Written by hand, so no generator makes them.
hand_written=(assets/CMakeLists.txt assets/README.md pack/CMakeLists.txt pack/artists.tsv)

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/out" "$scratch/logs"

# The files under assets/ and pack/ that the repository holds.
repository_files() {
  if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git -C "$root" -c core.quotePath=off ls-files -- assets pack
  else
    (cd "$root" && find assets pack -type f)
  fi
}

problems=0
failed_generators=0
report() {
  echo "check-generated: $1"
  problems=$((problems + 1))
}

for generator in "${generators[@]}"; do
  log="$scratch/logs/$generator.log"
  if ! "$python" "$root/tools/$generator" --out "$scratch/out" >"$log" 2>&1; then
    report "tools/$generator failed:"
    sed 's/^/    /' "$log"
    failed_generators=$((failed_generators + 1))
  fi
done

generated="$(cd "$scratch/out" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)"
compared=0
while IFS= read -r file; do
  [ -n "$file" ] || continue
  compared=$((compared + 1))
  if [ ! -f "$root/$file" ]; then
    report "$file: generated, but missing from the repository"
  elif ! cmp -s "$scratch/out/$file" "$root/$file"; then
    report "$file: differs from what the generators write"
  fi
done <<<"$generated"

# After a failed generator its files are missing anyway: no need to list them.
if [ "$failed_generators" -eq 0 ]; then
  while IFS= read -r file; do
    [[ " ${hand_written[*]} " == *" $file "* ]] && continue
    grep -qxF -- "$file" <<<"$generated" || report "$file: in the repository, but no generator writes it"
  done < <(repository_files)
fi

if [ "$problems" -eq 0 ]; then
  echo "check-generated: OK, ${#generators[@]} generators, $compared files identical"
else
  echo "check-generated: FAILED, $problems problem(s) in $compared generated files"
  exit 1
fi
