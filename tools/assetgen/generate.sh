#!/usr/bin/env bash
# Builds the generator programs and runs each one into the resources folder.
# Usage: tools/assetgen/generate.sh [OUT_DIR]   (default: Resources/)
#   ASSETGEN_BUILD=DIR picks the build folder (default: build/assetgen-build).
#   JOBS=N caps the parallel compile jobs, as in the Makefile (default: all cores).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
out=${1:-$root/Resources}
build=${ASSETGEN_BUILD:-$root/build/assetgen-build}

# Two programs writing one name would leave whichever ran last.
dups=$(cat "$here"/*/files.txt | sort | uniq -d)
if [ -n "$dups" ]; then
  echo "assetgen: more than one program lists:" >&2
  echo "$dups" >&2
  exit 1
fi
# The front end's lettering: a substitute font would silently change the pictures.
if command -v fc-list >/dev/null; then
  for family in "URW Bookman" "URW Gothic"; do
    if [ -z "$(fc-list "$family")" ]; then
      echo "assetgen: font \"$family\" missing (Debian package fonts-urw-base35)" >&2
      exit 1
    fi
  done
fi

mkdir -p "$out"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"${JOBS:-$(nproc)}" >/dev/null
for prog in "$build"/assetgen/assetgen-*; do
  echo "assetgen: $(basename "$prog")"
  "$prog" "$out"
done
