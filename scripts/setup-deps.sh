#!/usr/bin/env bash
# Installs every Debian package the build, the programs and the tests need.
# Packages already present are skipped; apt-get runs only when something is missing.
set -euo pipefail

# Only what the build, the programs, the tests and the package check use.
# qt6-charts-dev's CMake files look for Qt6OpenGL's, which Debian 12 ships apart
# in libqt6opengl6-dev; fonts-dejavu-extra holds the condensed stand-in font the
# windows' lists are laid out for.
packages=(
  build-essential cmake ninja-build pkg-config clang-format
  qt6-base-dev qt6-multimedia-dev qt6-charts-dev libqt6opengl6-dev
  libsqlite3-dev libboost-math-dev libcsv-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core fonts-dejavu-extra
  dpkg-dev file gzip lintian man-db
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all packages present"
  exit 0
fi

echo "setup: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
$SUDO apt-get install -y --no-install-recommends "${missing[@]}"
