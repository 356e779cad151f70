#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing (zenity: SDL's message
# boxes on X11; desktop-file-utils and appstream: the installed files' validators; valgrind: the bench's
# instruction counts).
# As root it runs apt-get; otherwise it prints the one line to run and fails.
# Usage: scripts/deps.sh [assets|web]   ("assets" adds what `make assets` needs, "web" what `make web` and
# `make web-test` need: emscripten, the tools that unpack Debian's source packages, the MP3 decoder whose
# source the web build uses, and chromium)
set -euo pipefail
pkgs=(build-essential cmake pkg-config clang
      libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libpugixml-dev zlib1g-dev nlohmann-json3-dev
      libgtest-dev libgmock-dev libbenchmark-dev default-jdk-headless
      libgl1-mesa-dri libegl-mesa0 libegl1 libegl-dev libgles-dev xvfb xauth
      zenity desktop-file-utils appstream valgrind)
if [ "${1:-}" = "assets" ]; then
  pkgs+=(libcairo2-dev festival festvox-us-slt-hts lame fonts-urw-base35)
fi
if [ "${1:-}" = "web" ]; then
  pkgs+=(emscripten dpkg-dev node-acorn libmpg123-dev chromium)
  command -v node >/dev/null || pkgs+=(nodejs npm)  # a machine whose node is not Debian's keeps its own
fi
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
  echo "deps: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "deps: missing packages; run:"
  echo "  sudo apt-get install -y ${missing[*]}"
  exit 1
fi
