#!/usr/bin/env bash
# Builds, once per machine, what the calculator's Windows build links against: Qt 6 (Core, Gui,
# Widgets, the windows platform plugin and Test) as static libraries for x86_64-w64-mingw32, the
# very version of the build machine's Qt, whose moc, uic and rcc the cross build uses; and
# libjpeg-turbo (the jpeg62 interface), GMP with its C++ interface and GoogleTest. All of it comes
# from Debian's own source packages and is built with Debian's MinGW-w64 cross compilers
# (tools/cross/x86_64-w64-mingw32.cmake) into one prefix in a cache folder outside the checkout:
#   ${GEKALKA_WINDOWS_CACHE:-${XDG_CACHE_HOME:-~/.cache}/gekalka/windows}/KEY
# KEY names the Qt version and a hash of this script, of the toolchain file (their comments left
# out) and of the versions of the sources and compilers, so that changing any of them builds anew. A prefix counts as
# complete only once its stamp is written, last of all; a complete one is left as it is. The heavy
# steps run at the lowest priority on GEKALKA_JOBS jobs (every core by default), and a build that
# stopped half-way resumes in its build trees. Progress goes to standard error, and the prefix
# alone to standard output, last: prefix=$(tools/windows/build-prerequisites.sh).
set -euo pipefail
cd "$(dirname "$0")/../.."
exec 3>&1 1>&2

packages=(
    g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
    qt6-base-dev qt6-base-dev-tools                 # the build machine's Qt: moc, uic, rcc
    cmake ninja-build make perl m4 nasm xz-utils    # Qt's build, GMP's and libjpeg-turbo's
    dpkg-dev                                        # apt-get source and its dpkg-source
    googletest                                      # GoogleTest's sources, in /usr/src/googletest
    libjpeg62-turbo libgmp10                        # whose versions the sources are taken at
)
toolchain=$PWD/tools/cross/x86_64-w64-mingw32.cmake
jobs=${GEKALKA_JOBS:-$(nproc 2>/dev/null || echo 2)}
low=(nice -n 19)

as_root() {
    if [[ $(id -u) -eq 0 ]]; then
        "$@"
    elif command -v sudo >/dev/null; then
        sudo "$@"
    else
        echo "This needs root or sudo: $*" >&2
        exit 1
    fi
}
# Another apt-get may be at work on the machine: wait for it, up to ten minutes.
apt_get() {
    as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 -o Dpkg::Use-Pty=0 "$@"
}
apt_updated=""
apt_update() {
    [[ -n $apt_updated ]] && return
    apt_get update -qq
    apt_updated=1
}

# The version of an installed package, or of the source package it was built from, as
# FIELD is Version or source:Version (a package installed for two architectures answers twice).
version_of() { dpkg-query -W -f="\${$2}\n" "$1" 2>/dev/null | head -n1; }

format_time() { printf '%dm%02ds' $(($1 / 60)) $(($1 % 60)); }
timings=()
# Runs a part of the build, COMMAND..., under the heading NAME, and notes how long it took.
part() {
    local name=$1 start=$SECONDS
    shift
    echo "==> $name"
    "$@"
    local took
    took=$(format_time $((SECONDS - start)))
    echo "<== $name: $took"
    timings+=("$(printf '  %-26s %s' "$name" "$took")")
}

install_packages() {
    local missing=() package
    for package in "${packages[@]}"; do
        dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q '^install ok installed$' ||
            missing+=("$package")
    done
    [[ ${#missing[@]} -eq 0 ]] && return
    echo "Installing: ${missing[*]}"
    apt_update
    apt_get install -y -qq --no-install-recommends "${missing[@]}"
}

# apt-get source needs a deb-src entry for Debian's archive. When there is none, one is added in
# a file of its own beside the deb entries it mirrors: deb822 stanzas (debian.sources) or
# one-line entries (sources.list).
ensure_deb_src() {
    local lists=(/etc/apt/sources.list /etc/apt/sources.list.d/*.list)
    local stanzas=(/etc/apt/sources.list.d/*.sources)
    if grep -qsE '^[[:space:]]*deb-src[[:space:]].*debian' "${lists[@]}" ||
        awk 'BEGIN { RS = ""; found = 1 }
             /(^|\n)Types:[^\n]*deb-src/ && /(^|\n)URIs:[^\n]*debian/ && !/(^|\n)Enabled:[[:space:]]*no/ { found = 0 }
             END { exit found }' "${stanzas[@]}" 2>/dev/null; then
        return
    fi
    local entries
    entries=$(awk 'BEGIN { RS = ""; ORS = "\n\n" }
                   /(^|\n)Types:[[:space:]]*deb([[:space:]]|\n|$)/ && /(^|\n)URIs:[^\n]*debian/ {
                       sub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print }' \
        "${stanzas[@]}" 2>/dev/null || true)
    if [[ -n $entries ]]; then
        echo "Adding Debian's source packages to apt: /etc/apt/sources.list.d/gekalka-deb-src.sources"
        printf '%s' "$entries" | as_root tee /etc/apt/sources.list.d/gekalka-deb-src.sources >/dev/null
    else
        entries=$(sed -nE 's/^[[:space:]]*deb[[:space:]]+(.*debian.*)$/deb-src \1/p' "${lists[@]}" 2>/dev/null || true)
        if [[ -z $entries ]]; then
            echo "No Debian archive in the apt sources to take source packages from" >&2
            exit 1
        fi
        echo "Adding Debian's source packages to apt: /etc/apt/sources.list.d/gekalka-deb-src.list"
        printf '%s\n' "$entries" | as_root tee /etc/apt/sources.list.d/gekalka-deb-src.list >/dev/null
    fi
    apt_updated=""
}

# Unpacks Debian's source package PACKAGE of VERSION into the cache, once, and names its folder
# in the variable given third. Sources are kept across keys: they depend on the version alone.
fetch_source() {
    local package=$1 version=$2 dir=$sources/$1_${2#*:}
    if [[ ! -f $dir.unpacked ]]; then
        if ! apt-get source --print-uris -qq "$package=$version" >/dev/null 2>&1; then
            apt_update
        fi
        echo "Fetching Debian's source of $package $version"
        rm -rf "$dir" "$dir.download"
        mkdir -p "$dir.download"
        (cd "$dir.download" && apt-get source -qq "$package=$version")
        local unpacked=("$dir.download"/*/)
        [[ ${#unpacked[@]} -eq 1 ]] || { echo "apt-get source $package unpacked no single folder" >&2; exit 1; }
        mv "${unpacked[0]}" "$dir"
        rm -rf "$dir.download"
        touch "$dir.unpacked"
    fi
    printf -v "$3" '%s' "$dir"
}

fetch_sources() {
    ensure_deb_src
    fetch_source qt6-base "$qt_version" qt_source
    fetch_source libjpeg-turbo "$jpeg_version" jpeg_source
    fetch_source gmp "$gmp_version" gmp_source
}

# Every CMake project here is configured alike: for Windows, installing into the prefix. The
# cache folder's path becomes "." in what the compilers write (a source file's name that Qt
# keeps for a message, say): a program linking these libraries names no folder of this machine.
cmake_configure() {
    "${low[@]}" cmake -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DGEKALKA_WINDOWS_PREFIX="$prefix" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DCMAKE_C_FLAGS="-ffile-prefix-map=$root=." -DCMAKE_CXX_FLAGS="-ffile-prefix-map=$root=." "$@"
}
cmake_build_install() {
    "${low[@]}" cmake --build "$1" -j"$jobs"
    cmake --install "$1" >/dev/null
}

build_libjpeg() {
    cmake_configure -S "$jpeg_source" -B "$work/libjpeg-turbo" -Wno-dev \
        -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_JPEG8=OFF -DWITH_TURBOJPEG=OFF
    cmake_build_install "$work/libjpeg-turbo"
}

build_gmp() {
    # Debian's GMP source comes without the manual, doc/. Debian's own patch that leaves it out
    # takes effect when its build regenerates configure; the generated files get the same change.
    sed -i 's| doc/Makefile||' "$gmp_source/configure"
    sed -i -E 's/^(SUBDIRS = .*) doc$/\1/' "$gmp_source/Makefile.in"
    mkdir -p "$work/gmp"
    if [[ ! -f $work/gmp/config.status ]]; then
        (cd "$work/gmp" && "${low[@]}" "$gmp_source/configure" -q --host=x86_64-w64-mingw32 \
            --prefix="$prefix" --enable-cxx --enable-static --disable-shared \
            CC=x86_64-w64-mingw32-gcc-posix CXX=x86_64-w64-mingw32-g++-posix)
    fi
    "${low[@]}" make -C "$work/gmp" -s -j"$jobs" LIBTOOLFLAGS=--silent
    make -C "$work/gmp" -s install LIBTOOLFLAGS=--silent >/dev/null
}

build_googletest() {
    cmake_configure -S /usr/src/googletest -B "$work/googletest" -DBUILD_SHARED_LIBS=OFF
    cmake_build_install "$work/googletest"
}

# Qt for the calculator alone: static Core, Gui, Widgets and Test, and the windows platform
# plugin, with Debian's Qt as the host Qt whose tools run during the build.
qt_options=(
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DQT_QMAKE_TARGET_MKSPEC=win32-g++ -DBUILD_SHARED_LIBS=OFF
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
    # Screen readers reach the calculator through UI Automation.
    -DFEATURE_accessibility=ON
    # Qt's prefix is the program's own folder, not the folder Qt was installed into here,
    # which a static Qt would keep in every program: it means nothing on a user's machine and
    # names a folder of this one.
    -DFEATURE_relocatable=ON
    # The modules the calculator does without.
    -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DINPUT_opengl=no -DFEATURE_vulkan=OFF
    # Debian's source lacks src/3rdparty/wintab, which tablet input needs.
    -DFEATURE_tabletevent=OFF
    # No Direct2D platform plugin, a second build of most of the windows one. Without it Qt 6.4
    # also needs DirectWrite off, or programs fail to link; text goes through GDI, Qt 6.4's
    # default font engine on Windows anyway, as does FreeType's, used only when asked for.
    -DFEATURE_direct2d=OFF -DFEATURE_directwrite=OFF -DFEATURE_directwrite3=OFF
    -DFEATURE_freetype=OFF
    # No image format plugins: the emblem is decoded by libjpeg-turbo itself, and the window's
    # icons are bare RGBA pixels that the program makes into images itself.
    -DFEATURE_gif=OFF -DFEATURE_ico=OFF -DFEATURE_jpeg=OFF
    # No Markdown or ODF in rich text, no session management, no tray icon.
    -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF -DFEATURE_textodfwriter=OFF
    -DFEATURE_sessionmanager=OFF -DFEATURE_systemtrayicon=OFF
    -DFEATURE_sharedmemory=OFF -DFEATURE_systemsemaphore=OFF
    # Widgets and styles the calculator never shows: it takes the Windows style itself.
    -DFEATURE_style_windowsvista=OFF -DFEATURE_graphicsview=OFF -DFEATURE_mdiarea=OFF
    -DFEATURE_dockwidget=OFF -DFEATURE_calendarwidget=OFF -DFEATURE_colordialog=OFF
    -DFEATURE_fontdialog=OFF -DFEATURE_wizard=OFF -DFEATURE_dial=OFF -DFEATURE_lcdnumber=OFF
    -DFEATURE_keysequenceedit=OFF -DFEATURE_commandlinkbutton=OFF -DFEATURE_fontcombobox=OFF
    -DFEATURE_columnview=OFF -DFEATURE_datawidgetmapper=OFF -DFEATURE_errormessage=OFF
    -DFEATURE_toolbox=OFF -DFEATURE_syntaxhighlighter=OFF -DFEATURE_undoview=OFF
    -DFEATURE_scroller=OFF -DFEATURE_splashscreen=OFF
)
configure_qt() {
    cmake_configure -S "$qt_source" -B "$work/qtbase" "${qt_options[@]}"
}
build_qt() { "${low[@]}" cmake --build "$work/qtbase" -j"$jobs"; }
install_qt() { cmake --install "$work/qtbase" >/dev/null; }

start=$SECONDS
install_packages

qt_version=$(version_of qt6-base-dev Version)
jpeg_version=$(version_of libjpeg62-turbo source:Version)
gmp_version=$(version_of libgmp10 source:Version)
gtest_version=$(version_of googletest Version)
mingw_version=$(version_of g++-mingw-w64-x86-64-posix Version)
qt_upstream=${qt_version#*:}
qt_upstream=${qt_upstream%%[+~-]*}
# Whole-line comments count for nothing: a change of words alone builds nothing anew.
hash=$({ grep -hv '^[[:space:]]*#' tools/windows/build-prerequisites.sh "$toolchain"
         echo "$qt_version $jpeg_version $gmp_version $gtest_version $mingw_version"; } |
       sha256sum | cut -c1-12)
root=${GEKALKA_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/gekalka/windows}
key=qt$qt_upstream-$hash
prefix=$root/$key
work=$root/$key.work
sources=$root/sources
stamp=$prefix/.complete

mkdir -p "$root"
exec 9>"$root/$key.lock"
if ! flock -n 9; then
    echo "Waiting for the other build of $key to finish"
    flock 9
fi
if [[ -f $stamp ]]; then
    echo "Complete already, nothing to build: $prefix"
    echo "$prefix" >&3
    exit 0
fi

echo "Building into $prefix"
echo "  Qt $qt_version, libjpeg-turbo $jpeg_version, GMP $gmp_version, GoogleTest $gtest_version,"
echo "  MinGW-w64 g++ $mingw_version, $jobs jobs"
# Whatever an unfinished run installed goes; its build trees stay, and resume.
rm -rf "$prefix"
mkdir -p "$prefix" "$work" "$sources"

part "Debian's sources" fetch_sources

part "libjpeg-turbo" build_libjpeg
part "GMP" build_gmp
part "GoogleTest" build_googletest
part "Qt: configure" configure_qt
steps=$(ninja -C "$work/qtbase" -n | sed -nE '$s|^\[[0-9]+/([0-9]+)\].*|\1|p')
echo "Qt: ${steps:-no} steps to build"
part "Qt: build" build_qt
part "Qt: install" install_qt

for file in lib/libQt6Core.a lib/libQt6Gui.a lib/libQt6Widgets.a lib/libQt6Test.a \
    plugins/platforms/libqwindows.a lib/libjpeg.a lib/libgmp.a lib/libgmpxx.a lib/libgtest.a; do
    [[ -f $prefix/$file ]] || { echo "Missing after the build: $prefix/$file" >&2; exit 1; }
done
touch "$stamp"
rm -rf "$work"

echo "Took:"
printf '%s\n' "${timings[@]}"
echo "  $(printf '%-26s %s' all "$(format_time $((SECONDS - start)))")"
echo "Complete, $(du -sh "$prefix" | cut -f1): $prefix"
echo "$prefix" >&3
