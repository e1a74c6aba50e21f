#!/usr/bin/env bash
# Installs what is missing, builds optimised (./build-release, the player's
# build), and runs every benchmark. Not part of the tests.
#   1. Sprite drawing: the device against a bare OpenGL batch, 500 and 2,000
#      sprites, offscreen driver; wall and main-thread CPU time per frame and
#      their ratios. Then instructions per frame of each side's main thread
#      under callgrind.
#   2. The busy scene on the headless engine: CPU time per frame, then
#      instructions per frame under callgrind.
#   3. Start-up to the first drawn frame on the sample content, beside a bare
#      SDL2 + OpenGL program that draws one textured quad in the same window.
#   4. Resident memory of the game over 5,000 drawn frames, in a level and on
#      the mansion (BENCH_MEMORY_FRAMES sets the frames).
#   5. The game's CPU while its window is hidden, and while it is without the
#      focus (paused), under Xvfb, by pidstat.
#   6. A level: the real application on the sample Entryway level, headless
#      (main-thread CPU per frame, the worst frame, then instructions per
#      frame under callgrind) and on the OpenGL engine under the offscreen
#      driver (main-thread CPU per frame).
# The machine may be shared: times move with its load, so the ratios and the
# instruction counts are the figures to compare.
# BENCH_REPETITIONS (default 5) sets the repetitions behind each median.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
export BUILD_DIR=${BENCH_BUILD_DIR:-build-release}
bash scripts/build.sh release benchmarks
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
bin="$BUILD_DIR/bench"
runs=(--benchmark_repetitions="${BENCH_REPETITIONS:-5}" --benchmark_report_aggregates_only=true
      --benchmark_enable_random_interleaving=true)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Instructions of the counted frames, divided by the frames: the first
# callgrind output file given (the main thread's when threads are separate).
per_frame() {
  local frames=$1 file=$2
  awk -v frames="$frames" '/^(summary|totals):/ { printf "%.0f\n", $2 / frames; exit }' "$file"
}

echo "== 1. Sprite drawing: device / bare OpenGL batch"
"$bin/sprite_drawing_bench" "${runs[@]}"
echo
echo "Instructions per frame on the main thread (callgrind; the four runs side by side, a few minutes):"
# One rasteriser thread: the main thread's work is the same, valgrind's the less.
for n in 500 2000; do
  for side in device bare; do
    LP_NUM_THREADS=1 valgrind --tool=callgrind --collect-atstart=no --separate-threads=yes \
      --callgrind-out-file="$work/sprites-$side-$n" \
      "$bin/sprite_drawing_bench" --frames 5 --side "$side" --sprites "$n" >/dev/null 2>&1 &
  done
done
wait
printf '%8s %14s %14s %8s\n' sprites device bare ratio
for n in 500 2000; do
  d=$(per_frame 5 "$work/sprites-device-$n-01")
  b=$(per_frame 5 "$work/sprites-bare-$n-01")
  awk -v n="$n" -v d="$d" -v b="$b" 'BEGIN { printf "%8s %14d %14d %8.3f\n", n, d, b, d / b }'
done

echo
echo "== 2. Busy scene on the headless engine"
"$bin/busy_scene_bench" "${runs[@]}"
valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$work/busy" \
  "$bin/busy_scene_bench" --frames 50 >/dev/null 2>&1
echo "Instructions per frame (callgrind): $(per_frame 50 "$work/busy")"

echo
echo "== 3. Start-up to the first drawn frame: game / bare SDL2 + OpenGL"
"$bin/startup_bench" "${runs[@]}"

echo
echo "== 4. Resident memory over a long run"
"$bin/memory_bench" --frames "${BENCH_MEMORY_FRAMES:-5000}"

echo
echo "== 5. CPU while hidden or without the focus (Xvfb, pidstat)"
bash scripts/idle-cpu.sh "$BUILD_DIR"

echo
echo "== 6. A level: the sample Entryway level"
"$bin/level_bench" --engine headless --frames 1200
# Callgrind runs the start and the loading too (uncounted), a few minutes.
# The main thread's file: the sound mixer's thread is not the game's frame.
valgrind --tool=callgrind --collect-atstart=no --separate-threads=yes --callgrind-out-file="$work/level" \
  "$bin/level_bench" --engine headless --frames 300 --counted >/dev/null 2>&1
echo "Instructions per level frame, headless (callgrind, 300 frames counted): $(per_frame 300 "$work/level-01")"
"$bin/level_bench" --engine gl --frames 600
