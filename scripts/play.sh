#!/usr/bin/env bash
# Builds the game and plays the shipped content headless. Extra arguments go to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTV_BUILD_TESTS=OFF -DTV_BUILD_BENCH=OFF >/dev/null
cmake --build "$root/build" --target RopeGame
exec "$root/build/App/RopeGame" --content "$root/Content" "$@"
