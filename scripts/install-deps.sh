#!/usr/bin/env bash
# Installs every package the game and its tests need on Debian 12.
# Both README commands call this; nothing is installed by hand.
# `install-deps.sh fuzz` adds clang and its libFuzzer for scripts/fuzz.sh.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config python3
  libgtest-dev libgmock-dev libbenchmark-dev valgrind
  libsdl2-dev libsdl2-mixer-dev libvorbis-dev
  libgl-dev libegl-dev libgl1-mesa-dri libegl-mesa0
  libfreetype-dev fonts-dejavu-core fonts-dejavu-extra
  libpng-dev libjpeg62-turbo-dev
  libtinyxml2-dev libxerces-c-dev xsdcxx libloki-dev
  imagemagick vorbis-tools
  xvfb xdotool sysstat
)
FUZZ_PACKAGES=(clang libclang-rt-dev)
if [ "${1:-}" = fuzz ]; then
  PACKAGES+=("${FUZZ_PACKAGES[@]}")
fi

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update
  $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
