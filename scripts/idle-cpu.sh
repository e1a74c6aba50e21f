#!/usr/bin/env bash
# The game's CPU use while nobody looks at it, part of scripts/bench.sh:
# the game runs on the sample content under Xvfb (a real X11 window, drawn by
# Mesa's software renderer), and pidstat samples the whole process (every
# thread, the renderer's too) for 10 s in each state, on two screens:
#   mansion  a new game's mansion, reached by clicks through the intro: the
#            name dialog that the welcome opens, and the tutorial arrow
#   level    the sample Entryway level, opened from the command line
# and in each state:
#   shown    the window shown and focused: the paced 60 frames a second
#   unfocus  the window shown, the focus on the root window: the game pauses
#   hidden   the window unmapped (what minimising does; Xvfb has no window
#            manager to minimise with)
# Before measuring a screen it proves that the window shows it: the build's
# bench/screen_look draws the same screen offscreen (the real game led there
# through its own handlers), and the window's picture must match it, as a
# whole and in the distinctive part (the name dialog, the level HUD's clock);
# scripts/look-matches.py compares. A screen that does not come up within
# three minutes fails the run, its last picture kept for a look.
# One line per screen: "<screen> look: ..." (how far the window differs from
# the look), then one per state: "<screen> <state> <CPU> % of one core".
#   scripts/idle-cpu.sh [BUILD_DIR]
# IDLE_CPU_DISPLAY=N runs Xvfb on display :N instead of the first free one.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-release}
work=$(mktemp -d)
kept="$build/idle-cpu-shots"
xvfb_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

for needed in "$build/vantorelle" "$build/bench/screen_look"; do
  if [ ! -x "$needed" ] || [ ! -d "$build/content" ]; then
    echo "idle-cpu: $build/vantorelle, $build/bench/screen_look and the content tree $build/content must be built first" >&2
    exit 1
  fi
done
game=$(realpath "$build/vantorelle")

# The looks, drawn offscreen before Xvfb is up; each gives its box.
declare -A box
for screen in mansion level; do
  if ! line=$(SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$build/bench/screen_look" "$screen" "$work/$screen-look.ppm"); then
    echo "idle-cpu: the $screen's look could not be drawn" >&2
    exit 1
  fi
  box[$screen]=${line#box }
done

# Xvfb picks a free display and names it, unless IDLE_CPU_DISPLAY names one.
# Its screen is the game's plane: a new game plays full screen, and without
# a window manager the window keeps the size it opened with while the game
# draws for the whole screen; only at the plane's size do the two agree.
if [ -n "${IDLE_CPU_DISPLAY:-}" ]; then
  Xvfb ":$IDLE_CPU_DISPLAY" -screen 0 1024x768x24 >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  echo "$IDLE_CPU_DISPLAY" >"$work/display"
  for _ in $(seq 50); do DISPLAY=":$IDLE_CPU_DISPLAY" xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
else
  exec 3>"$work/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
fi
if ! kill -0 "$xvfb_pid" 2>/dev/null || [ ! -s "$work/display" ]; then
  echo "idle-cpu: Xvfb did not start:" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$(cat "$work/display")"
unset SDL_VIDEODRIVER
root=$(xdotool search --maxdepth 0 "" 2>/dev/null | head -1)

# Starts the game with its arguments, a new player's save folder of its
# own; sets game_pid and window, and gives the window the focus (without a
# window manager nobody else does, and the game pauses without it).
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
  xdotool windowfocus --sync "$window"
}

stop_game() {
  kill "$game_pid" 2>/dev/null || true
  wait "$game_pid" 2>/dev/null || true
  game_pid=""
}

# The window's picture as a PPM.
shoot() { import -window "$window" -depth 8 "ppm:$1"; }

# Waits until the window shows the screen's look (checked every 2 s, for
# three minutes at most), clicking at (x, y) between the checks when given:
# a click ends the intro's page, and on the mansion brings the welcome's
# name dialog at once. Says how far the window differs from the look.
await_look() {
  local screen=$1 x=${2:-} y=${3:-} verdict="" status deadline=$((SECONDS + 180))
  while [ "$SECONDS" -lt "$deadline" ]; do
    sleep 2
    shoot "$work/shot.ppm"
    status=0
    verdict=$(python3 scripts/look-matches.py "$work/$screen-look.ppm" "$work/shot.ppm" ${box[$screen]}) || status=$?
    if [ "$status" -eq 0 ]; then
      printf '%-8s look: %s\n' "$screen" "$verdict"
      return
    fi
    # The pictures could not be compared at all: waiting would not help.
    [ "$status" -eq 1 ] || exit 1
    if [ -n "$x" ]; then xdotool mousemove --window "$window" "$x" "$y" click 1; fi
  done
  mkdir -p "$kept"
  cp "$work/shot.ppm" "$kept/$screen-window.ppm"
  cp "$work/$screen-look.ppm" "$kept/$screen-look.ppm"
  echo "idle-cpu: the $screen never came up: ${verdict:-the window could not be compared}." >&2
  echo "idle-cpu: the window's last picture and the look are in $kept/" >&2
  exit 1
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

# The corner clicked holds nothing on the intro's pages or the welcome.
start_game mansion
await_look mansion 5 5
# The pointer rests in the corner, as in the look.
xdotool mousemove 0 0
measure_states mansion
stop_game

start_game level Entryway_1_1
xdotool mousemove 0 0
await_look level
measure_states level
stop_game
