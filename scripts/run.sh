#!/usr/bin/env bash
# Installs what is missing, builds the programs and starts one of them:
#   scripts/run.sh [zentarix|hexavix|pentavix|ternavix|tetravix]
# The program works in ~/.local/share/quinova/<program>; the first time, that
# folder gets a synthetic sample history (random drawings, not real results)
# so there is something to look at.
set -euo pipefail
cd "$(dirname "$0")/.."
program="${1:-zentarix}"
case "$program" in
  zentarix|hexavix|pentavix|ternavix|tetravix) ;;
  *) echo "unknown program '$program' (zentarix, hexavix, pentavix, ternavix, tetravix)" >&2; exit 2 ;;
esac

scripts/setup-deps.sh

jobs=$(nproc 2>/dev/null || echo 2)
cmake --preset default
# Only the program and the sample writer it needs; the tests and benchmarks
# are built by scripts/test.sh.
cmake --build --preset default -j "$jobs" --target "$program" quinova-sample-history \
  || { echo "run.sh: building $program failed (see the messages above)." >&2; exit 1; }

data="${QUINOVA_DATA:-$HOME/.local/share/quinova}/$program"
mkdir -p "$data"
if ! ls "$data" | grep -qi '\.mdb$'; then
  echo "First start: writing a SYNTHETIC sample history (random drawings, not real results)."
  build/default/src/quinova-sample-history "$program" "$data" "$(date -d '3 years ago' +%F)" "$(date +%F)"
fi

binary="build/default/bin/$program"
if [ ! -x "$binary" ]; then
  echo "run.sh: the build finished but $binary is missing; nothing to start." >&2
  exit 1
fi
cd "$data"
exec "$OLDPWD/$binary"
