#!/usr/bin/env bash
# Starts the game on the current display, accepts the privacy terms with the mouse, and expects a clean exit
# that has saved the answer. There is no sound card here, so the game's sound goes to a file, which is judged
# at the end: not silent, never above the ceiling, and no dead stop.
set -euo pipefail

XDG_DATA_HOME=$(mktemp -d)
export XDG_DATA_HOME
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$XDG_DATA_HOME/sound.raw"
"$1" &
game=$!
trap 'kill "$game" 2>/dev/null || true; rm -rf "$XDG_DATA_HOME"' EXIT

consent="$XDG_DATA_HOME/qingya/SDKData.dat"
for _ in {1..30}; do
  sleep 1
  window=$(xdotool search --onlyvisible --pid "$game") || continue
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool mousemove --window "$window" $((WIDTH * 69 / 100)) $((HEIGHT * 62 / 100)) click 1
  ! grep -qs true "$consent" || break
done
# The loading screen's music, and the next screen's in place of it.
sleep 8

kill -TERM "$game"
wait "$game"
grep -q true "$consent"
echo "The game opened its window, took a click, saved and quit."
"$(dirname "$1")/sound_check" "$SDL_DISKAUDIOFILE"
