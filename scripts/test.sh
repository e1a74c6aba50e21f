#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (under CTest, then
# each test binary as one process in a shuffled order); then builds the
# play-through's test binary (and the content it plays) in the player's
# optimised build, ./build-release, and runs the play-through there too;
# then builds the fuzz harnesses with clang in ./build-fuzz, without fuzzing,
# and makes the sample content once with that build's sanitized content maker.
# VT_SANITIZE=1 builds in ./build-asan with AddressSanitizer, LeakSanitizer
# and UndefinedBehaviorSanitizer; any report fails the test that made it.
# In CI (CI=true, as .ci/run sets) a warning in the game's code fails the
# build (VT_WERROR=ON); elsewhere it only warns.
set -euo pipefail
cd "$(dirname "$0")/.."
# The limit for one test, which only catches a hang: the longest besides the
# play-through roads take under a minute on a quiet machine and about three
# at a load average of 30 on 8 cores; the limit holds at several times that.
# The roads have their own (tests/CMakeLists.txt).
timeout=1200
bash scripts/install-deps.sh
if [ "${CI:-}" = true ]; then
  export VT_WERROR=${VT_WERROR:-ON}
fi
if [ "${VT_SANITIZE:-0}" = 1 ]; then
  export BUILD_DIR=${BUILD_DIR:-build-asan}
  export CMAKE_ARGS="${CMAKE_ARGS:-} -DVT_SANITIZE=ON"
  # Set before the build too: listing the tests runs the test programs.
  source scripts/sanitizer-options.sh
  timeout=3600
fi
bash scripts/build.sh
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
(cd "${BUILD_DIR:-build}" && ctest --output-on-failure --parallel "${JOBS:-$(nproc)}" --timeout "$timeout")
# Each test binary once more as one process, its tests in a shuffled order
# (the seed is printed): no test may lean on what another left behind.
bash scripts/shuffled-tests.sh "${BUILD_DIR:-build}"
# The sanitizer run has its own build; the optimised play-through belongs to the plain one.
if [ "${VT_SANITIZE:-0}" != 1 ]; then
  BUILD_DIR=build-release bash scripts/build.sh release game_tests
  # The roads side by side, one thread each, as in the tests' build.
  (cd build-release && ctest --output-on-failure --no-tests=error --parallel "${JOBS:-$(nproc)}" -R '^PlayThroughTest\.')
  # The fuzz harnesses built as scripts/fuzz.sh builds them, with clang (no fuzzing here).
  bash scripts/fuzz-build.sh
  # The content maker of that sanitized build run once: a leak or any other
  # sanitizer report in the maker, which every build runs, fails here.
  bash scripts/sanitized-content.sh
fi
