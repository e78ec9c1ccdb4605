#!/usr/bin/env bash
# Installs the Debian packages that are missing. Where there is no apt, it prints the list.
set -euo pipefail

packages=(
  # Building and checking
  g++ make cmake ninja-build pkg-config ccache mold git clang-format clang-tidy
  libgtest-dev libgmock-dev libbenchmark-dev
  # The settings store's test in a locale that writes numbers with a comma
  locales
  # The README's sheet of screenshots
  imagemagick
  # The game
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libasound2-dev libpng-dev
  libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri
  libtinyxml2-dev nlohmann-json3-dev libsimdjson-dev libcli11-dev
  # The baker: pictures and fonts
  librsvg2-dev libstb-dev libfreetype-dev fonts-quicksand fonts-dseg
  # The baker: music, effects and voices
  abcmidi fluidsynth timgm6mb-soundfont sox libsox-fmt-mp3 lame festival festvox-us-slt-hts
)

if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
  echo "Velunia needs your system's equivalents of these Debian packages: ${packages[*]}"
  exit 0
fi

missing=()
for package in "${packages[@]}"; do
  [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

as_root=()
if ((EUID != 0)); then
  if ! command -v sudo >/dev/null; then
    # Root installs the packages alone: a root make would leave a build/ that this user cannot write to.
    echo "Velunia needs these Debian packages, and only root can install them: ${missing[*]}"
    echo "Have root run this, then run the same make command again:"
    echo "  apt-get update && apt-get install --no-install-recommends ${missing[*]}"
    exit 1
  fi
  as_root=(sudo)
fi

echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
