# Builds the viewer's three libraries for 64-bit Windows once, static, from
# Debian's own source packages, into a cache outside the clone. Sourced by
# scripts/build-windows.sh, which sets `root` and calls `toolkit_prepare`
# then `toolkit_build`; afterwards `toolkit_prefix` holds the install folder.

# The source packages, pinned here alone: `apt-get source` fetches these, and
# each unpacks into the folder `toolkit_source_folder` names from its pin.
qt_source=qt6-base=6.4.2+dfsg-10
sdl_source=libsdl2=2.26.5+dfsg-1
openmpt_source=libopenmpt=0.6.9-1

# toolkit_source_folder PIN: the folder a pinned source package unpacks into,
# NAME-UPSTREAM: the pin's version without its epoch and Debian revision.
toolkit_source_folder() {
  local name=${1%%=*} version=${1#*=}
  version=${version#*:}
  echo "$name-${version%-*}"
}

# Only the Qt modules and features the viewer uses: Core, Gui, Widgets with
# the Windows platform plugin and PNG pictures. No OpenGL, D-Bus or ICU; the
# third-party libraries Qt needs are its bundled copies. Debian's sources lack
# the tablet (wintab) headers, so tablet events are off.
qt_options=(
  -DBUILD_SHARED_LIBS=OFF -DCMAKE_BUILD_TYPE=Release
  -DQT_QMAKE_TARGET_MKSPEC=win32-g++ -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
  -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_dbus=OFF -DFEATURE_icu=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF
  -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_jpeg=OFF
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_printsupport=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_testlib=OFF
  -DFEATURE_tabletevent=OFF -DFEATURE_direct2d=OFF -DFEATURE_vulkan=OFF
  -DFEATURE_qmake=OFF -DFEATURE_windeployqt=OFF -DFEATURE_androiddeployqt=OFF
)
# SDL2 for its audio; the video subsystem stays because SDL's dynamic API
# refers to it on Windows.
sdl_options=(
  -DCMAKE_BUILD_TYPE=Release -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
  -DSDL_RENDER=OFF -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF
  -DSDL_SENSOR=OFF -DSDL_POWER=OFF
)
# libopenmpt without optional decoders or programs; -O2 without debug info.
openmpt_options=(
  --disable-shared --enable-static --disable-openmpt123 --disable-examples
  --disable-tests --disable-doxygen-doc --without-zlib --without-mpg123
  --without-ogg --without-vorbis --without-vorbisfile --without-portaudio
  --without-portaudiocpp --without-pulseaudio --without-sndfile --without-flac
  --without-sdl2 CFLAGS=-O2 CXXFLAGS=-O2
)

toolkit_started=$SECONDS

toolkit_say() {
  local elapsed=$((SECONDS - toolkit_started))
  printf '[windows %02d:%02d] %s\n' $((elapsed / 60)) $((elapsed % 60)) "$*"
}

# The cache key covers everything that shapes the libraries: source versions,
# options, the toolchain file, the Qt patch and the compiler's version.
toolkit_key() {
  {
    echo "$qt_source $sdl_source $openmpt_source"
    echo "${qt_options[*]}" "${sdl_options[*]}" "${openmpt_options[*]}"
    cat "$root/cmake/windows/mingw-w64.cmake"
    declare -f toolkit_patch_qt
    x86_64-w64-mingw32-g++-posix --version | head -1
    dpkg-query -W -f='${Version}\n' qt6-base-dev
  } | sha256sum | cut -c1-12
}

toolkit_prepare() {
  toolkit_cache="${XDG_CACHE_HOME:-$HOME/.cache}/orvelle-art-viewer/windows-$(toolkit_key)"
  toolkit_prefix="$toolkit_cache/prefix"
  mkdir -p "$toolkit_cache/stamps"
}

toolkit_is_complete() {
  [ -e "$toolkit_cache/stamps/qt" ] && [ -e "$toolkit_cache/stamps/sdl2" ] &&
    [ -e "$toolkit_cache/stamps/openmpt" ]
}

# shellcheck source=sourceindex.sh
source "$root/scripts/windows/sourceindex.sh"

toolkit_fetch_sources() {
  local sources="$toolkit_cache/sources"
  [ -e "$sources/.complete" ] && return 0
  toolkit_add_source_index
  toolkit_say "downloading Debian's sources of Qt, SDL2 and libopenmpt"
  rm -rf "$sources" && mkdir -p "$sources"
  (cd "$sources" && apt-get source -q "$qt_source" "$sdl_source" "$openmpt_source" >/dev/null)
  toolkit_patch_qt "$sources/$(toolkit_source_folder "$qt_source")"
  touch "$sources/.complete"
}

# Qt 6.4.2 refers to the DirectWrite font database whenever DirectWrite 3 is
# found, but builds it only with Direct2D; without Direct2D the program does
# not link. Guard the use the way the build guards the code: fonts use GDI.
toolkit_patch_qt() {
  sed -i 's/^#if QT_CONFIG(directwrite3)$/#if QT_CONFIG(directwrite3) \&\& QT_CONFIG(direct2d)/' \
    "$1/src/plugins/platforms/windows/qwindowsintegration.cpp"
}

# Reads a build tool's output and prints every `every`-th line that matches
# `pattern`: the tool's own counter ("[n/total]" for Ninja) or, for make, a
# count of compiled files, with the stage and the elapsed time.
toolkit_progress() {
  local stage=$1 pattern=$2 every=$3 count=0 line
  while IFS= read -r line; do
    [[ $line =~ $pattern ]] || continue
    count=$((count + 1))
    ((count % every == 1)) && toolkit_say "$stage ${BASH_REMATCH[0]} (#$count)"
  done
  return 0
}

# Runs a build command with its whole output in a log and its progress on the
# terminal; on failure shows the log's end.
toolkit_run_logged() {
  local stage=$1 log=$2 pattern=$3
  shift 3
  if ! "$@" 2>&1 | tee "$log" | toolkit_progress "$stage" "$pattern" 25; then
    toolkit_say "$stage failed; the end of $log:"
    tail -30 "$log"
    return 1
  fi
}

# toolkit_cmake_stage NAME SOURCE_FOLDER WHAT OPTION...: configures, builds
# and installs one CMake project of the toolkit with the MinGW toolchain, once.
toolkit_cmake_stage() {
  local name=$1 source="$toolkit_cache/sources/$2" what=$3
  shift 3
  [ -e "$toolkit_cache/stamps/$name" ] && return 0
  local build="$toolkit_cache/build-$name"
  toolkit_say "$name: configuring ($what)"
  rm -rf "$build"
  cmake -G Ninja -S "$source" -B "$build" \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/windows/mingw-w64.cmake" \
    -DCMAKE_INSTALL_PREFIX="$toolkit_prefix" "$@" >"$toolkit_cache/$name-configure.log" 2>&1 ||
    { tail -40 "$toolkit_cache/$name-configure.log"; return 1; }
  toolkit_say "$name: building"
  toolkit_run_logged "$name" "$toolkit_cache/$name-build.log" '^\[[0-9]+/[0-9]+\]' \
    cmake --build "$build" --parallel "$(nproc)"
  cmake --install "$build" >/dev/null
  rm -rf "$build"
  touch "$toolkit_cache/stamps/$name"
}

# Qt's tools (moc, rcc, uic) are the host's Qt of the same version.
toolkit_build_qt() {
  toolkit_cmake_stage qt "$(toolkit_source_folder "$qt_source")" "static, Core/Gui/Widgets only; about 1000 steps, the longest stage" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake "${qt_options[@]}"
}

toolkit_build_sdl() {
  toolkit_cmake_stage sdl2 "$(toolkit_source_folder "$sdl_source")" "static, audio" "${sdl_options[@]}"
}

toolkit_build_openmpt() {
  [ -e "$toolkit_cache/stamps/openmpt" ] && return 0
  local build="$toolkit_cache/build-openmpt"
  toolkit_say "libopenmpt: configuring (static, no optional decoders)"
  rm -rf "$build" && cp -a "$toolkit_cache/sources/$(toolkit_source_folder "$openmpt_source")" "$build"
  (cd "$build" && PKG_CONFIG_LIBDIR="$toolkit_prefix/lib/pkgconfig" ./configure \
    --host=x86_64-w64-mingw32 --prefix="$toolkit_prefix" \
    CC=x86_64-w64-mingw32-gcc-posix CXX=x86_64-w64-mingw32-g++-posix \
    "${openmpt_options[@]}" >"$toolkit_cache/openmpt-configure.log" 2>&1) ||
    { tail -40 "$toolkit_cache/openmpt-configure.log"; return 1; }
  toolkit_say "libopenmpt: building (make has no step counter: compiled files are counted)"
  toolkit_run_logged libopenmpt "$toolkit_cache/openmpt-build.log" '^ +CXX +[^ ]+' \
    make -C "$build" V=0 -j"$(nproc)"
  make -C "$build" install >/dev/null
  rm -rf "$build"
  touch "$toolkit_cache/stamps/openmpt"
}

# One build at a time per cache folder: a second run waits and then reuses
# what the first built (the cache may be shared, as scripts/fresh.sh does).
toolkit_build() {
  local lock
  exec {lock}>"$toolkit_cache/lock"
  if ! flock -n "$lock"; then
    toolkit_say "toolkit: another run is building $toolkit_cache; waiting for it"
    flock "$lock"
  fi
  if toolkit_is_complete; then
    toolkit_say "toolkit: reusing $toolkit_cache"
  else
    toolkit_fetch_sources
    toolkit_build_sdl
    toolkit_build_openmpt
    toolkit_build_qt
    toolkit_say "toolkit: complete in $toolkit_cache"
  fi
  exec {lock}>&-
}
