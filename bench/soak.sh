#!/usr/bin/env bash
# Soak: headless runs under the sanitizer build with ads that fail, fill late and close early
# (from a settings file), the autopilot taking every video offered. Launches of a few runs each
# share one data folder, so every launch reads the record the last one saved. Reports crashes,
# leaks, hangs and whether the saved record stayed consistent after each launch.
# usage: bench/soak.sh [RUNS (100)] [RUNS_PER_LAUNCH (5)]
#   env: BUILD (build/asan), BOSS_AFTER (game seconds before the boss, 120), WALL_LIMIT (wall
#        seconds a launch may take before it counts as a hang, 1800), KEEP=1 keeps the work folder
set -uo pipefail
runs=${1:-100}
per=${2:-5}
build=${BUILD:-build/asan}
runner="$build/app/headless/survivor-headless"
[ -x "$runner" ] || { echo "no runner at $runner (cmake --preset asan && cmake --build --preset asan)" >&2; exit 1; }
command -v python3 >/dev/null || { echo "needs python3 (apt-get install python3)" >&2; exit 1; }
work=$(mktemp -d)
[ "${KEEP:-0}" = 1 ] && echo "work folder: $work" >&2 || trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data"
cat >"$work/sdk.json" <<'JSON'
{
  "simulator": {
    "rewarded": {"fill_rate": 0.6, "load_latency_min_ms": 50, "load_latency_max_ms": 4000,
                 "display_failure_rate": 0.2, "display_failure_code": -23, "early_close_rate": 0.2},
    "interstitial": {"fill_rate": 0.5, "load_latency_min_ms": 100, "load_latency_max_ms": 3000,
                     "display_failure_rate": 0.3, "display_failure_code": -1, "early_close_rate": 0.3},
    "banner": {"fill_rate": 0.5, "display_failure_rate": 0.2}
  }
}
JSON
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:exitcode=23
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
crashes=0 leaks=0 hangs=0 inconsistent=0 played=0 launches=0 timeouts=0 wins=0 losses=0
started=$(date +%s)
summary() {
  echo "soak: $played runs in $launches launches ($wins wins, $losses losses, $timeouts run timeouts)," \
       "$(( $(date +%s) - started )) wall s: $crashes crashes, $leaks leaks, $hangs hangs, $inconsistent inconsistent saves"
}
# Stopped early (Ctrl-C, kill): the figures so far.
trap 'echo "soak: stopped early" >&2; summary; exit 130' INT TERM
seed=1
while [ "$played" -lt "$runs" ]; do
  n=$(( runs - played < per ? runs - played : per ))
  launches=$((launches + 1))
  out="$work/launch-$launches.json" err="$work/launch-$launches.err"
  timeout --signal=KILL "${WALL_LIMIT:-1800}" "$runner" --runs "$n" --seed "$seed" --data-dir "$work/data" \
    --sdk-config "$work/sdk.json" --offers take --shop buy --boss-after "${BOSS_AFTER:-120}" --json --no-progress \
    >"$out" 2>"$err"
  status=$?
  seed=$((seed + 1))
  got=$(grep -c '"result"' "$out" || true)
  played=$((played + (got > 0 ? got : n)))
  wins=$((wins + $(grep -c '"result":"win"' "$out" || true)))
  losses=$((losses + $(grep -c '"result":"loss"' "$out" || true)))
  timeouts=$((timeouts + $(grep -c '"result":"timeout"' "$out" || true)))
  if [ "$status" = 137 ]; then hangs=$((hangs + 1)); echo "launch $launches: killed after ${WALL_LIMIT:-1800} s" >&2
  elif grep -q "LeakSanitizer" "$err"; then leaks=$((leaks + 1)); echo "launch $launches: leak ($err)" >&2
  elif [ "$status" != 0 ] || grep -q "AddressSanitizer\|runtime error:" "$err"; then
    crashes=$((crashes + 1)); echo "launch $launches: exit $status ($err)" >&2
  fi
  # The record on disk: a text that reads whole (nothing kept aside), coins never below 0, and
  # (unless the launch was killed, which may land before the run's save) the coins the last run
  # reported banked.
  if ! python3 - "$work/data/preferences.json" "$out" "$status" <<'PY'
import json, sys
prefs = json.load(open(sys.argv[1]))
progress = json.loads(prefs["Progress"])
assert not any(k.startswith("Progress.corrupt") for k in prefs), "a copy was kept aside"
coins = progress["GameStats"]["Coins"]["Value"]
assert coins >= 0, "negative coins"
runs = [json.loads(l) for l in open(sys.argv[2]) if l.strip()]
if runs and runs[-1]["result"] != "stopped" and sys.argv[3] != "137":
    assert runs[-1]["wallet"] == coins, f"wallet {runs[-1]['wallet']} but saved {coins}"
PY
  then inconsistent=$((inconsistent + 1)); echo "launch $launches: saved record inconsistent" >&2; fi
  echo "soak: $played/$runs runs, $launches launches, $(( $(date +%s) - started )) s" >&2
done
summary
[ $((crashes + leaks + hangs + inconsistent)) = 0 ]
