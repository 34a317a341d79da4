#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds everything and runs every test through
# CTest; then builds the engine and store again with address and
# undefined-behaviour sanitizers and runs their tests, then the window tests
# (and only what they need) with the same sanitizers, offscreen; the engine
# once more with the thread sanitizer for the simulator's runner and
# simulators; last, builds the Debian package and checks it
# (scripts/check-package.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup-deps.sh

# Every C++ file as .clang-format writes it.
scripts/check-format.sh

jobs=$(nproc 2>/dev/null || echo 2)

cmake --preset default
cmake --build --preset default -j "$jobs"
ctest --preset default -j "$jobs"

cmake --preset sanitize
cmake --build --preset sanitize -j "$jobs"
ctest --preset sanitize -j "$jobs"

cmake --preset sanitize-windows
cmake --build --preset sanitize-windows -j "$jobs"
ctest --preset sanitize-windows -j "$jobs"

cmake --preset tsan
cmake --build --preset tsan -j "$jobs"
ctest --preset tsan -j "$jobs"

scripts/check-package.sh
