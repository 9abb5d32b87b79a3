#!/usr/bin/env bash
# Builds the release tree and plays: a window where a display exists, the headless runner otherwise.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target survivor survivor-headless
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/release/app/desktop/survivor "$@"
fi
exec build/release/app/headless/survivor-headless "$@"
