#!/usr/bin/env bash
# Builds a static Qt for 64-bit Windows (MinGW-w64) from Debian's own source
# of qt6-base, the very version the Linux build uses, and prints the kit's
# folder as its last line. The kit is what the window needs and no more:
# Core, Gui, Widgets and Test, the windows platform and its styles.
#
# The kit goes to ${SUTOMER_CACHE:-~/.cache/sutomer}/qt-windows-<key>, outside
# any build tree, where <key> is made of the Qt version, the configure options
# and the compiler's version: a matching kit is reused as it is. A kit counts
# as built only once its install has finished (the file "complete" in it); a
# half-built one is removed and built again. About 30 minutes on 2 cores.
#
# The source comes from the Debian mirror the machine already uses, through a
# private apt configuration (its own source list and package lists in the
# work folder), so the system's apt sources are never touched; apt checks the
# source files against the mirror's signed index.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh

need_packages windows-kit

host_qt=$(dpkg-query -W -f='${Version}' qt6-base-dev)   # e.g. 6.4.2+dfsg-10
compiler=x86_64-w64-mingw32-g++-posix
compiler_version="$($compiler -dumpfullversion) $(dpkg-query -W -f='${Version}' g++-mingw-w64-x86-64-posix)"

# Everything a one-window program does not need is left out: whole modules,
# and in Core and Gui the processes, shared memory, session management,
# FreeType (Windows draws the fonts itself), MIME types, PDF, Markdown, ODF,
# animations of images, the undo framework and the PPM and XBM formats (each
# checked by the window's tests under Wine). Single widgets and dialogs are
# not: Qt 6.4 breaks without them (its widgets' compatibility code includes
# QToolBar's header, and the Vista style's own header the headers of a score
# of widgets and dialogs, each of which insists on its feature). Three
# settings work around what Debian's source or Qt 6.4 lacks:
#  - tablet events: they need wintab, which Debian's "+dfsg" source drops;
#  - OpenGL: INPUT_opengl=no, since FEATURE_opengl=OFF alone leaves dynamic
#    OpenGL on;
#  - DirectWrite 3: Qt 6.4 refers to its font database whenever it is on but
#    compiles that only together with Direct2D, so the link would fail.
# Direct2D itself is a second windows platform plugin the program never
# loads (it draws with the default one).
# Third-party libraries are Qt's bundled copies (zlib, libpng, harfbuzz,
# pcre2, double-conversion); nothing is looked up on the host.
options=(
  -DBUILD_SHARED_LIBS=OFF
  -DCMAKE_BUILD_TYPE=Release
  -DQT_BUILD_EXAMPLES=OFF
  -DQT_BUILD_TESTS=OFF
  -DFEATURE_pkg_config=OFF
  -DFEATURE_network=OFF
  -DFEATURE_sql=OFF
  -DFEATURE_dbus=OFF
  -DFEATURE_printsupport=OFF
  -DFEATURE_concurrent=OFF
  -DFEATURE_xml=OFF
  -DINPUT_opengl=no
  -DFEATURE_opengl=OFF
  -DFEATURE_vulkan=OFF
  -DFEATURE_tabletevent=OFF
  -DFEATURE_directwrite3=OFF
  -DFEATURE_direct2d=OFF
  -DFEATURE_icu=OFF
  -DFEATURE_jpeg=OFF
  -DFEATURE_gif=OFF
  -DFEATURE_process=OFF
  -DFEATURE_sharedmemory=OFF
  -DFEATURE_systemsemaphore=OFF
  -DFEATURE_sessionmanager=OFF
  -DFEATURE_freetype=OFF
  -DFEATURE_mimetype=OFF
  -DFEATURE_pdf=OFF
  -DFEATURE_textmarkdownreader=OFF
  -DFEATURE_textmarkdownwriter=OFF
  -DFEATURE_textodfwriter=OFF
  -DFEATURE_movie=OFF
  -DFEATURE_undocommand=OFF
  -DFEATURE_imageformat_ppm=OFF
  -DFEATURE_imageformat_xbm=OFF
  -DFEATURE_system_zlib=OFF
  -DFEATURE_system_png=OFF
  -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_doubleconversion=OFF
  -DFEATURE_testlib=ON
)
toolchain_files=(cmake/toolchains/mingw-w64.cmake cmake/toolchains/mingw-w64-x86_64.cmake)
# Every argument of the configure step but the two that name the kit's own
# folder, which the key decides.
configure=(
  -G Ninja
  -DQT_HOST_PATH=/usr
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  "${options[@]}"
)
key=$( { echo "$host_qt"; echo "$compiler_version"; printf '%s\n' "${configure[@]}";
         cat "${toolchain_files[@]}"; } | sha256sum | cut -c1-16)
cache=${SUTOMER_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/sutomer}
kit=$cache/qt-windows-$key
work=$kit.work
mkdir -p "$cache"

# One build at a time: a second caller waits, then finds the kit built.
exec 9>"$cache/qt-windows.lock"
flock 9
if [[ -f $kit/complete ]]; then
  echo "$kit"
  exit 0
fi

echo "Building a Qt $host_qt kit for Windows in $kit (about 30 minutes)" >&2
start=$SECONDS
rm -rf "$kit" "$work"
# A build that fails or is stopped leaves nothing behind; the next run
# starts afresh.
trap '[[ -f $kit/complete ]] || rm -rf "$kit"; rm -rf "$work"' EXIT
mkdir -p "$work/lists/partial" "$kit/toolchain"

# The kit records the path of the toolchain file it was built with, so the
# kit keeps its own copy, at a path that lives as long as the kit.
cp "${toolchain_files[@]}" "$kit/toolchain/"

# Source entries for the mirrors and suites the machine's own apt uses: the
# release, its updates and its security updates, so that a newer qt6-base
# from either still finds its source.
# shellcheck source=/dev/null
. /etc/os-release
suites=("$VERSION_CODENAME" "$VERSION_CODENAME-updates" "$VERSION_CODENAME-security")
for suite in "${suites[@]}"; do
  mirror=$(debian_mirror "$suite")
  if [[ -n $mirror ]]; then
    echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror $suite main"
  fi
done > "$work/sources.list"
[[ -s $work/sources.list ]] || fail "no $VERSION_CODENAME mirror in apt's sources"
apt_private=(-o "Dir::Etc::SourceList=$work/sources.list" -o Dir::Etc::SourceParts=/dev/null
             -o "Dir::State::Lists=$work/lists" -o Debug::NoLocking=1 -q)
apt-get "${apt_private[@]}" update >&2
# _apt, who downloads, must be able to write where the files go.
chmod 755 "$work"
(cd "$work" && apt-get "${apt_private[@]}" source "qt6-base=$host_qt" >&2) ||
  fail "no source of qt6-base $host_qt in ${suites[*]}"
source_dir=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
[[ -d $source_dir ]] || fail "qt6-base's source did not unpack"

cmake -S "$source_dir" -B "$work/build" \
  -DCMAKE_TOOLCHAIN_FILE="$kit/toolchain/mingw-w64-x86_64.cmake" \
  -DCMAKE_INSTALL_PREFIX="$kit" \
  "${configure[@]}" > "$work/configure.log" 2>&1 ||
  { tail -n 40 "$work/configure.log" >&2; fail "Qt's configure step failed"; }

# Ninja's own lines go to a log; the progress is a line a minute, and the
# log's end is shown should the build fail.
steps=$(ninja -C "$work/build" -n | grep -c '^\[')
echo "Building $steps steps" >&2
NINJA_STATUS="[%f/%t] " ninja -C "$work/build" -j "$jobs" > "$work/build.log" 2>&1 &
builder=$!
while kill -0 "$builder" 2>/dev/null; do
  sleep 60 & wait $!
  done_steps=$(grep -o '^\[[0-9]*/' "$work/build.log" | tail -n 1 | tr -d '[/')
  echo "  ${done_steps:-0} of $steps steps, $(((SECONDS - start) / 60)) minutes" >&2
done
wait "$builder" || { tail -n 40 "$work/build.log" >&2; fail "Qt's build failed"; }
cmake --install "$work/build" > "$work/install.log" 2>&1 ||
  { tail -n 40 "$work/install.log" >&2; fail "Qt's install failed"; }

{ echo "qt6-base $host_qt"; echo "$compiler $compiler_version"; printf '%s\n' "${configure[@]}"; } \
  > "$kit/complete"
echo "Kit built in $(((SECONDS - start) / 60)) minutes, $steps steps: $(du -sh "$kit" | cut -f1)" >&2

# Kits made with other settings are of no more use.
for old in "$cache"/qt-windows-*; do
  if [[ $old != "$kit" && $old != "$cache/qt-windows.lock" ]]; then rm -rf "$old"; fi
done
echo "$kit"
