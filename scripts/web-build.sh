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
emcmake cmake -S "$root" -B "$out" -DCMAKE_BUILD_TYPE=Release -DVP_BUILD_TESTS=OFF -DVP_BUILD_BENCH=OFF \
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" >"$out.configure.log" 2>&1 \
  || { mkdir -p "$out"; tail -40 "$out.configure.log" >&2; exit 1; }
cmake --build "$out" --target velvet-parlor-web -j"$jobs"
ls -l "$out"/index.html "$out"/page.js "$out"/velvet-parlor.{js,wasm,data} | awk '{print "web:", $5, $NF}'
