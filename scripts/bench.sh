#!/usr/bin/env bash
# Installs what is missing, builds optimised (./build-release, the player's
# build), runs every benchmark once and writes the table of
# docs/PERFORMANCE.md from that one run, at the commit checked out. Not part
# of the tests.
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
#      then over 30 rounds of the mansion and the rooms map, its resident set
#      also sampled from outside the process, every 50 ms.
#   5. The game's CPU while its window is hidden, and while it is without the
#      focus (paused), on the mansion's name dialog and in a level, under
#      Xvfb, by pidstat; each screen checked on the window's picture first
#      (scripts/idle-cpu.sh).
#   6. A level: the real application on the sample Entryway level, headless
#      (the headless engine without its record of the drawing calls, so the
#      figures are the game's own code: main-thread CPU per frame, the worst
#      frame, then instructions per frame under callgrind with its items
#      once, twice and four times, by the items the layout keeps on the
#      board) and on the OpenGL engine under the offscreen driver
#      (main-thread CPU per frame).
# A section that fails is named at the end and its rows in the table say
# so; the others still run. The table goes between the markers in
# docs/PERFORMANCE.md, headed by the commit, the time, the machine's load
# averages before and after, and the seconds each section took; the whole
# output is kept in <build folder>/bench.log.
#   BENCH_REPETITIONS   repetitions behind each median (5)
#   BENCH_MEMORY_FRAMES frames on the measured screen in section 4 (5,000)
#   BENCH_MAP_ROUNDS    mansion <-> map rounds in section 4 (30)
#   BENCH_WRITE=0       prints the table without writing it into the document
# The machine may be shared: times move with its load, so the ratios and the
# instruction counts are the figures to compare.
set -euo pipefail
cd "$(dirname "$0")/.."
started=$(date -u '+%-d %B %Y, %H:%M')
load_before=$(cut -d' ' -f1-3 /proc/loadavg)
commit=$(git rev-parse --short=10 HEAD)
subject=$(git log -1 --format=%s HEAD)
changed=$(git status --porcelain --untracked-files=no | awk '$2 != "docs/PERFORMANCE.md" { print $2 }' | paste -sd, -)

bash scripts/install-deps.sh
export BUILD_DIR=${BENCH_BUILD_DIR:-build-release}
bash scripts/build.sh release benchmarks
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
bin="$BUILD_DIR/bench"
runs=(--benchmark_repetitions="${BENCH_REPETITIONS:-5}" --benchmark_report_aggregates_only=true
      --benchmark_enable_random_interleaving=true)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
log="$BUILD_DIR/bench.log"

# The run, from here to the table, is also kept in the log.
main() {
echo "bench: commit $commit ($subject)${changed:+, with uncommitted changes to $changed}; load averages $load_before"

# Each section runs in its own shell that stops at its first failure; the
# run goes on with the next section. Their outputs stay in $work for the table.
section_seconds=()
failed=()
run_section() {
  local name=$1 start=$SECONDS status
  shift
  echo
  echo "== $name"
  set +e
  (set -e; "$@")
  status=$?
  set -e
  section_seconds+=("$name: $((SECONDS - start)) s")
  if [ "$status" -ne 0 ]; then
    failed+=("$name")
    echo "bench: the section '$name' failed (status $status); the rest go on"
  fi
}

# Instructions of the counted frames, divided by the frames: the first
# callgrind output file given (the main thread's when threads are separate).
per_frame() {
  local frames=$1 file=$2
  awk -v frames="$frames" '/^(summary|totals):/ { printf "%.0f\n", $2 / frames; found = 1; exit }
                           END { if (!found) exit 1 }' "$file"
}

sprites() {
  "$bin/sprite_drawing_bench" "${runs[@]}" | tee "$work/out-sprites"
  echo
  echo "Instructions per frame on the main thread (callgrind; the four runs side by side, a few minutes):"
  # One rasteriser thread: the main thread's work is the same, valgrind's the less.
  local pids=() n side
  for n in 500 2000; do
    for side in device bare; do
      LP_NUM_THREADS=1 valgrind --tool=callgrind --collect-atstart=no --separate-threads=yes \
        --callgrind-out-file="$work/sprites-$side-$n" \
        "$bin/sprite_drawing_bench" --frames 5 --side "$side" --sprites "$n" >/dev/null 2>&1 &
      pids+=($!)
    done
  done
  for pid in "${pids[@]}"; do wait "$pid"; done
  printf '%8s %14s %14s %8s\n' sprites device bare ratio
  for n in 500 2000; do
    local d b
    d=$(per_frame 5 "$work/sprites-device-$n-01")
    b=$(per_frame 5 "$work/sprites-bare-$n-01")
    awk -v n="$n" -v d="$d" -v b="$b" 'BEGIN { printf "%8s %14d %14d %8.3f\n", n, d, b, d / b }'
  done | tee "$work/out-sprite-instructions"
}

busy_scene() {
  "$bin/busy_scene_bench" "${runs[@]}"
  valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$work/busy" \
    "$bin/busy_scene_bench" --frames 50 >/dev/null 2>&1
  per_frame 50 "$work/busy" >"$work/out-busy"
  echo "Instructions per frame (callgrind): $(cat "$work/out-busy")"
}

startup() {
  "$bin/startup_bench" "${runs[@]}" | tee "$work/out-startup"
}

# The resident set of a process from outside, every 50 ms until it ends:
# "<seconds since the epoch> <KiB>" per line. Reads /proc without a fork per
# sample, so it keeps its pace on a loaded machine. The file is taken in one
# read: read line by line, bash seeks back after each line and the kernel
# writes the file anew at each read, so a line can come out shifted (the
# sampling then stopped a few seconds into the run).
sample_rss() {
  local pid=$1 status
  while [ -e "/proc/$pid" ]; do
    status=""
    read -r -d '' status <"/proc/$pid/status" 2>/dev/null || true
    # No resident set: the process has ended (or is ending).
    [[ $status =~ VmRSS:[[:space:]]+([0-9]+) ]] || break
    echo "$EPOCHREALTIME ${BASH_REMATCH[1]}"
    sleep 0.05
  done
}

memory() {
  local status=0
  "$bin/memory_bench" --frames "${BENCH_MEMORY_FRAMES:-5000}" --rounds "${BENCH_MAP_ROUNDS:-30}" --stamps \
    >"$work/out-memory" 2>&1 &
  local pid=$!
  sample_rss "$pid" >"$work/outside-rss"
  wait "$pid" || status=$?
  grep -v '^map stamp ' "$work/out-memory" || true
  # Each round's map low point from outside: the least sample between the
  # stamps the bench gave for it.
  awk 'NR == FNR { at[NR] = $1; kib[NR] = $2; n = NR; next }
       /^map stamp / { low = ""; for (i = 1; i <= n; ++i)
                         if (at[i] >= $4 && at[i] <= $5 && (low == "" || kib[i] < low)) low = kib[i];
                       if (low != "") printf "%s %.1f %s\n", $3, low / 1024, $6 }' \
    "$work/outside-rss" "$work/out-memory" >"$work/out-map-outside"
  echo "The map's low point per round, sampled from outside / read by the bench itself (MiB):"
  awk '{ printf "%6s %10s %10s\n", $1, $2, $3 }' "$work/out-map-outside"
  return "$status"
}

idle_cpu() {
  bash scripts/idle-cpu.sh "$BUILD_DIR" | tee "$work/out-idle"
}

level() {
  "$bin/level_bench" --engine headless --frames 1200 | tee "$work/out-level-headless"
  # Callgrind runs the start and the loading too (uncounted), a few minutes;
  # the three side by side. The main thread's file: the sound mixer's
  # thread is not the game's frame.
  local pids=() times
  for times in 1 2 4; do
    valgrind --tool=callgrind --collect-atstart=no --separate-threads=yes --callgrind-out-file="$work/level-x$times" \
      "$bin/level_bench" --engine headless --frames 300 --counted --items-times "$times" \
      >"$work/out-level-x$times" 2>&1 &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do wait "$pid"; done
  echo "Instructions per level frame, headless (callgrind, 300 frames counted), by the items on the board:"
  for times in 1 2 4; do
    local items
    items=$(awk '/items on the board: / { print $5; exit }' "$work/out-level-x$times")
    echo "x$times $items $(per_frame 300 "$work/level-x$times-01")" | tee -a "$work/out-level-items"
  done
  "$bin/level_bench" --engine gl --frames 600 | tee "$work/out-level-gl"
}

run_section "1. sprites" sprites
run_section "2. busy scene" busy_scene
run_section "3. start-up" startup
run_section "4. memory" memory
run_section "5. idle CPU" idle_cpu
run_section "6. level" level
finished=$(date -u '+%H:%M')
load_after=$(cut -d' ' -f1-3 /proc/loadavg)

# ---- The table -------------------------------------------------------------

# A figure, or the word for a missing one.
or_failed() { if [ -n "$1" ]; then printf '%s' "$1"; else printf 'failed (see bench.log)'; fi; }
# Thousands separated by commas.
grouped() { printf '%s' "$1" | sed -e ':a' -e 's/\B[0-9]\{3\}\>/,&/' -e 'ta'; }

# The ratio tables of the sprite and start-up benchmarks: per row
# "args wall-ratio cpu-ratio wall-ms base-wall-ms".
ratio_rows() {
  awk '/ \/ / { table = 1; next } table && /^ *args/ { next }
       table && NF == 7 { printf "%s %s %s %s %s\n", $1, $4, $7, $2, $3 }
       table && NF == 6 { printf "- %s %s %s %s\n", $3, $6, $1, $2 }' "$1" 2>/dev/null
}
field() { awk -v row="$2" -v col="$3" '$1 == row { print $col; exit }' "$1" 2>/dev/null; }

sprite_instr_500=$(field "$work/out-sprite-instructions" 500 4)
sprite_instr_2000=$(field "$work/out-sprite-instructions" 2000 4)
sprite_cpu_500=$(ratio_rows "$work/out-sprites" | awk '$1 == 500 { print $3 }')
sprite_cpu_2000=$(ratio_rows "$work/out-sprites" | awk '$1 == 2000 { print $3 }')
busy=$(cat "$work/out-busy" 2>/dev/null || true)
startup_row=$(ratio_rows "$work/out-startup" | awk 'NR == 1 { printf "%s (%.0f ms / %.0f ms, medians)", $2, $4, $5 }')
memory_row() {
  awk -v where="$1" '$1 == where && $3 == "s" { printf "%s / %s MiB / %+.1f", $6, $5, $7 }' "$work/out-memory" 2>/dev/null
}
map_row=$(awk '/^map rounds: the map/ { printf "%s -> %s MiB, %+.1f", $11, $13, $16 }' "$work/out-memory" 2>/dev/null)
map_first=$(awk '$1 == 1 && NF == 4 { print $2; exit }' "$work/out-memory" 2>/dev/null)
map_outside=$(awk '$2 != "" && $3 != "" { d = ($3 - $2) / $2 * 100; if (d < 0) d = -d; if (d > worst) worst = d; n++ }
                   END { if (n) printf "%.1f", worst }' "$work/out-map-outside" 2>/dev/null)
idle() { awk -v w="$1" -v s="$2" '$1 == w && $2 == s { print $3; exit }' "$work/out-idle" 2>/dev/null; }
idle_row() {
  local u h
  u=$(idle "$1" unfocus) h=$(idle "$1" hidden)
  [ -n "$u" ] && [ -n "$h" ] && printf '%s %% / %s %%' "$u" "$h"
}
look() {
  awk -v w="$1" '$1 == w && $2 == "look:" { printf "the window %s %%, its distinctive part %s %% off its look", $3, $9; exit }' \
    "$work/out-idle" 2>/dev/null
}
items() { awk -v t="x$1" -v c="$2" '$1 == t { print $c; exit }' "$work/out-level-items" 2>/dev/null; }
i1=$(items 1 3) i2=$(items 2 3) i4=$(items 4 3) n1=$(items 1 2) n2=$(items 2 2) n4=$(items 4 2)
per_item=""
[ -n "$i1" ] && [ -n "$i4" ] && [ -n "$n1" ] && [ "${n4:-0}" -gt "${n1:-0}" ] &&
  per_item=$(( (i4 - i1) / (n4 - n1) ))
level_code=$(awk '/game code CPU per frame:/ { printf "%s µs / %s µs, %s above 1 ms", $7, $13, $18 }' \
  "$work/out-level-headless" 2>/dev/null)
level_gl=$(awk '/callbacks CPU/ { printf "%s µs / %s µs", $6, $9 }' "$work/out-level-gl" 2>/dev/null)

# Aims, where a figure has one: the row's verdict.
misses=()
aim() { # name, awk condition on x that holds when the aim is met, value
  [ -z "$3" ] && return
  awk -v x="$3" "BEGIN { exit !($2) }" || misses+=("$1")
}
aim "sprite instructions, 500" "x <= 1.1" "$sprite_instr_500"
aim "sprite instructions, 2,000" "x <= 1.1" "$sprite_instr_2000"
aim "sprite CPU, 500" "x <= 1.1" "$sprite_cpu_500"
aim "sprite CPU, 2,000" "x <= 1.1" "$sprite_cpu_2000"
aim "start-up" "x <= 2" "${startup_row%% *}"
level_mem=$(memory_row level) mansion_mem=$(memory_row mansion)
aim "level memory peak" "x <= 150" "${level_mem%% *}"
aim "level memory growth" "x < 5" "${level_mem##* }"
aim "mansion memory peak" "x <= 250" "${mansion_mem%% *}"
aim "mansion memory growth" "x < 5" "${mansion_mem##* }"
aim "map low point growth" "x < 2" "${map_row##* }"
for where in mansion level; do
  for state in unfocus hidden; do aim "idle CPU, $where $state" "x < 10" "$(idle $where $state)"; done
done
aim "level instructions, 4 times the items" "x <= 250000" "$i4"
aim "level instructions per item on the board" "x <= 300" "$per_item"
aim "level frames above 1 ms" "x == 0" "$(awk '/game code CPU per frame:/ { print $18 }' "$work/out-level-headless" 2>/dev/null)"

table() {
  echo "\`bash scripts/bench.sh\` at commit \`$commit\` (\"$subject\")${changed:+, with uncommitted changes to $changed},"
  echo "$started to $finished UTC; load averages (1, 5, 15 minutes) $load_before before, $load_after after."
  echo "Seconds per section: $(IFS=';'; echo "${section_seconds[*]}" | sed 's/;/, /g')."
  echo
  echo "| figure | this run | aim |"
  echo "|---|---:|---:|"
  echo "| sprites, device / bare batch, instructions (500 / 2,000 sprites) | $(or_failed "${sprite_instr_500:+$sprite_instr_500 / $sprite_instr_2000}") | ≤ 1.1 |"
  echo "| sprites, device / bare batch, main-thread CPU (500 / 2,000 sprites) | $(or_failed "${sprite_cpu_500:+$sprite_cpu_500 / $sprite_cpu_2000}") | ≤ 1.1 |"
  echo "| busy scene, instructions per frame | $(or_failed "$(grouped "$busy")") | — |"
  echo "| start-up to the first drawn frame, game / bare program (wall) | $(or_failed "$startup_row") | ≤ 2 |"
  echo "| level: resident peak / at the end / growth after 300 frames | $(or_failed "$level_mem") | ≤ 150 / growth < 5 |"
  echo "| mansion: resident peak / at the end / growth after 300 frames | $(or_failed "$mansion_mem") | ≤ 250 / growth < 5 |"
  echo "| mansion <-> map, the map's low point, round 5 -> ${BENCH_MAP_ROUNDS:-30} | $(or_failed "$map_row")${map_first:+ (round 1: $map_first)} | growth < 2 MiB |"
  echo "| the same low points sampled from outside the process, largest difference | $(or_failed "${map_outside:+$map_outside %}") | ≤ 5 % |"
  echo "| CPU without the focus / hidden: mansion, the name dialog up ($(or_failed "$(look mansion)")) | $(or_failed "$(idle_row mansion)") of one core | < 10 % |"
  echo "| CPU without the focus / hidden: the level ($(or_failed "$(look level)")) | $(or_failed "$(idle_row level)") of one core | < 10 % |"
  echo "| level frame, headless, instructions: $(or_failed "${n1:+$n1 / $n2 / $n4}") items on the board (1×, 2×, 4×) | $(or_failed "${i1:+$(grouped "$i1") / $(grouped "$i2") / $(grouped "$i4")}") | 4×: ≤ 250,000 |"
  echo "| level frame, headless, instructions per item added to the board (1× -> 4×) | $(or_failed "$per_item") | ≤ 300 |"
  echo "| level frame, headless, game code: mean / worst after the first 60 | $(or_failed "$level_code") | none above 1 ms |"
  echo "| level frame, OpenGL callbacks CPU: mean / median | $(or_failed "$level_gl") | — |"
  echo
  if [ ${#failed[@]} -gt 0 ]; then echo "Sections that failed: $(IFS=';'; echo "${failed[*]}" | sed 's/;/, /g')."; fi
  if [ ${#misses[@]} -gt 0 ]; then
    echo "Aims missed: $(IFS=';'; echo "${misses[*]}" | sed 's/;/, /g')."
  elif [ ${#failed[@]} -eq 0 ]; then
    echo "Every aim is met."
  fi
}

echo
echo "== The table"
table | tee "$work/table"
if [ "${BENCH_WRITE:-1}" != 0 ]; then
  python3 - "$work/table" docs/PERFORMANCE.md <<'EOF'
import sys
table, doc = sys.argv[1], sys.argv[2]
start, end = "<!-- scripts/bench.sh writes from here -->", "<!-- to here -->"
text = open(doc, encoding="utf-8").read()
if start not in text or end not in text:
    sys.exit(f"bench: {doc} has lost its markers; the table is in bench.log")
head, rest = text.split(start, 1)
_, tail = rest.split(end, 1)
body = open(table, encoding="utf-8").read()
open(doc, "w", encoding="utf-8").write(head + start + "\n" + body + end + tail)
EOF
  echo "bench: the table is written into docs/PERFORMANCE.md"
fi
[ ${#failed[@]} -eq 0 ]
}

main 2>&1 | tee "$log"
exit "${PIPESTATUS[0]}"
