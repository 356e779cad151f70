#!/usr/bin/env bash
# Builds the generator programs and runs each one into the resources folder.
# Usage: tools/assetgen/generate.sh [OUT_DIR]   (default: Resources/)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=${1:-$root/Resources}
build=$root/build/assetgen-build
mkdir -p "$out"
cmake -S "$root/tools/assetgen" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null
for prog in "$build"/assetgen/assetgen-*; do
  echo "assetgen: $(basename "$prog")"
  "$prog" "$out"
done
