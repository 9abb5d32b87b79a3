#!/usr/bin/env bash
# usage: screenshot_test.sh SURVIVOR CHECKER WORKDIR
set -euo pipefail
survivor=$1 checker=$2 work=$3
rm -rf "$work" && mkdir -p "$work"
export XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=dummy
xvfb-run -a -s "-screen 0 640x1024x24" "$survivor" --data-dir "$work/data" --seed 1 \
  --seconds 4 --screenshot "$work/frame.png"
"$checker" "$work/frame.png"
