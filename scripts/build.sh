#!/usr/bin/env bash
# Configures and builds everything (game, tools, tests) in ./build with all
# cores (JOBS=n limits the parallel jobs).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -G Ninja ${CMAKE_ARGS:-}
cmake --build "$BUILD_DIR" --parallel "${JOBS:-$(nproc)}"
