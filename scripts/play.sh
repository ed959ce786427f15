#!/usr/bin/env bash
# Builds the game and plays the shipped content headless. Extra arguments go to the game; without
# any, the autoplay plays the four shipped levels to their win and the run ends with a summary.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTV_BUILD_TESTS=OFF -DTV_BUILD_BENCH=OFF >/dev/null
cmake --build "$root/build" --target RopeGame
if [ $# -eq 0 ]; then
  set -- --complete-levels 4 --frames 20000
fi
exec "$root/build/App/RopeGame" --content "$root/Content" "$@"
