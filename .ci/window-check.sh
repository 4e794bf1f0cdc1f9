#!/usr/bin/env bash
# Starts the game on the current display, accepts the privacy terms with the mouse, and expects a clean exit
# that has saved the answer; then starts it again as the returning player, whose launch goes from the loading
# music to the home music. There is no sound card here, so the game's sound goes to a file for each launch,
# which is judged at the end: not silent, never above the ceiling nor cut flat at it, and no dead stop.
set -euo pipefail

XDG_DATA_HOME=$(mktemp -d)
export XDG_DATA_HOME SDL_AUDIODRIVER=disk
game=
trap '[[ -z "$game" ]] || kill "$game" 2>/dev/null || true; rm -rf "$XDG_DATA_HOME"' EXIT

# Quits the game after the given seconds, and expects it to exit cleanly.
quit_after() {
  sleep "$1"
  kill -TERM "$game"
  wait "$game"
  game=
}

export SDL_DISKAUDIOFILE="$XDG_DATA_HOME/first.raw"
"$1" &
game=$!
consent="$XDG_DATA_HOME/qingya/SDKData.dat"
for _ in {1..30}; do
  sleep 1
  window=$(xdotool search --onlyvisible --pid "$game") || continue
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool mousemove --window "$window" $((WIDTH * 69 / 100)) $((HEIGHT * 62 / 100)) click 1
  ! grep -qs true "$consent" || break
done
# The loading screen's music, and the new player's in place of it.
quit_after 8
grep -q true "$consent"
echo "The game opened its window, took a click, saved and quit."

export SDL_DISKAUDIOFILE="$XDG_DATA_HOME/returning.raw"
"$1" &
game=$!
# The loading music, and the home music crossing with it.
quit_after 10
echo "The game opened again for the returning player and quit."

for recording in first returning; do
  "$(dirname "$1")/sound_check" "$XDG_DATA_HOME/$recording.raw"
done
