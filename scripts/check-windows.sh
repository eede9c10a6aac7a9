#!/usr/bin/env bash
# Builds the Qt-free core of the viewer for Windows (art text loading with the
# Win32 file reader, the SAUCE cut, the line rule, the line index, the XM
# layout check; cmake/QtFreeSources.cmake lists it) with its test program,
# and runs it under wine. Qt, libopenmpt
# and SDL2 have no MinGW build in Debian, so the rest is not built here.
# Ends with "N passed, M failed"; exits non-zero on a failure or a failed build.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/build-windows"
compiler=x86_64-w64-mingw32-g++-posix
wine=/usr/lib/wine/wine64

"$root/scripts/setup.sh" g++-mingw-w64-x86-64-posix wine64

mapfile -t sources < <(cmake -DPRINT=windows -P "$root/cmake/QtFreeSources.cmake")
((${#sources[@]} > 0)) || { echo "cmake/QtFreeSources.cmake listed no sources"; exit 1; }
sources+=(tests/windows/tst_windowscore.cpp)
mkdir -p "$out"
launcher=()
command -v ccache >/dev/null && launcher=(ccache)
cd "$root"
if ! "${launcher[@]}" "$compiler" -std=c++20 -O2 -Wall -Wextra -Wpedantic -Werror -I"$root" -static \
     "${sources[@]}" -o "$out/tst_windowscore.exe"; then
  echo "the Windows build failed"
  echo "0 passed, 1 failed"
  exit 1
fi

# WINEDLLOVERRIDES: no .NET or HTML engine is needed, so a new wine prefix
# does not offer to install them. A check that waits on a pipe fails by the
# time limit instead of hanging.
status=0
WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" timeout 300 \
  "$wine" "$out/tst_windowscore.exe" "Z:$root/pack/k-moor.XM" \
  >"$out/results.txt" 2>&1 || status=$?
tr -d '\r' <"$out/results.txt" | tee "$out/results-unix.txt"
passed=$(grep -c '^ok ' "$out/results-unix.txt" || true)
failed=$(grep -c '^FAIL ' "$out/results-unix.txt" || true)
if ((status != 0)); then
  echo "the test program ended with status $status"
  failed=$((failed + 1))
fi
echo "$passed passed, $failed failed"
((failed == 0))
