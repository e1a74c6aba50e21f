#!/usr/bin/env bash
# Installs what is missing, builds (the build also makes the sample content
# tree, <build folder>/content) and starts the game in that tree: the
# content root is the working folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
BUILD_DIR=$(cd "${BUILD_DIR:-build}" && pwd)
cd "$BUILD_DIR/content"
exec "$BUILD_DIR/vantorelle" "$@"
