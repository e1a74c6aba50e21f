#!/usr/bin/env bash
# Builds the project with clang, libFuzzer's coverage and the sanitizers in
# ./build-fuzz: the fuzz harnesses (fuzz/) and every area and tool they are
# built with. scripts/fuzz.sh runs the harnesses after it; scripts/test.sh
# builds so too, without fuzzing, so that what only clang refuses fails there.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh fuzz
BUILD_DIR=build-fuzz CC=clang CXX=clang++ CMAKE_ARGS="-DVT_FUZZ=ON" JOBS=${JOBS:-4} bash scripts/build.sh
