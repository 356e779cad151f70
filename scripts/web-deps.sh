#!/usr/bin/env bash
# The web build's libraries: Debian's source packages of the versions the desktop links, built with
# emscripten into a cache kept between builds. Emscripten's own ports download at build time: never used.
# Prints the install prefix on its last line.
# Usage: scripts/web-deps.sh [CACHE_DIR]   (default $VP_WEB_CACHE, else ~/.cache/velvet-parlor/web)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cache=${1:-${VP_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/velvet-parlor/web}}
jobs=${JOBS:-4}

# Debian's emscripten finds Debian's acorn only through NODE_PATH when node is not Debian's own.
export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs

"$root/scripts/deps.sh" web >&2

# The source package and version behind an installed binary package.
source_of() { dpkg-query -W -f='${source:Package}=${source:Version}' "$1"; }

# Source lists beside the machine's binary ones, for the distribution's own suites only.
ensure_deb_src() {
  local codename list=/etc/apt/sources.list.d/velvet-parlor-src.sources
  if grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/*.list \
       /etc/apt/sources.list.d/*.sources 2>/dev/null; then return 0; fi
  if [ "$(id -u)" -ne 0 ]; then
    echo "web-deps: apt has no source lists; as root this script adds them ($list)" >&2; exit 1
  fi
  codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
  {
    # deb822 stanzas of the distribution's suites, as deb-src.
    for f in /etc/apt/sources.list.d/*.sources; do
      [ -e "$f" ] && [ "$f" != "$list" ] || continue
      awk -v c="$codename" 'BEGIN{RS=""; ORS="\n\n"} /(^|\n)Types:[^\n]*deb/ && (c == "" || $0 ~ ("Suites:[^\n]*" c))' "$f" |
        sed -E 's/^Types:.*/Types: deb-src/'
    done
    # one-line lists: each "deb" line of the distribution's suites as a stanza
    cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
      awk -v c="$codename" '$1=="deb" && (c=="" || $0 ~ c) {
        i=2; if ($2 ~ /^\[/) { while ($i !~ /\]$/) i++; i++ }
        printf "Types: deb-src\nURIs: %s\nSuites: %s\nComponents:", $i, $(i+1)
        for (j=i+2; j<=NF; j++) printf " %s", $j; printf "\n\n" }'
  } > "$list.new"
  mv "$list.new" "$list"
  echo "web-deps: added source lists ($list)" >&2
  apt-get update -qq >&2
}

src=$cache/src prefix=$cache/prefix
mkdir -p "$src" "$prefix"

# Unpacks one source package into $src; echoes its folder.
fetch() {
  local want_src=$1 name=${1%%=*} ver=${1#*=} up
  ver=${ver#*:}                 # no epoch in file names
  up=${ver%-*}                  # the upstream version
  if ! ls -d "$src/$name-${up%%[+~]*}"*/ >/dev/null 2>&1; then
    ensure_deb_src
    if ! (cd "$src" && apt-get source -qq "$want_src" >&2); then
      # A mirror without the upstream signature (.asc) fails apt-get source after the download: the
      # archive's checksums were checked by apt; unpack by hand and apply Debian's patches.
      local orig debian
      orig=$(ls "$src/${name}_${up}.orig.tar."* 2>/dev/null | grep -v '\.asc$' | sed -n 1p)
      debian=$(ls "$src/${name}_${ver}.debian.tar."* 2>/dev/null | sed -n 1p)
      [ -n "$orig" ] && [ -n "$debian" ] || { echo "web-deps: cannot get the source of $want_src" >&2; exit 1; }
      mkdir -p "$src/$name-$up" && tar -xf "$orig" -C "$src/$name-$up" --strip-components=1
      tar -xf "$debian" -C "$src/$name-$up"
      if [ -f "$src/$name-$up/debian/patches/series" ]; then
        (cd "$src/$name-$up" && grep -v '^\s*#' debian/patches/series | while read -r p _; do
           [ -n "$p" ] && patch -p1 -s < "debian/patches/$p"; done)
      fi
    fi
  fi
  ls -d "$src/$name-${up%%[+~]*}"*/ | sed -n 1p | sed 's:/$::'
}

# Builds a CMake project once per version and option set (the stamp records both).
build_cmake() {
  local name=$1 dir=$2; shift 2
  local stamp=$prefix/.stamp-$name want
  want="$(basename "$dir") $emver $*"
  if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$want" ]; then return 0; fi
  echo "web-deps: building $name ($(basename "$dir"))" >&2
  rm -rf "$cache/build/$name"
  emcmake cmake -S "$dir" -B "$cache/build/$name" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >"$cache/build-$name.log" 2>&1 \
    || { tail -30 "$cache/build-$name.log" >&2; exit 1; }
  cmake --build "$cache/build/$name" -j"$jobs" >>"$cache/build-$name.log" 2>&1 \
    && cmake --install "$cache/build/$name" >>"$cache/build-$name.log" 2>&1 \
    || { tail -30 "$cache/build-$name.log" >&2; exit 1; }
  echo "$want" > "$stamp"
}

# zlib by its own configure script: Debian's source drops the Windows files its CMake build lists.
build_zlib() {
  local dir=$1 stamp=$prefix/.stamp-zlib want
  want="$(basename "$dir") $emver"
  if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$want" ]; then return 0; fi
  echo "web-deps: building zlib ($(basename "$dir"))" >&2
  rm -rf "$cache/build/zlib" && mkdir -p "$cache/build" && cp -a "$dir" "$cache/build/zlib"
  (cd "$cache/build/zlib" && emconfigure ./configure --static --prefix="$prefix" && emmake make -j"$jobs" libz.a \
     && emmake make install) >"$cache/build-zlib.log" 2>&1 || { tail -30 "$cache/build-zlib.log" >&2; exit 1; }
  echo "$want" > "$stamp"
}

# libmpg123, the desktop's MP3 decoder: it reads the LAME header's encoder delay and padding, so loops
# close without a gap (SDL2_mixer's own dr_mp3 does not). Its configure script, the library only.
build_mpg123() {
  local dir=$1 stamp=$prefix/.stamp-mpg123 want b=$cache/build/mpg123
  want="$(basename "$dir") $emver"
  if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$want" ]; then return 0; fi
  echo "web-deps: building mpg123 ($(basename "$dir"))" >&2
  rm -rf "$b" && mkdir -p "$cache/build" && cp -a "$dir" "$b"
  (cd "$b" && emconfigure ./configure --host=wasm32 --prefix="$prefix" --with-cpu=generic_fpu --disable-shared \
     --enable-static --disable-network --disable-modules --with-audio=dummy --with-default-audio=dummy \
     && emmake make -j"$jobs" src/libmpg123/libmpg123.la) >"$cache/build-mpg123.log" 2>&1 \
     || { tail -30 "$cache/build-mpg123.log" >&2; exit 1; }
  mkdir -p "$prefix/lib/pkgconfig" "$prefix/include"
  cp "$b/src/libmpg123/.libs/libmpg123.a" "$prefix/lib/"
  cp "$b/src/libmpg123/mpg123.h" "$b/src/libmpg123/fmt123.h" "$prefix/include/"
  cp "$b/libmpg123.pc" "$prefix/lib/pkgconfig/"
  echo "$want" > "$stamp"
}

# Read whole: a reader that stops early makes emcc fail on a broken pipe.
emver=$(emcc --version 2>/dev/null | sed -n 1p)
export PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig:$prefix/share/pkgconfig

zlib=$(fetch "$(source_of zlib1g-dev)")
build_zlib "$zlib"
json=$(fetch "$(source_of nlohmann-json3-dev)")
build_cmake nlohmann_json "$json" -DJSON_BuildTests=OFF -DJSON_Install=ON
pugi=$(fetch "$(source_of libpugixml-dev)")
build_cmake pugixml "$pugi" -DPUGIXML_BUILD_TESTS=OFF
sdl=$(fetch "$(source_of libsdl2-dev)")
# No threads: a page without cross-origin isolation has none.
build_cmake sdl2 "$sdl" -DSDL_THREADS=OFF -DSDL_TEST=OFF -DSDL_SHARED=OFF -DSDL_STATIC=ON
img=$(fetch "$(source_of libsdl2-image-dev)")
build_cmake sdl2_image "$img" -DSDL2_DIR="$prefix/lib/cmake/SDL2" -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_VENDORED=OFF \
  -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_BMP=ON -DSDL2IMAGE_GIF=OFF \
  -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF \
  -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
mpg=$(fetch "$(source_of libmpg123-dev)")
build_mpg123 "$mpg"
mix=$(fetch "$(source_of libsdl2-mixer-dev)")
build_cmake sdl2_mixer "$mix" -DSDL2_DIR="$prefix/lib/cmake/SDL2" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=OFF -DSDL2MIXER_MP3_MPG123=ON \
  -DSDL2MIXER_MP3_MPG123_SHARED=OFF \
  -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF \
  -DSDL2MIXER_WAVE=ON -DSDL2MIXER_CMD=OFF -DSDL2MIXER_WAVPACK=OFF
# Their CMake builds install no pkg-config files for a static emscripten build; the game finds every
# library through pkg-config, as on the desktop.
for lib in SDL2_image SDL2_mixer; do
  req=sdl2; [ $lib = SDL2_mixer ] && req="sdl2 libmpg123"
  ver=$(sed -n 's/^Version: //p' "$prefix/lib/pkgconfig/sdl2.pc")
  cat > "$prefix/lib/pkgconfig/$lib.pc" <<PC
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include
Name: $lib
Description: $lib for the web build
Version: $ver
Requires: $req
Libs: -L\${libdir} -l$lib
Cflags: -I\${includedir}/SDL2
PC
done
echo "$prefix"
