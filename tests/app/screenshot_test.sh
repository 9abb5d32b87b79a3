#!/usr/bin/env bash
# usage: screenshot_test.sh SURVIVOR CHECKER WORKDIR SCENARIO [WxH]
# Plays as a player would under a virtual X server, with the keyboard: waits for the hero
# choice, goes to the scenario's screen, shoots it (F12 writes the PNG and what was drawn), and
# checks both. Scenarios: start, fight, levelup, pause, result.
set -euo pipefail
survivor=$1 checker=$2 work=$3 scenario=$4 size=${5:-360x640}
if [ -z "${SCREENSHOT_TEST_DISPLAY:-}" ]; then
  rm -rf "$work" && mkdir -p "$work"
  SCREENSHOT_TEST_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
export XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=dummy
shot="$work/$scenario.png"
"$survivor" --data-dir "$work/data" --seed 1 --size "$size" --screenshot "$shot" >"$work/log.txt" 2>&1 &
game=$!
trap 'kill -TERM $game 2>/dev/null || true' EXIT
window=$(xdotool search --sync --name '^Survivor$' | head -n 1)

key() { xdotool key --window "$window" "$@"; }
# Shoots until the report names the screen (root canvas) or 90 s pass.
wait_for_screen() {
  for _ in $(seq 1 90); do
    rm -f "$shot.json"
    key F12
    for _ in $(seq 1 20); do [ -s "$shot.json" ] && break; sleep 0.1; done
    if [ -s "$shot.json" ] && grep -q "\"$1\"" "$shot.json"; then return 0; fi
    sleep 0.9
  done
  echo "screen $1 never showed; last report:" >&2
  cat "$shot.json" >&2 || true
  return 1
}

wait_for_screen StartScreen
case "$scenario" in
  start) ;;
  fight)
    key Return                  # the start screen's main button: START
    wait_for_screen SkillScrean
    sleep 5 ;;                  # enemies come in
  levelup)
    key Return
    wait_for_screen SkillScrean
    sleep 1
    key q                       # debug: a level's worth of experience
    wait_for_screen LevelUp ;;
  pause)
    key Return
    wait_for_screen SkillScrean
    sleep 1
    key Escape
    wait_for_screen PauseScrean ;;
  result)
    key Return
    wait_for_screen SkillScrean
    sleep 1
    key p                       # debug: win the run
    wait_for_screen ResultWinScrean ;;
  chest)
    key Return
    wait_for_screen SkillScrean
    sleep 1
    key k                       # debug: a chest where the hero starts
    wait_for_screen ChestScreanPrefab ;;
  rank)
    key Return
    wait_for_screen SkillScrean
    sleep 1
    key o                       # debug: lose the run; the rank pop-up comes first
    wait_for_screen LeaderboardPopup ;;
  death)
    key Return
    wait_for_screen SkillScrean
    sleep 1
    key o
    wait_for_screen ResultDeathScrean ;;
  *) echo "unknown scenario $scenario" >&2; exit 2 ;;
esac
sleep 0.5                       # let fades finish
rm -f "$shot.json"
key F12
for _ in $(seq 1 50); do [ -s "$shot.json" ] && break; sleep 0.1; done
kill -TERM "$game"
wait "$game" || { echo "survivor failed:" >&2; cat "$work/log.txt" >&2; exit 1; }
trap - EXIT
checks=()
[ "$scenario" = fight ] && checks+=(--ground-covered)
"$checker" "$shot" "${checks[@]}"
