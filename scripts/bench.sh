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
#   4. Resident memory of the game over 5,000 drawn frames of a level and of
#      the mansion, after the way there (BENCH_MEMORY_FRAMES sets the frames),
#      then over 30 rounds of the mansion and the rooms map.
#   5. The game's CPU while its window is hidden, and while it is without the
#      focus (paused), on the mansion and in a level, under Xvfb, by pidstat.
#   6. A level: the real application on the sample Entryway level, headless
#      (main-thread CPU per frame, the worst frame, then instructions per
#      frame under callgrind) and on the OpenGL engine under the offscreen
#      driver (main-thread CPU per frame).
# At the end, a summary of the figures the aims are set on, and how long each
# section took. The machine may be shared: times move with its load, so the
# ratios and the instruction counts are the figures to compare.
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
# Each section's output is also kept for the summary; its seconds too.
section_start=$SECONDS
section_seconds=()
end_section() {
  section_seconds+=("$1 $((SECONDS - section_start))")
  section_start=$SECONDS
}

# Instructions of the counted frames, divided by the frames: the first
# callgrind output file given (the main thread's when threads are separate).
per_frame() {
  local frames=$1 file=$2
  awk -v frames="$frames" '/^(summary|totals):/ { printf "%.0f\n", $2 / frames; exit }' "$file"
}

echo "== 1. Sprite drawing: device / bare OpenGL batch"
"$bin/sprite_drawing_bench" "${runs[@]}" | tee "$work/out-sprites"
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
done | tee "$work/out-sprite-instructions"
end_section "1. sprites"

echo
echo "== 2. Busy scene on the headless engine"
"$bin/busy_scene_bench" "${runs[@]}"
valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$work/busy" \
  "$bin/busy_scene_bench" --frames 50 >/dev/null 2>&1
echo "Instructions per frame (callgrind): $(per_frame 50 "$work/busy")"
end_section "2. busy scene"

echo
echo "== 3. Start-up to the first drawn frame: game / bare SDL2 + OpenGL"
"$bin/startup_bench" "${runs[@]}" | tee "$work/out-startup"
end_section "3. start-up"

echo
echo "== 4. Resident memory over a long run"
"$bin/memory_bench" --frames "${BENCH_MEMORY_FRAMES:-5000}" | tee "$work/out-memory" || true
end_section "4. memory"

echo
echo "== 5. CPU while hidden or without the focus (Xvfb, pidstat)"
bash scripts/idle-cpu.sh "$BUILD_DIR" | tee "$work/out-idle" || true
end_section "5. idle CPU"

echo
echo "== 6. A level: the sample Entryway level"
"$bin/level_bench" --engine headless --frames 1200 | tee "$work/out-level-headless"
# Callgrind runs the start and the loading too (uncounted), a few minutes.
# The main thread's file: the sound mixer's thread is not the game's frame.
valgrind --tool=callgrind --collect-atstart=no --separate-threads=yes --callgrind-out-file="$work/level" \
  "$bin/level_bench" --engine headless --frames 300 --counted >/dev/null 2>&1
level_instructions=$(per_frame 300 "$work/level-01")
echo "Instructions per level frame, headless (callgrind, 300 frames counted): $level_instructions"
"$bin/level_bench" --engine gl --frames 600 | tee "$work/out-level-gl"
end_section "6. level"

# The ratio tables of the sprite and start-up benchmarks: "args wall ratio CPU ratio" per row.
ratio_rows() {
  awk '/ \/ / { table = 1; next } table && /^ *args/ { next }
       table && NF == 7 { printf "%s %s %s\n", $1, $4, $7 }
       table && NF == 6 { printf "- %s %s\n", $3, $6 }' "$1"
}

echo
echo "== Summary (aims in brackets)"
ratio_rows "$work/out-sprites" | while read -r n wall cpu; do
  printf 'sprites %-5s device / bare batch: wall %s, main-thread CPU %s  [<= 1.1]\n' "$n" "$wall" "$cpu"
done
while read -r n d b ratio; do
  [ "$n" = sprites ] && continue
  printf 'sprites %-5s device / bare batch: instructions %s  [<= 1.1]\n' "$n" "$ratio"
done <"$work/out-sprite-instructions"
ratio_rows "$work/out-startup" | while read -r _ wall cpu; do
  printf 'start-up to the first drawn frame, game / bare program: %s  [<= 2]\n' "$wall"
done
for where in level mansion; do
  awk -v where="$where" '$1 == where && $3 == "s" {
      printf "memory %-8s peak %s MiB, growth after 300 frames %s MiB  [peak <= %s, growth < 5]\n",
             where, $6, $7, where == "level" ? 150 : 250 }
    $1 == where && $2 == "skipped:" { print "memory " where ": skipped" }' "$work/out-memory"
done
awk '/^map rounds: the map/ { printf "memory mansion <-> map, the map'"'"'s low point round %s %s %s %s -> %s MiB, growth %s MiB  [< 2]\n", $8, $9, $10, $11, $13, $16 }
     /^map rounds skipped/ { print "memory mansion <-> map: skipped" }' "$work/out-memory"
for where in mansion level; do
  for state in hidden unfocus; do
    printf 'idle CPU %-8s %-8s %s %% of one core  [< 10]\n' "$where" "$state" \
      "$(awk -v w="$where" -v s="$state" '$1 == w && $2 == s { print $3; exit }' "$work/out-idle")"
  done
done
printf 'level frame, headless: %s instructions  [<= 250000]\n' "$level_instructions"
awk '/game code CPU per frame:/ {
    printf "level frame, headless game code: mean %s us, worst %s us, %s frames above 1 ms  [none]\n", $7, $13, $18 }' \
  "$work/out-level-headless"
awk '/callbacks CPU/ { printf "level frame, OpenGL callbacks CPU: mean %s us, median %s us\n", $6, $9 }' "$work/out-level-gl"
printf 'seconds per section:'
for s in "${section_seconds[@]}"; do printf '  %s s' "$s"; done
echo
