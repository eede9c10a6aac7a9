# The viewer built with the cached toolkit, checked, and packed as a zip and an
# installer. Sourced by scripts/build-windows.sh after the toolkit is built;
# uses `root`, `out` and `toolkit_prefix`.

windows_build_viewer() {
  local build="$out/build"
  mkdir -p "$out"
  toolkit_say "viewer: configuring"
  # pkg-config looks only at the toolkit, never at the host's libraries.
  # Qt's toolchain file would chain-load the MinGW toolchain file by the path
  # of the clone that built the toolkit, which another clone (or a fresh
  # system) lacks, and CMake would then take the host's compiler: this clone's
  # own is named, the same file as the toolkit's key covers it.
  PKG_CONFIG_LIBDIR="$toolkit_prefix/lib/pkgconfig" PKG_CONFIG_PATH="" \
    cmake -G Ninja -S "$root" -B "$build" \
    -DCMAKE_TOOLCHAIN_FILE="$toolkit_prefix/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$root/cmake/windows/mingw-w64.cmake" \
    -DCMAKE_PREFIX_PATH="$toolkit_prefix" -DCMAKE_BUILD_TYPE=Release \
    -DORVELLE_TESTS=OFF -DORVELLE_BENCH=OFF -DORVELLE_STATIC=ON -DORVELLE_WINDOWS_CORE_TEST=ON >"$out/configure.log" 2>&1 ||
    { tail -40 "$out/configure.log"; return 1; }
  toolkit_say "viewer: building"
  PKG_CONFIG_LIBDIR="$toolkit_prefix/lib/pkgconfig" PKG_CONFIG_PATH="" \
    toolkit_run_logged viewer "$out/build.log" '^\[[0-9]+/[0-9]+\]' \
    cmake --build "$build" --parallel "$(nproc)"
  version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
  # The ready pack folder, as on Linux: the program beside the pack's files.
  rm -rf "$out/pack"
  cp -a "$build/pack" "$out/pack"
  x86_64-w64-mingw32-strip "$out/pack/orvelle-art-viewer.exe"
}

# The program must start on any Windows it targets (10 and 11): it may import
# only DLLs that every such Windows has, never the toolkit's or the compiler's.
windows_system_dlls=(
  ADVAPI32.dll AUTHZ.dll CFGMGR32.dll COMDLG32.dll d3d9.dll d3d11.dll DWMAPI.dll
  DWrite.dll dxgi.dll GDI32.dll IMM32.dll KERNEL32.dll MPR.dll msvcrt.dll
  NETAPI32.dll OLE32.dll OLEAUT32.dll SETUPAPI.dll SHCORE.dll SHELL32.dll
  SHLWAPI.dll USER32.dll USERENV.dll UxTheme.dll VERSION.dll WINMM.dll
  WS2_32.dll WTSAPI32.dll api-ms-win-core-synch-l1-2-0.dll
  api-ms-win-core-winrt-l1-1-0.dll api-ms-win-core-winrt-string-l1-1-0.dll
)

windows_check_imports() {
  local exe=$1 dll headers unexpected=()
  headers=$(x86_64-w64-mingw32-objdump -p "$exe")
  mapfile -t imports < <(sed -n 's/^\s*DLL Name: //p' <<<"$headers")
  for dll in "${imports[@]}"; do
    printf '%s\n' "${windows_system_dlls[@]}" | grep -qixF "$dll" || unexpected+=("$dll")
  done
  if ! grep -q '^Subsystem\s.*(Windows GUI)' <<<"$headers"; then
    toolkit_say "$exe is not a Windows GUI program"
    return 1
  fi
  if [ ${#unexpected[@]} -gt 0 ]; then
    toolkit_say "$exe imports DLLs that not every Windows has: ${unexpected[*]}"
    return 1
  fi
  toolkit_say "$(basename "$exe"): $(stat -c %s "$exe") bytes, GUI, imports only system DLLs: ${imports[*]}"
}

# The licence texts of what the program carries, taken from the sources the
# toolkit was built from.
windows_copy_licences() {
  local to=$1 sources="$toolkit_cache/sources"
  local qt="$sources/qt6-base-6.4.2+dfsg"
  mkdir -p "$to"
  cp "$root/LICENSE" "$to/orvelle-art-viewer.txt"
  cp "$qt/LICENSES/LGPL-3.0-only.txt" "$to/qt-lgpl-3.0.txt"
  cp "$qt/LICENSES/GPL-3.0-only.txt" "$to/qt-gpl-3.0.txt"
  cp "$qt/src/3rdparty/zlib/LICENSE" "$to/zlib.txt"
  cp "$qt/src/3rdparty/libpng/LICENSE" "$to/libpng.txt"
  cp "$qt/src/3rdparty/freetype/docs/FTL.TXT" "$to/freetype.txt"
  cp "$qt/src/3rdparty/harfbuzz-ng/COPYING" "$to/harfbuzz.txt"
  cp "$qt/src/3rdparty/pcre2/LICENCE" "$to/pcre2.txt"
  cp "$qt/src/3rdparty/double-conversion/LICENSE" "$to/double-conversion.txt"
  cp "$qt/src/3rdparty/md4c/LICENSE.md" "$to/md4c.txt"
  cp "$sources/libsdl2-2.26.5+dfsg/LICENSE.txt" "$to/sdl2.txt"
  cp "$sources/libopenmpt-0.6.9/LICENSE" "$to/libopenmpt.txt"
  cp /usr/share/doc/mingw-w64-common/copyright "$to/mingw-w64-runtime.txt"
  cp /usr/share/doc/gcc-mingw-w64-base/copyright "$to/gcc-runtime.txt"
}

# The folder a user unpacks: the pack folder, the licence and the notices.
windows_stage() {
  stage="$out/dist/stage/orvelle-art-viewer-$version"
  rm -rf "$out/dist/stage" && mkdir -p "$stage"
  cp -a "$out/pack/." "$stage/"
  cp "$root/LICENSE" "$stage/LICENSE.txt"
  sed "s/@VERSION@/$version/g" "$root/dist/windows/THIRD-PARTY-NOTICES.txt" >"$stage/THIRD-PARTY-NOTICES.txt"
  windows_copy_licences "$stage/licenses"
}

windows_make_zip() {
  windows_stage
  zip="$out/dist/orvelle-art-viewer-$version-win64.zip"
  rm -f "$zip"
  toolkit_say "zip: $(basename "$zip")"
  (cd "$out/dist/stage" && zip -q -r -X "$zip" "orvelle-art-viewer-$version")
}

# Lists the staged files as NSIS commands: install lines, and uninstall lines
# that remove exactly those files and then their folders, deepest first.
windows_installer_lists() {
  local file folder
  : >"$out/dist/install-files.nsh"
  : >"$out/dist/uninstall-files.nsh"
  while IFS= read -r folder; do
    echo "SetOutPath \"\$INSTDIR${folder:+\\${folder//\//\\}}\"" >>"$out/dist/install-files.nsh"
    while IFS= read -r file; do
      echo "File \"$stage/${folder:+$folder/}$file\"" >>"$out/dist/install-files.nsh"
      echo "Delete \"\$INSTDIR\\${folder:+${folder//\//\\}\\}$file\"" >>"$out/dist/uninstall-files.nsh"
    done < <(cd "$stage/$folder" && find . -maxdepth 1 -type f -printf '%P\n' | sort)
  done < <(cd "$stage" && find . -type d -printf '%P\n' | sort)
  while IFS= read -r folder; do
    echo "RMDir \"\$INSTDIR\\${folder//\//\\}\"" >>"$out/dist/uninstall-files.nsh"
  done < <(cd "$stage" && find . -mindepth 1 -type d -printf '%P\n' | sort -r)
}

windows_make_installer() {
  installer="$out/dist/orvelle-art-viewer-$version-setup.exe"
  windows_installer_lists
  toolkit_say "installer: $(basename "$installer")"
  makensis -V2 -INPUTCHARSET UTF8 \
    -DVERSION="$version" -DOUTFILE="$installer" -DLISTS="$out/dist" -DNAMES="$out/build/dist/product.nsh" \
    -DICON="$root/assets/icon/orvelle.ico" "$root/dist/windows/installer.nsi" >"$out/dist/makensis.log" 2>&1 ||
    { cat "$out/dist/makensis.log"; return 1; }
}
