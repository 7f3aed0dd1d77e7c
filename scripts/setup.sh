#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test.
# Installs only what is missing, so running it again is harmless.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config ccache
  libsdl2-dev libpixman-1-dev libpng-dev zlib1g-dev
  libogg-dev libvorbis-dev libebur128-dev
  libfreetype-dev libfontconfig-dev fonts-ipafont-gothic fonts-ipafont-mincho
  libgtest-dev time
  lld  # links the test programs faster than the default linker
  clang  # the fuzz scripts, and builds with clang (its fuzzer runtime comes with it)
  xvfb xdotool x11-utils imagemagick  # scripts/check_fullscreen.sh
  strace  # bench/startup_depth.sh
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
