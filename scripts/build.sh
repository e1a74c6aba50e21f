#!/usr/bin/env bash
# Configures and builds with all cores (JOBS=n limits the parallel jobs).
#   bash scripts/build.sh [TARGET...]           the tests' build: ./build,
#                                               quick to compile (-O0)
#   bash scripts/build.sh release [TARGET...]   the player's build: ./build-release,
#                                               optimised (-O2, with line tables
#                                               for crash reports)
# Without targets everything is built (game, tools, tests, benchmarks). The
# two builds live in their own folders, so neither rebuilds the other's
# objects. BUILD_DIR names another folder; CMAKE_ARGS adds configure options.
# VT_WERROR=ON makes warnings in the game's code errors (CI sets it); it is
# passed on every configure, so a folder never keeps it from an earlier run.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = release ]; then
  shift
  BUILD_DIR=${BUILD_DIR:-build-release}
  BUILD_TYPE=RelWithDebInfo
else
  BUILD_DIR=${BUILD_DIR:-build}
  BUILD_TYPE=Debug
fi
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="$BUILD_TYPE" -DVT_WERROR="${VT_WERROR:-OFF}" ${CMAKE_ARGS:-}
cmake --build "$BUILD_DIR" --parallel "${JOBS:-$(nproc)}" "${targets[@]}"
