#!/usr/bin/env bash
# Installs what is missing, builds the game optimised in its own folder
# (./build-release; the tests' ./build is left alone), and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
export BUILD_DIR=${PLAY_BUILD_DIR:-build-release}
bash scripts/build.sh release vantorelle

# --- the sample content tree the game runs in is made here ---

exec "$BUILD_DIR/vantorelle" "$@"
