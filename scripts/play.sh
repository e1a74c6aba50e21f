#!/usr/bin/env bash
# Installs what is missing, builds the game optimised in its own folder
# (./build-release; the tests' ./build is left alone) with the sample content
# tree (<build folder>/content), and starts the game in that tree: the
# content root is the working folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
BUILD_DIR=${PLAY_BUILD_DIR:-build-release}
BUILD_DIR="$BUILD_DIR" bash scripts/build.sh release vantorelle vt_content
BUILD_DIR=$(cd "$BUILD_DIR" && pwd)
cd "$BUILD_DIR/content"
exec "$BUILD_DIR/vantorelle" "$@"
