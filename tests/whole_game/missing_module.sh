#!/usr/bin/env bash
# Starts the real executable without its shell module: the player must see why it stops, and it must stop when told.
set -euo pipefail
installed=$(mktemp -d)
export XDG_DATA_HOME=$installed/data SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11
trap 'kill $game 2>/dev/null || true; rm -rf "$installed"' EXIT
cp "$1" "$installed/quenmire"
cp -r "$(dirname "$1")/fonts" "$installed/fonts"
mkdir "$installed/modules"
for module in "$(dirname "$1")"/modules/*; do
  [[ $(basename "$module") == shell.zip ]] || ln -s "$module" "$installed/modules/"
done

"$installed/quenmire" 2>"$installed/console" &
game=$!
# The box names itself only in UTF-8, which xdotool's search does not read.
box_shown() {
  local window
  for window in $(xdotool search --onlyvisible --class ''); do
    if xprop -id "$window" _NET_WM_NAME | grep -q '"Quenmire has to stop"'; then
      box=$window
      return 0
    fi
  done
  return 1
}
# A loaded machine may take a while to start a display and the game on it.
running() {
  kill -0 $game 2>/dev/null && return 0
  echo "the game stopped without showing its box; it said:" >&2
  cat "$installed/console" >&2
  return 1
}
for ((tries = 0; tries < 300; tries++)); do
  box_shown && break
  running
  sleep 0.1
done
running
[[ -n ${box:-} ]] || { echo "no box in 30 s" >&2; exit 1; }
xdotool windowfocus --sync "$box" key Return
status=0
wait $game || status=$?
((status == 1))
grep -q 'the module shell is missing or damaged' "$installed/console"
