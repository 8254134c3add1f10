#!/usr/bin/env bash
# Plays the real executable with real mouse and key events: into level 1's first room, and out through the exit dialog.
set -euo pipefail
XDG_DATA_HOME=$(mktemp -d)
export XDG_DATA_HOME SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11
"$1" &
game=$!
trap 'kill $game 2>/dev/null || true; rm -rf "$XDG_DATA_HOME"' EXIT

window=$(xdotool search --sync --onlyvisible --name '^Quenmire$')
xdotool windowfocus --sync "$window"

# click X Y, on the stage.
click() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool mousemove --window "$window" $(($1 * WIDTH / 800)) $(($2 * HEIGHT / 480)) click 1
}

# One point lies on the title's Play, on level 1's card and on that level's Play, so no wait needs to be guessed.
until grep -rqa 'currentlabel"main1"' "$XDG_DATA_HOME"; do
  kill -0 $game
  click 350 340
  sleep 0.5
done

xdotool key Escape
click 316 250
wait $game
