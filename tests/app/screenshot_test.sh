#!/usr/bin/env bash
# usage: screenshot_test.sh SURVIVOR CHECKER WORKDIR
# Plays as a player would under a virtual X server: waits for the hero choice, taps START, lets
# the fight run, and checks that the last frame shows the world.
set -euo pipefail
survivor=$1 checker=$2 work=$3
if [ -z "${SCREENSHOT_TEST_DISPLAY:-}" ]; then
  rm -rf "$work" && mkdir -p "$work"
  SCREENSHOT_TEST_DISPLAY=1 exec xvfb-run -a -s "-screen 0 640x1024x24" "$0" "$@"
fi
export XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=dummy
"$survivor" --data-dir "$work/data" --seed 1 --seconds 6 --screenshot "$work/frame.png" &
game=$!
window=$(xdotool search --sync --name '^Survivor$' | head -n 1)
sleep 2  # the loader, then the hero choice
# START sits at the bottom middle of the default 540x960 window.
xdotool mousemove --window "$window" 270 830 click 1
wait "$game"
"$checker" "$work/frame.png"
