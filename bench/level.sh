#!/usr/bin/env bash
# Whole level: the headless runner plays one level with the autopilot; prints the wall seconds
# per 600 s of game time, the speed against real time and the peak memory.
# usage: bench/level.sh [BUILD_DIR] [runner options...]   (default build/front-release, seed 1)
set -euo pipefail
build=${1:-build/front-release}
shift || true
runner="$build/app/headless/survivor-headless"
[ -x "$runner" ] || { echo "no runner at $runner (build it in release first)" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "needs /usr/bin/time (apt-get install time)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
/usr/bin/time -v -o "$work/time" "$runner" --runs 1 --seed 1 --json --no-progress "$@" >"$work/run.json" 2>"$work/err"
cat "$work/run.json"
game=$(sed -n 's/.*"game_seconds":\([0-9.]*\).*/\1/p' "$work/run.json")
wall=$(sed -n 's/.*"wall_seconds":\([0-9.]*\).*/\1/p' "$work/run.json")
result=$(sed -n 's/.*"result":"\([a-z]*\)".*/\1/p' "$work/run.json")
peak=$(sed -n 's/.*Maximum resident set size (kbytes): \([0-9]*\).*/\1/p' "$work/time")
awk -v g="$game" -v w="$wall" -v p="$peak" -v r="$result" 'BEGIN {
  if (g <= 0) { printf "no play time (result %s)\n", r; exit 1 }
  printf "result %s: %.1f game s in %.2f wall s: %.2f wall s per 600 game s, %.0fx real time, peak %.0f MB\n",
         r, g, w, w * 600 / g, g / w, p / 1024 }'
