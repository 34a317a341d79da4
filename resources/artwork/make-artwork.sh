#!/usr/bin/env bash
# Rebuilds the suite's pictures (program icons, suite logo, lottery logo)
# into resources/ from make_artwork.cpp. Needs g++, pkg-config and Qt 6 Gui.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
g++ -std=c++20 -O1 -fPIC -Wall -Wextra "$here/make_artwork.cpp" -o "$work/make_artwork" \
  $(pkg-config --cflags --libs Qt6Gui)
QT_QPA_PLATFORM=offscreen "$work/make_artwork" "$here/.."
echo "pictures written to $(cd "$here/.." && pwd)"
