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
# half-built one is removed and built again. About 40 minutes on 2 cores.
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

# Everything a one-window program does not need is left out. Three settings
# work around what Debian's source or Qt 6.4 lacks:
#  - tablet events: they need wintab, which Debian's "+dfsg" source drops;
#  - OpenGL: INPUT_opengl=no, since FEATURE_opengl=OFF alone leaves dynamic
#    OpenGL on;
#  - DirectWrite 3: Qt 6.4 refers to its font database whenever it is on but
#    compiles that only together with Direct2D, so the link would fail.
# Direct2D itself is a second windows platform plugin the program never
# loads (it draws with the default one).
# Third-party libraries are Qt's bundled copies (zlib, libpng, harfbuzz,
# freetype, pcre2, md4c, double-conversion); nothing is looked up on the host.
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
  -DFEATURE_system_zlib=OFF
  -DFEATURE_system_png=OFF
  -DFEATURE_system_freetype=OFF
  -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_doubleconversion=OFF
  -DFEATURE_testlib=ON
)
toolchain_files=(cmake/toolchains/mingw-w64.cmake cmake/toolchains/mingw-w64-x86_64.cmake)
key=$( { echo "$host_qt"; echo "$compiler_version"; printf '%s\n' "${options[@]}";
         cat "${toolchain_files[@]}"; } | sha256sum | cut -c1-16)
cache=${SUTOMER_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/sutomer}
kit=$cache/qt-windows-$key
mkdir -p "$cache"

# One build at a time: a second caller waits, then finds the kit built.
exec 9>"$cache/qt-windows.lock"
flock 9
if [[ -f $kit/complete ]]; then
  echo "$kit"
  exit 0
fi

echo "Building a Qt $host_qt kit for Windows in $kit (about 40 minutes)" >&2
start=$SECONDS
work=$kit.work
rm -rf "$kit" "$work"
mkdir -p "$work/lists/partial" "$kit/toolchain"

# The kit records the path of the toolchain file it was built with, so the
# kit keeps its own copy, at a path that lives as long as the kit.
cp "${toolchain_files[@]}" "$kit/toolchain/"

# A source entry for the mirror and release the machine's own apt uses.
. /etc/os-release
mirror=$(apt-get indextargets --format '$(REPO_URI) $(CODENAME) $(IDENTIFIER)' |
         awk -v release="$VERSION_CODENAME" '$2 == release && $3 == "Packages" {print $1; exit}')
[[ -n $mirror ]] || fail "no $VERSION_CODENAME mirror in apt's sources"
echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror $VERSION_CODENAME main" \
  > "$work/sources.list"
apt_private=(-o "Dir::Etc::SourceList=$work/sources.list" -o Dir::Etc::SourceParts=/dev/null
             -o "Dir::State::Lists=$work/lists" -o Debug::NoLocking=1 -q)
apt-get "${apt_private[@]}" update >&2
# _apt, who downloads, must be able to write where the files go.
chmod 755 "$work"
(cd "$work" && apt-get "${apt_private[@]}" source "qt6-base=$host_qt" >&2)
source_dir=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
[[ -d $source_dir ]] || fail "qt6-base's source did not unpack"

cmake -G Ninja -S "$source_dir" -B "$work/build" \
  -DCMAKE_TOOLCHAIN_FILE="$kit/toolchain/mingw-w64-x86_64.cmake" \
  -DCMAKE_INSTALL_PREFIX="$kit" \
  -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  "${options[@]}" >&2
cmake --build "$work/build" --parallel "$jobs" >&2
cmake --install "$work/build" >&2

{ echo "qt6-base $host_qt"; echo "$compiler $compiler_version"; printf '%s\n' "${options[@]}"; } \
  > "$kit/complete"
rm -rf "$work"
echo "Kit built in $(((SECONDS - start) / 60)) minutes: $(du -sh "$kit" | cut -f1)" >&2
echo "$kit"
