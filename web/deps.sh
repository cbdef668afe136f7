#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the libraries the game links, for WebAssembly, from Debian's own source packages:
# SDL2, SDL2_image (PNG), FreeType and SDL2_ttf, SDL2_mixer (WAV and MP3), GMP (plain C) and
# SQLite. The sources come through a private apt sources folder (deb-src entries made from the
# machine's own Debian entries), so the system's apt state is never touched and nothing is fetched
# from anywhere else. Each library is installed into PREFIX and rebuilt only when its Debian version,
# its recipe below or a library it builds on changes.
#
# Usage: web/deps.sh WORK_DIR        (installs into WORK_DIR/prefix; needs emcmake and EM_CACHE)
set -euo pipefail

WORK="${1:?usage: web/deps.sh WORK_DIR}"
mkdir -p "$WORK"
WORK="$(cd "$WORK" && pwd)"
JOBS="${YARVEL_JOBS:-$(nproc 2>/dev/null || echo 2)}"
PREFIX="$WORK/prefix"
APT_DIR="$WORK/apt"
SRC_DIR="$WORK/src"
STAMPS="$WORK/stamps"

log() { printf '\033[1m[yarvel web]\033[0m %s\n' "$*" >&2; }

# apt with a sources folder, lists and cache of our own.
apt_private=(-o "Dir::Etc::sourceparts=$APT_DIR/sources" -o "Dir::Etc::sourcelist=$APT_DIR/none.list"
    -o "Dir::State::Lists=$APT_DIR/lists" -o "Dir::Cache=$APT_DIR/cache"
    -o "Debug::NoLocking=1" -o "APT::Sandbox::User=$(id -un)")

# The machine's Debian entries, as source entries (both the one-line and the deb822 forms).
write_source_entries() {
    mkdir -p "$APT_DIR/sources" "$APT_DIR/lists/partial" "$APT_DIR/cache/archives/partial"
    : >"$APT_DIR/none.list"
    local out="$APT_DIR/sources/debian-src.sources.new" file
    : >"$out"
    for file in /etc/apt/sources.list.d/*.sources; do
        [[ -f "$file" ]] || continue
        grep -qi 'debian' "$file" || continue
        sed -E 's/^Types:.*/Types: deb-src/' "$file" >>"$out"
        printf '\n' >>"$out"
    done
    : >"$APT_DIR/sources/debian-src.list.new"
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [[ -f "$file" ]] || continue
        sed -nE 's/^deb (.*debian.*)$/deb-src \1/p' "$file" >>"$APT_DIR/sources/debian-src.list.new"
    done
    mv "$out" "$APT_DIR/sources/debian-src.sources"
    mv "$APT_DIR/sources/debian-src.list.new" "$APT_DIR/sources/debian-src.list"
}

# The source lists are read again once a day; versions are looked up in them at every run.
refresh_source_lists() {
    write_source_entries
    if [[ -z "$(find "$APT_DIR/lists" -maxdepth 1 -name '*Sources*' -mtime -1 2>/dev/null)" ]]; then
        log "reading Debian's source package lists"
        apt-get "${apt_private[@]}" update -q >"$APT_DIR/update.log" 2>&1 ||
            { cat "$APT_DIR/update.log" >&2; exit 1; }
    fi
}

source_version() {
    apt-cache "${apt_private[@]}" showsrc "$1" 2>/dev/null | sed -n 's/^Version: //p' | sort -V | tail -n 1
}

# Unpacks the source package PACKAGE of VERSION into $SRC_DIR and prints its folder.
fetch_source() {
    # No epoch in the folder's name: make cannot take a path with a colon.
    local package="$1" version="$2" dir="$SRC_DIR/$1-${2#*:}"
    if [[ ! -f "$dir/.unpacked" ]]; then
        log "fetching the source of $package $version"
        rm -rf "$dir" "$SRC_DIR/fetch-$package"
        mkdir -p "$SRC_DIR/fetch-$package"
        (cd "$SRC_DIR/fetch-$package" &&
            apt-get "${apt_private[@]}" source -q "$package=$version" >fetch.log 2>&1) ||
            { cat "$SRC_DIR/fetch-$package/fetch.log" >&2; exit 1; }
        local unpacked
        unpacked="$(find "$SRC_DIR/fetch-$package" -mindepth 1 -maxdepth 1 -type d | head -n 1)"
        mv "$unpacked" "$dir"
        rm -rf "$SRC_DIR/fetch-$package"
        touch "$dir/.unpacked"
    fi
    printf '%s\n' "$dir"
}

emcmake_build() {
    local src="$1" build="$2"
    shift 2
    rm -rf "$build"
    emcmake cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX" \
        -DBUILD_SHARED_LIBS=OFF "$@"
    cmake --build "$build" -j "$JOBS"
    cmake --install "$build"
}

build_libsdl2() {
    emcmake_build "$1" "$2" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF \
        -DSDL_THREADS=OFF
}

build_freetype() {
    emcmake_build "$1" "$2" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
        -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}

# The SDL libraries write a pkg-config file only when shared; the static ones get theirs here.
write_sdl_pkg_config() {
    local name="$1" requires="$2" version
    # The upstream part of the source folder's version: libsdl2-ttf-2.20.1+dfsg-2 is 2.20.1.
    version="$(basename "$3" | sed -E 's/^.*-([0-9][0-9.]*)[+~-].*$/\1/')"
    mkdir -p "$PREFIX/lib/pkgconfig"
    cat >"$PREFIX/lib/pkgconfig/$name.pc" <<PC
prefix=$PREFIX
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: $name
Description: $name, built for WebAssembly
Version: ${version:-0}
Requires: $requires
Libs: -L\${libdir} -l$name
Cflags: -I\${includedir}/SDL2
PC
}

build_libsdl2_ttf() {
    emcmake_build "$1" "$2" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
    write_sdl_pkg_config SDL2_ttf "sdl2 freetype2" "$1"
}

# PNG through the bundled stb_image (and miniz for saving), so no libpng or zlib is needed.
build_libsdl2_image() {
    local off=() format
    for format in AVIF BMP GIF JPG JXL LBM PCX PNM QOI SVG TGA TIF WEBP XCF XPM XV; do
        off+=("-DSDL2IMAGE_$format=OFF")
    done
    emcmake_build "$1" "$2" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
        -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON "${off[@]}"
    write_sdl_pkg_config SDL2_image sdl2 "$1"
}

# WAV is built in; MP3 through the bundled dr_mp3.
build_libsdl2_mixer() {
    local off=() format
    for format in CMD FLAC GME MOD MIDI OGG OPUS MP3_MPG123; do off+=("-DSDL2MIXER_$format=OFF"); done
    emcmake_build "$1" "$2" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
        -DSDL2MIXER_WAVE=ON -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON "${off[@]}"
    write_sdl_pkg_config SDL2_mixer sdl2 "$1"
}

# Generic C, no assembly: WebAssembly has no GMP kernels of its own. Debian's source leaves out
# the manual and regenerates the build files; the shipped ones only need the manual's folder
# taken out.
build_gmp() {
    rm -rf "$2" && mkdir -p "$2"
    sed -i 's/ tune doc$/ tune/' "$1/Makefile.in"
    sed -i 's| doc/Makefile||' "$1/configure"
    (cd "$2" && emconfigure "$1/configure" --host=none --build="$(gcc -dumpmachine)" --disable-assembly \
        --disable-shared --enable-static --prefix="$PREFIX" CC_FOR_BUILD=gcc ABI=standard &&
        emmake make -j "$JOBS" && emmake make install)
}

# The single-file form is generated from the tree with the host's tools, then compiled for the web.
build_sqlite3() {
    rm -rf "$2" && mkdir -p "$2"
    (cd "$2" && "$1/configure" --disable-tcl --disable-readline >/dev/null && make -j "$JOBS" sqlite3.c sqlite3.h)
    mkdir -p "$PREFIX/lib/pkgconfig" "$PREFIX/include"
    emcc -O2 -c "$2/sqlite3.c" -o "$2/sqlite3.o" -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION \
        -DSQLITE_OMIT_DEPRECATED -DSQLITE_DQS=0
    emar rcs "$PREFIX/lib/libsqlite3.a" "$2/sqlite3.o"
    cp "$2/sqlite3.h" "$1/src/sqlite3ext.h" "$PREFIX/include/" 2>/dev/null || cp "$2/sqlite3.h" "$PREFIX/include/"
    local version
    version="$(sed -n 's/^#define SQLITE_VERSION *"\(.*\)"/\1/p' "$2/sqlite3.h")"
    cat >"$PREFIX/lib/pkgconfig/sqlite3.pc" <<PC
prefix=$PREFIX
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: SQLite
Description: SQL database engine
Version: $version
Libs: -L\${libdir} -lsqlite3
Cflags: -I\${includedir}
PC
}

# A library is built again when its version, its recipe or what it builds on changes.
stamp_of() {
    local package="$1" version="$2"
    shift 2
    {
        printf '%s %s\n' "$package" "$version"
        declare -f "build_${package//-/_}" emcmake_build
        emcc --version | head -n 1
        local dep
        for dep in "$@"; do cat "$STAMPS/$dep"; done
    } | sha256sum | cut -d' ' -f1
}

build_library() {
    local package="$1"
    shift
    local version stamp
    version="$(source_version "$package")"
    if [[ -z "$version" ]]; then
        echo "yarvel web: Debian has no source package $package in the lists (see $APT_DIR/update.log)" >&2
        exit 1
    fi
    stamp="$(stamp_of "$package" "$version" "$@")"
    if [[ -f "$STAMPS/$package" && "$(cat "$STAMPS/$package")" == "$stamp" ]]; then
        return 0
    fi
    local src
    src="$(fetch_source "$package" "$version")"
    log "building $package $version for the web (log: $WORK/logs/$package.log)"
    mkdir -p "$WORK/logs"
    local started=$SECONDS
    if ! "build_${package//-/_}" "$src" "$WORK/build/$package" >"$WORK/logs/$package.log" 2>&1; then
        tail -n 40 "$WORK/logs/$package.log" >&2
        echo "yarvel web: building $package failed; the whole log is $WORK/logs/$package.log" >&2
        exit 1
    fi
    log "built $package in $((SECONDS - started)) s"
    rm -rf "$WORK/build/$package"
    printf '%s\n' "$stamp" >"$STAMPS/$package"
}

# RapidJSON is headers only: the ones of Debian's rapidjson-dev serve as they are (copied with
# their times, so that an unchanged copy rebuilds nothing).
copy_rapidjson_headers() {
    mkdir -p "$PREFIX/include"
    rm -rf "$PREFIX/include/rapidjson"
    cp -a /usr/include/rapidjson "$PREFIX/include/rapidjson"
}

mkdir -p "$PREFIX" "$SRC_DIR" "$STAMPS"
refresh_source_lists
build_library libsdl2
build_library freetype
build_library libsdl2-ttf libsdl2 freetype
build_library libsdl2-image libsdl2
build_library libsdl2-mixer libsdl2
build_library gmp
build_library sqlite3
copy_rapidjson_headers
