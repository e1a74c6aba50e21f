#!/usr/bin/env bash
# Runs every test binary of a build once as one process, its tests in an
# order shuffled by gtest (--gtest_shuffle): no test may depend on what
# another left behind, which CTest (one test a process) never shows.
#   bash scripts/shuffled-tests.sh [BUILD_DIR]     (default: build)
# One seed a run, printed; VT_SHUFFLE_SEED=N (1 to 99999) repeats a run's
# order, and JOBS=n limits the binaries run side by side. Each binary's
# output goes to BUILD_DIR/shuffled/<binary>.log; a failing one is shown.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(cd "${1:-${BUILD_DIR:-build}}" && pwd)
seed=${VT_SHUFFLE_SEED:-4242}
if ! [[ $seed =~ ^[0-9]+$ ]] || ((seed < 1 || seed > 99999)); then
  echo "VT_SHUFFLE_SEED must be a number from 1 to 99999, not '$seed'" >&2
  exit 2
fi
binaries=()
for binary in "$build"/tests/*_tests; do
  [ -x "$binary" ] && binaries+=("$binary")
done
if [ ${#binaries[@]} -eq 0 ]; then
  echo "no test binaries in $build/tests" >&2
  exit 2
fi
logs="$build/shuffled"
rm -rf "$logs"
mkdir -p "$logs"
echo "Each test binary as one process, tests shuffled with seed $seed (VT_SHUFFLE_SEED=$seed repeats the order)"

export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
export build logs seed
# As CTest runs them: in the build folder, which the tests' content paths start from.
run_one() {
  local name
  name=$(basename "$1")
  # A hung test ends the run after two hours rather than never.
  if (cd "$build" && timeout 7200 "$1" --gtest_shuffle --gtest_random_seed="$seed" >"$logs/$name.log" 2>&1); then
    echo "$name: passed ($(grep -o '[0-9]* tests\? from' "$logs/$name.log" | head -1 | cut -d' ' -f1) tests)"
  else
    echo "$name: FAILED, seed $seed (log: $logs/$name.log)"
    local failed
    failed=$(grep -E '^\[  FAILED  \] [A-Za-z]' "$logs/$name.log" | sed 's/ ([0-9]* ms)$//' | sort -u)
    # No test named: the process ended early (a crash, an abort); its last lines tell.
    if [ -n "$failed" ]; then echo "$failed"; else tail -n 40 "$logs/$name.log"; fi
    return 1
  fi
}
export -f run_one
printf '%s\n' "${binaries[@]}" | xargs -P "${JOBS:-$(nproc)}" -I{} bash -c 'run_one "$1"' _ {}
