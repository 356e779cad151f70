#!/usr/bin/env bash
# `make web`: the libraries (scripts/web-deps.sh, cached), then the game with emscripten into build-web/:
# index.html, page.js, velvet-parlor.js, velvet-parlor.wasm and the packed resources velvet-parlor.data.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/build-web}
jobs=${JOBS:-4}
export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs  # Debian's acorn, for emscripten's optimiser
prefix=$("$root/scripts/web-deps.sh" | tail -1)
export PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig
unset PKG_CONFIG_PATH
# Libraries built anew: what CMake found of the old ones goes.
stamps=$(cat "$prefix"/.stamp-* | md5sum | cut -d' ' -f1)
if [ -f "$out/CMakeCache.txt" ] && [ "$(cat "$out/.deps-stamp" 2>/dev/null)" != "$stamps" ]; then rm -f "$out/CMakeCache.txt"; fi
mkdir -p "$out" && echo "$stamps" > "$out/.deps-stamp"
emcmake cmake -S "$root" -B "$out" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DVP_BUILD_BENCH=OFF -DVP_BUILD_JNI=OFF \
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" >"$out.configure.log" 2>&1 \
  || { mkdir -p "$out"; tail -40 "$out.configure.log" >&2; exit 1; }
cmake --build "$out" --target velvet-parlor-web -j"$jobs"
ls -l "$out"/index.html "$out"/page.js "$out"/velvet-parlor.{js,wasm,data} | awk '{print "web:", $5, $NF}'
