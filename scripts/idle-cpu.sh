#!/usr/bin/env bash
# The game's CPU use while nobody looks at it, part of scripts/bench.sh:
# the game runs on the sample content under Xvfb (a real X11 window, drawn by
# Mesa's software renderer), and pidstat samples the whole process (every
# thread, the renderer's too) for 10 s in each state, on two screens:
#   mansion  a new game's mansion, the intro skipped: the name dialog and
#            the tutorial arrow up
#   level    the sample Entryway level, opened from the command line
# and in each state:
#   shown    the window shown and focused: the paced 60 frames a second
#   unfocus  the window shown, the focus on the root window: the game pauses
#   hidden   the window unmapped (what minimising does; Xvfb has no window
#            manager to minimise with)
# One line per screen and state: "<screen> <state> <CPU> % of one core".
#   scripts/idle-cpu.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-release}
work=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

if [ ! -x "$build/vantorelle" ] || [ ! -d "$build/content" ]; then
  echo "idle-cpu: $build/vantorelle and its content tree $build/content must be built first" >&2
  exit 1
fi
game=$(realpath "$build/vantorelle")

# Xvfb picks a free display and names it.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
unset SDL_VIDEODRIVER
root=$(xdotool search --maxdepth 0 "" 2>/dev/null | head -1)

# Starts the game with its arguments, a new player's save folder of its
# own; sets game_pid and window.
start_game() {
  local home="$work/home-$1"
  shift
  mkdir -p "$home"
  (cd "$build/content" && XDG_DATA_HOME="$home" XDG_RUNTIME_DIR="$home" exec "$game" "$@" >/dev/null 2>"$home/game.err") &
  game_pid=$!
  # A game that fails to start shows no window: give up after a while, with its messages.
  window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$game_pid" 2>/dev/null | head -1) || true
  if [ -z "$window" ]; then
    echo "idle-cpu: the game's window did not appear within 60 s; the game said:" >&2
    cat "$home/game.err" >&2
    exit 1
  fi
}

stop_game() {
  kill "$game_pid" 2>/dev/null || true
  wait "$game_pid" 2>/dev/null || true
  game_pid=""
}

measure() {
  local cpu
  cpu=$(LC_ALL=C pidstat -u -p "$game_pid" 10 1 | awk '/^Average:/ && $3 ~ /^[0-9]+$/ { print $8 }')
  printf '%-8s %-8s %6s %% of one core\n' "$1" "$2" "$cpu"
}

measure_states() {
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  measure "$1" shown
  xdotool windowfocus "$root" 2>/dev/null || true
  sleep 1  # the pause screen comes up
  measure "$1" unfocus
  xdotool windowunmap --sync "$window"
  measure "$1" hidden
  xdotool windowmap --sync "$window"
}

# A click ends the intro's page; on the mansion the welcome dialog takes the
# clicks until it asks for the name, and the corner clicked holds nothing.
start_game mansion
sleep 8  # start-up, the splash and the loading screen
for _ in $(seq 20); do
  xdotool mousemove --window "$window" 5 5 click 1
  sleep 1.5
done
sleep 5  # the mansion's welcome dialog asks for the name
measure_states mansion
stop_game

start_game level Entryway_1_1
sleep 15  # start-up, the splash, the loading screen and the level's start
measure_states level
stop_game
