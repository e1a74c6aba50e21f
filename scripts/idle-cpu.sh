#!/usr/bin/env bash
# The game's CPU use while nobody looks at it, part of scripts/bench.sh:
# the game runs on the sample content under Xvfb (a real X11 window, drawn by
# Mesa's software renderer), and pidstat samples the whole process (every
# thread, the renderer's too) for 10 s in each state:
#   shown    the window shown and focused: the paced 60 frames a second
#   hidden   the window unmapped (what minimising does; Xvfb has no window
#            manager to minimise with)
#   unfocus  the window shown, the focus on the root window: the game pauses
#   back     the window focused again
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

# Xvfb picks a free display and names it.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
unset SDL_VIDEODRIVER

if [ ! -x "$build/vantorelle" ] || [ ! -d "$build/content" ]; then
  echo "idle-cpu: $build/vantorelle and its content tree $build/content must be built first" >&2
  exit 1
fi
game=$(realpath "$build/vantorelle")
(cd "$build/content" && XDG_DATA_HOME="$work" XDG_RUNTIME_DIR="$work" exec "$game" >/dev/null 2>"$work/game.err") &
game_pid=$!
# A game that fails to start shows no window: give up after a while, with its messages.
window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$game_pid" 2>/dev/null | head -1) || true
if [ -z "$window" ]; then
  echo "idle-cpu: the game's window did not appear within 60 s; the game said:" >&2
  cat "$work/game.err" >&2
  exit 1
fi
root=$(xdotool search --maxdepth 0 "" 2>/dev/null | head -1)
sleep 8  # start-up, the splash and the intro's first seconds

measure() {
  local cpu
  cpu=$(LC_ALL=C pidstat -u -p "$game_pid" 10 1 | awk '/^Average:/ && $3 ~ /^[0-9]+$/ { print $8 }')
  printf '%-8s %6s %% of one core\n' "$1" "$cpu"
}
xdotool windowfocus --sync "$window" 2>/dev/null || true
measure shown
xdotool windowunmap --sync "$window"
measure hidden
xdotool windowmap --sync "$window"
xdotool windowfocus "$root" 2>/dev/null || true
measure unfocus
xdotool windowfocus --sync "$window" 2>/dev/null || true
measure back
